// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences/PreferencesForm.h"

#include "settings/preferences/SpinnerList.h"
#include "settings/preferences/WrappingCheckBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace orvex {
namespace {

// Builds the dialog's controls from a table, kForm, with one row per control or line of dashes and
// a column for each of the two device layouts. BuildPreferencesForm hands the rows in order to a
// FormBuilder, which picks the Kind and text for its device, lets MakeControl create the widget,
// names it by its ControlId and stacks it under its label. That object name is how the dialog
// finds the control later, and the dialog's casts depend on the widget types made here. Lists and
// values are filled in by the dialog.
enum class Kind {
    Absent,
    Edit,
    DigitsEdit,
    MaskedEdit,
    Spinner,
    DropDown,
    CheckBox,
    // Made and named like a visible check box but not shown, so it can still be found by number
    // and hold its setting.
    HiddenCheckBox,
    Button,
    Dashes,
};

struct FormRow {
    ControlId id; // none for a line of dashes
    Kind smartphone;
    Kind pocketPc;
    // The label above the control; for a check box or button, its caption.
    const char* smartphoneText;
    const char* pocketPcText;
    // Needs Spinner in the smartphone column, because Add casts the control to SpinnerList.
    std::optional<ControlId> upDown = {}; // the Smartphone list's buddy
    // The row before must produce a control: dashes do not start a new line, so after them the
    // control would join the line above the dashes.
    bool besidePrevious = false;          // on the same line as the control before it
    // What a screen reader calls a control that has no label of its own.
    const char* spokenName = nullptr;
};

using enum ControlId;
using enum Kind;

// The rows' texts, translated where the form is built.
constexpr char kTextContext[] = "Preferences";

// Row order is both the order on screen and the order of creation, which Qt uses as the tab order,
// so moving a row also changes where Up and Down lead. The ControlId{} of a dash row is not read.
// Each QT_TRANSLATE_NOOP repeats the context as a literal for lupdate to collect, and it must
// match kTextContext or the translation is not found.
constexpr std::array kForm{
    FormRow{Nickname, Edit, Edit, QT_TRANSLATE_NOOP("Preferences", "Nickname:"),
            QT_TRANSLATE_NOOP("Preferences", "Nickname:")},
    FormRow{Username, Edit, Edit, QT_TRANSLATE_NOOP("Preferences", "Username:"),
            QT_TRANSLATE_NOOP("Preferences", "Username:")},
    FormRow{FullName, Edit, Edit, QT_TRANSLATE_NOOP("Preferences", "Full Name:"),
            QT_TRANSLATE_NOOP("Preferences", "Full Name:")},
    FormRow{Email, Edit, Edit, QT_TRANSLATE_NOOP("Preferences", "E-Mail:"),
            QT_TRANSLATE_NOOP("Preferences", "E-Mail:")},
    FormRow{ControlId{}, Dashes, Dashes, nullptr, nullptr},
    FormRow{ServerList, Spinner, DropDown, QT_TRANSLATE_NOOP("Preferences", "Server Name:"),
            QT_TRANSLATE_NOOP("Preferences", "Server:"), ServerListUpDown},
    FormRow{Address, Edit, Edit, QT_TRANSLATE_NOOP("Preferences", "Address:"),
            QT_TRANSLATE_NOOP("Preferences", "Address:")},
    FormRow{Port, DigitsEdit, DigitsEdit, QT_TRANSLATE_NOOP("Preferences", "Port:"),
            QT_TRANSLATE_NOOP("Preferences", "Port:")},
    FormRow{SecureConnection, CheckBox, CheckBox,
            QT_TRANSLATE_NOOP("Preferences", "Secure connection (TLS)"),
            QT_TRANSLATE_NOOP("Preferences", "Secure connection (TLS)")},
    FormRow{Password, MaskedEdit, MaskedEdit, QT_TRANSLATE_NOOP("Preferences", "Password:"),
            QT_TRANSLATE_NOOP("Preferences", "Password:")},
    FormRow{Account, Edit, Edit, QT_TRANSLATE_NOOP("Preferences", "Account:"),
            QT_TRANSLATE_NOOP("Preferences", "Account:")},
    FormRow{AccountPassword, MaskedEdit, MaskedEdit,
            QT_TRANSLATE_NOOP("Preferences", "Account password:"),
            QT_TRANSLATE_NOOP("Preferences", "Account password:")},
    FormRow{ClientCertificate, Edit, Edit,
            QT_TRANSLATE_NOOP("Preferences", "Client certificate file (PEM with key):"),
            QT_TRANSLATE_NOOP("Preferences", "Client certificate file (PEM with key):")},
    FormRow{CodePage, Spinner, DropDown,
            QT_TRANSLATE_NOOP("Preferences", "Codepage (received UTF-8 is always read as UTF-8):"),
            QT_TRANSLATE_NOOP("Preferences", "Codepage (received UTF-8 is always read as UTF-8):"),
            CodePageUpDown},
    FormRow{Connection, Spinner, Absent, QT_TRANSLATE_NOOP("Preferences", "Internet Connection:"),
            nullptr, ConnectionUpDown},
    FormRow{ControlId{}, Dashes, Dashes, nullptr, nullptr},
    FormRow{T9, CheckBox, HiddenCheckBox,
            QT_TRANSLATE_NOOP("Preferences", "Set T9 as default input mode"),
            QT_TRANSLATE_NOOP("Preferences", "Set T9 as default input mode")},
    FormRow{NewMessageSound, CheckBox, CheckBox,
            QT_TRANSLATE_NOOP("Preferences", "Play sound on new message:"),
            QT_TRANSLATE_NOOP("Preferences", "Play sound on new message:")},
    FormRow{SoundFile, Edit, Edit, nullptr, nullptr, std::nullopt, false,
            QT_TRANSLATE_NOOP("Preferences", "Sound file")},
    FormRow{PickSoundFile, Absent, Button, nullptr, "...", std::nullopt, true,
            QT_TRANSLATE_NOOP("Preferences", "Choose the sound file")},
    FormRow{PreventSuspend, HiddenCheckBox, CheckBox,
            QT_TRANSLATE_NOOP("Preferences",
                              "Don't allow device to go to suspended mode when connected"),
            QT_TRANSLATE_NOOP("Preferences",
                              "Don't allow device to go to suspended mode when connected")},
    FormRow{ControlId{}, Dashes, Dashes, nullptr, nullptr},
    FormRow{ShowColours, CheckBox, CheckBox, QT_TRANSLATE_NOOP("Preferences", "Show colours"),
            QT_TRANSLATE_NOOP("Preferences", "Show colours")},
    FormRow{HighlightWords, Edit, Edit, QT_TRANSLATE_NOOP("Preferences", "Highlight words:"),
            QT_TRANSLATE_NOOP("Preferences", "Highlight words:")},
    FormRow{Notify, CheckBox, CheckBox,
            QT_TRANSLATE_NOOP("Preferences", "Notify of highlights and private messages"),
            QT_TRANSLATE_NOOP("Preferences", "Notify of highlights and private messages")},
    FormRow{ChatLogs, CheckBox, CheckBox, QT_TRANSLATE_NOOP("Preferences", "Keep chat logs"),
            QT_TRANSLATE_NOOP("Preferences", "Keep chat logs")},
    FormRow{Language, Spinner, DropDown,
            QT_TRANSLATE_NOOP("Preferences", "Language (from the next start):"),
            QT_TRANSLATE_NOOP("Preferences", "Language (from the next start):"), LanguageUpDown},
    FormRow{LinesKept, DigitsEdit, DigitsEdit,
            QT_TRANSLATE_NOOP("Preferences", "Lines kept per tab:"),
            QT_TRANSLATE_NOOP("Preferences", "Lines kept per tab:")},
};

constexpr int kDashCount = 120;

bool IsLabelled(Kind kind) {
    return kind == Edit || kind == DigitsEdit || kind == MaskedEdit || kind == Spinner ||
           kind == DropDown;
}

QLineEdit* MakeEdit(Kind kind, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    // Hides only what is drawn; text() still returns what was typed.
    if (kind == MaskedEdit)
        edit->setEchoMode(QLineEdit::Password);
    if (kind == DigitsEdit) {
        // The pattern accepts an empty field and any number of digits, so a value can be missing
        // or too large for 32 bits; ControlsToFields turns those down. The edit owns the
        // validator.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        edit->setInputMethodHints(Qt::ImhDigitsOnly);
    }
    return edit;
}

// Returns null for Absent and Dashes, which Add deals with before it calls this. Only check boxes
// and buttons use `text`; the other kinds get theirs from a label.
QWidget* MakeControl(Kind kind, const QString& text, QWidget* parent) {
    switch (kind) {
    case Edit:
    case DigitsEdit:
    case MaskedEdit:
        return MakeEdit(kind, parent);
    case Spinner:
        return new SpinnerList(parent);
    case DropDown:
        return new QComboBox(parent);
    case CheckBox:
    case HiddenCheckBox:
        return new WrappingCheckBox(text, parent);
    case Button: {
        auto* button = new QPushButton(text, parent);
        // Push buttons in a QDialog are auto-default, so Enter in a field could otherwise press
        // this one.
        button->setAutoDefault(false);
        // As narrow as its caption: the field beside it keeps the room.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(text) +
                              4 * button->fontMetrics().averageCharWidth());
        return button;
    }
    case Absent:
    case Dashes:
        break;
    }
    return nullptr;
}

