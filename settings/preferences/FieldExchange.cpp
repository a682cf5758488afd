// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences/FieldExchange.h"

#include "settings/SettingsRecord.h"
#include "settings/preferences/PreferencesForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvex {
namespace {

// A choice is a list whose items' data are the stored texts.
enum class FieldKind { Text, Number, Port, Flag, Switch, Choice };

// Where a field lives in the values; the one of its kind is set.
struct ExchangedField {
    // Finds the widget on the form, and is what ControlsToFields returns when this field cannot be
    // read.
    ControlId control;
    FieldKind kind;
    // Each accessor gives a writable reference even from const values, so the same one serves both
    // filling the control and reading it back.
    QString& (*text)(const FormValues&) = nullptr;
    // Shared by Number and Flag, as such flags are stored as 32-bit numbers; a Switch is a real
    // bool and uses flag instead.
    std::uint32_t& (*number)(const FormValues&) = nullptr;
    std::uint16_t& (*port)(const FormValues&) = nullptr;
    bool& (*flag)(const FormValues&) = nullptr;
    // A number typed outside them is taken as the nearest limit.
    std::uint32_t low = 0;
    // The default limits let every 32-bit number through; in the table only LinesKept narrows
    // them. They are applied to Number fields alone, when reading the form.
    std::uint32_t high = UINT32_MAX;
};

using enum ControlId;

ExchangedField TextField(ControlId id, QString& (*text)(const FormValues&)) {
    return {id, FieldKind::Text, text};
}

// These helpers fill ExchangedField by position, with nulls for the accessors skipped, so
// reordering its members means changing every helper and the rows written out in full.
ExchangedField NumberField(ControlId id, FieldKind kind,
                           std::uint32_t& (*number)(const FormValues&)) {
    return {id, kind, nullptr, number};
}

// A port typed above 65535 keeps its low 16 bits.
ExchangedField PortField(ControlId id, std::uint16_t& (*port)(const FormValues&)) {
    return {id, FieldKind::Port, nullptr, nullptr, port};
}

ExchangedField SwitchField(ControlId id, bool& (*flag)(const FormValues&)) {
    return {id, FieldKind::Switch, nullptr, nullptr, nullptr, flag};
}

// The row order is the order of exchange, so it decides which unreadable field is reported first.
// Each row must set the accessor its kind uses, since that pointer is called without a check.
// Address, Port and SecureConnection all work on the same first server.
const std::array kExchange{
    TextField(FullName, [](const FormValues& v) -> QString& { return v.record.FullName; }),
    TextField(Email, [](const FormValues& v) -> QString& { return v.record.Email; }),
    TextField(Nickname, [](const FormValues& v) -> QString& { return v.record.Nick; }),
    TextField(Username, [](const FormValues& v) -> QString& { return v.record.User; }),
    TextField(Address, [](const FormValues& v) -> QString& { return FirstServer(v.shown).host; }),
    PortField(Port,
              [](const FormValues& v) -> std::uint16_t& { return FirstServer(v.shown).port; }),
    SwitchField(SecureConnection,
                [](const FormValues& v) -> bool& { return FirstServer(v.shown).tls; }),
    TextField(Password,
              [](const FormValues& v) -> QString& { return v.shown.login.serverPassword; }),
    TextField(Account, [](const FormValues& v) -> QString& { return v.shown.login.account; }),
    TextField(AccountPassword,
              [](const FormValues& v) -> QString& { return v.shown.login.accountPassword; }),
    TextField(ClientCertificate,
              [](const FormValues& v) -> QString& { return v.shown.login.clientCertificate; }),
    NumberField(T9, FieldKind::Flag,
                [](const FormValues& v) -> std::uint32_t& { return v.record.T9; }),
    NumberField(NewMessageSound, FieldKind::Flag,
                [](const FormValues& v) -> std::uint32_t& { return v.record.NewMsgSound; }),
    NumberField(PreventSuspend, FieldKind::Flag,
                [](const FormValues& v) -> std::uint32_t& { return v.record.PreventSuspend; }),
    NumberField(ShowColours, FieldKind::Flag,
                [](const FormValues& v) -> std::uint32_t& { return v.record.ShowColours; }),
    TextField(HighlightWords,
              [](const FormValues& v) -> QString& { return v.record.HighlightWords; }),
    NumberField(Notify, FieldKind::Flag,
                [](const FormValues& v) -> std::uint32_t& { return v.record.Notify; }),
    NumberField(ChatLogs, FieldKind::Flag,
                [](const FormValues& v) -> std::uint32_t& { return v.record.ChatLogs; }),
    ExchangedField{LinesKept, FieldKind::Number, nullptr,
                   [](const FormValues& v) -> std::uint32_t& { return v.record.LinesKept; },
                   nullptr, nullptr, kMinLinesKept, kMaxLinesKept},
    ExchangedField{Language, FieldKind::Choice,
                   [](const FormValues& v) -> QString& { return v.record.Language; }},
};

// Searches all descendants by type and object name and gives null when none matches. Callers use
// the result directly, so the form must already hold every control in the table, with the widget
// type its kind expects.
template <typename Control> Control* Find(const QWidget& form, ControlId id) {
    return form.findChild<Control*>(ControlName(id));
}

// A flag outside 0..2 is shown unticked; 2, the platform's "indeterminate"
// state of a check box, shows ticked, as it reads back as set.
bool ShownTicked(std::uint32_t value) {
    return value == 1 || value == 2;
}

void ToControl(const FormValues& values, const QWidget& form, const ExchangedField& field) {
    switch (field.kind) {
    case FieldKind::Text:
        Find<QLineEdit>(form, field.control)->setText(field.text(values));
        break;
    case FieldKind::Number:
        // The stored number is shown as it is, even outside the limits; clamping happens only on
        // the way back.
        Find<QLineEdit>(form, field.control)->setText(QString::number(field.number(values)));
        break;
    case FieldKind::Port:
        Find<QLineEdit>(form, field.control)->setText(QString::number(field.port(values)));
        break;
    case FieldKind::Flag:
        Find<QCheckBox>(form, field.control)->setChecked(ShownTicked(field.number(values)));
        break;
    case FieldKind::Switch:
        Find<QCheckBox>(form, field.control)->setChecked(field.flag(values));
        break;
    case FieldKind::Choice: {
        // A stored text the list does not offer selects nothing, and reading
        // the list back then keeps it.
        auto* list = Find<QComboBox>(form, field.control);
        // findData gives -1 for a text not on the list, and index -1 clears the selection.
        list->setCurrentIndex(list->findData(field.text(values)));
        break;
    }
    }
}

// Empty text, letters, a minus sign or a value above 4294967295 gives no number. Base 10 is fixed,
// so "010" is ten and "0x10" is refused.
std::optional<std::uint32_t> TypedNumber(const QWidget& form, ControlId control) {
    bool isNumber = false;
    const std::uint32_t number = Find<QLineEdit>(form, control)->text().toUInt(&isNumber, 10);
    return isNumber ? std::optional(number) : std::nullopt;
}

// Stores what one control holds in its field. It fails only for a Number or Port text that does
// not parse, and the field then keeps its old value; a Choice with nothing selected also keeps it
// but counts as read.
bool FromControl(const FormValues& values, const QWidget& form, const ExchangedField& field) {
    switch (field.kind) {
    case FieldKind::Text:
        field.text(values) = Find<QLineEdit>(form, field.control)->text();
        return true;
    case FieldKind::Number:
    case FieldKind::Port: {
        const std::optional<std::uint32_t> number = TypedNumber(form, field.control);
        if (!number)
            return false;
        // The two kinds treat large input differently: a port wraps, so 65616 becomes 80 (65616 -
        // 65536), while a number stops at its limit.
        if (field.kind == FieldKind::Port)
            field.port(values) = static_cast<std::uint16_t>(*number);
        else
            field.number(values) = std::clamp(*number, field.low, field.high);
        return true;
    }
    case FieldKind::Flag:
        // Reading back reduces the flag to 0 or 1: a stored 2 was shown ticked and returns as 1, a
        // stored 3 was shown unticked and returns as 0.
        field.number(values) = Find<QCheckBox>(form, field.control)->isChecked() ? 1 : 0;
        return true;
    case FieldKind::Switch:
        field.flag(values) = Find<QCheckBox>(form, field.control)->isChecked();
        return true;
    case FieldKind::Choice:
        if (auto* list = Find<QComboBox>(form, field.control); list->currentIndex() >= 0)
            field.text(values) = list->currentData().toString();
        return true;
    }
    // Reached only if kind holds none of the named values, as every case above returns.
    return false;
}

} // namespace

void FieldsToControls(const FormValues& values, const QWidget& form) {
    for (const ExchangedField& field : kExchange)
        ToControl(values, form, field);
}

// Returns the first control whose text is not a number, or nothing when every field was read.
// Stopping there does not undo the fields already stored: with letters in Port, a changed Address
// has been taken over, while Password and the rows after it have not been read.
std::optional<ControlId> ControlsToFields(const FormValues& values, const QWidget& form) {
    for (const ExchangedField& field : kExchange) {
        if (!FromControl(values, form, field))
            return field.control;
    }
    return std::nullopt;
}

} // namespace orvex