QLabel* MakeDashes(QWidget* parent) {
    auto* dashes = new QLabel(QString(kDashCount, u'-'), parent);
    dashes->setObjectName(QStringLiteral("dashes"));
    // Cut at the dialog's edge instead of widening the dialog.
    dashes->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return dashes;
}

// Call Add for each row in order, then Finish once. The widgets and layouts belong to the form,
// not to the builder, which can go once the last row is in.
class FormBuilder {
public:
    FormBuilder(DeviceKind kind, QWidget* form)
        : smartphone_(kind == DeviceKind::Smartphone), form_(form), layout_(new QVBoxLayout(form)) {
        layout_->setContentsMargins(4, 4, 4, 4);
        layout_->setSpacing(2);
    }

    void Add(const FormRow& row) {
        const Kind kind = smartphone_ ? row.smartphone : row.pocketPc;
        // A null text gives an empty string, so rows without one need no check of their own here.
        const QString text = QCoreApplication::translate(
            kTextContext, smartphone_ ? row.smartphoneText : row.pocketPcText);
        if (kind == Absent)
            return;
        if (kind == Dashes) {
            layout_->addWidget(MakeDashes(form_));
            return;
        }
        QWidget* control = MakeControl(kind, text, form_);
        control->setObjectName(ControlName(row.id));
        if (row.spokenName != nullptr)
            control->setAccessibleName(QCoreApplication::translate(kTextContext, row.spokenName));
        // The sound file field has no text and so gets no label; it sits directly under its check
        // box and has only its spoken name.
        if (IsLabelled(kind) && !text.isEmpty()) {
            auto* label = new QLabel(text, form_);
            label->setBuddy(control);
            layout_->addWidget(label);
        }
        AddToLine(control, row.besidePrevious);
        // On a Pocket PC the row's upDown is ignored: the control there is a plain QComboBox, and
        // the cast would be wrong.
        if (smartphone_ && row.upDown) {
            auto* buttons = new SpinButtons(static_cast<SpinnerList*>(control), form_);
            buttons->setObjectName(ControlName(*row.upDown));
            line_->addWidget(buttons);
        }
        // An explicit hide lasts when the dialog is shown. T9 goes this way on a Pocket PC,
        // PreventSuspend on a Smartphone.
        if (kind == HiddenCheckBox)
            control->setVisible(false);
    }

    // The stretch takes the spare height, so the rows stay together at the top.
    void Finish() { layout_->addStretch(); }

private:
    void AddToLine(QWidget* control, bool besidePrevious) {
        if (!besidePrevious || line_ == nullptr) {
            line_ = new QHBoxLayout;
            line_->setSpacing(2);
            layout_->addLayout(line_);
        }
        // Factor 1 lets a control fill the line and 0 leaves it its own width: the sound file
        // field grows, the "..." button beside it does not.
        line_->addWidget(control, besidePrevious ? 0 : 1);
    }

    bool smartphone_;
    QWidget* form_;
    QVBoxLayout* layout_;
    // The line of the last control added, where Add also puts the spin buttons; null until there
    // is one.
    QHBoxLayout* line_ = nullptr;
};

} // namespace

QWidget* BuildPreferencesForm(DeviceKind kind, QWidget* parent) {
    // With a null parent the caller owns the form until it gives it one.
    auto* form = new QWidget(parent);
    FormBuilder builder(kind, form);
    for (const FormRow& row : kForm)
        builder.Add(row);
    builder.Finish();
    return form;
}

} // namespace orvex
