// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences/PreferencesDialog.h"

#include "platform/shell/BackKey.h"
#include "platform/shell/CommandChannel.h"
#include "platform/shell/FullScreenDialog.h"
#include "platform/shell/SoftKeyBar.h"
#include "platform/shell/WindowKeyHook.h"
#include "resources/Dialogs.h"
#include "resources/Translations.h"
#include "settings/ClientSettings.h"
#include "settings/CodePageTable.h"
#include "settings/preferences/FieldExchange.h"
#include "settings/preferences/PreferencesForm.h"
#include "settings/preferences/ScrolledForm.h"
#include "settings/preferences/SoundFilePicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orvex {
namespace {

// Runs the Preferences dialog on edited_, a copy of the settings' record, so that edits stay out
// of that record until OK. Initialise fills the lists, then the fields, and connects the server
// list only afterwards. The address, login and code page controls hold one network at a time:
// shownNetwork_ says which, and a switch of server writes them back to that network before loading
// the next. OK reads the controls once more, replaces the record and saves. The sound file goes
// another way, through a function the settings hold while the dialog is open.
SoftKeyBarId SoftKeyBarOf(DeviceKind kind) {
    return SoftKeyBarFor(DialogResources(DialogKind::Preferences), kind);
}

// The usual ports of IRC in clear text and over TLS.
const QString kPlainPort = QStringLiteral("6667");
const QString kTlsPort = QStringLiteral("6697");

} // namespace

PreferencesDialog::PreferencesDialog(ClientSettings& settings, DeviceKind kind, QWidget* parent)
    : PreferencesDialog(settings, kind, SoftKeyBarOf(kind), parent) {}

// Members are initialised in the order they are declared: scrollArea_ must come before the two
// lists, because Control searches its widget. A QComboBox pointer fits both layouts, since a
// SpinnerList is one too.
PreferencesDialog::PreferencesDialog(ClientSettings& settings, DeviceKind kind,
                                     SoftKeyBarId softKeyBar, QWidget* parent)
    : QDialog(parent), settings_(settings), kind_(kind),
      scrollArea_(new ScrolledForm(BuildPreferencesForm(kind, nullptr), this)),
      form_(scrollArea_->widget()),
      serverList_(qobject_cast<QComboBox*>(Control(ControlId::ServerList))),
      codePageList_(qobject_cast<QComboBox*>(Control(ControlId::CodePage))) {
    setWindowTitle(tr("Preferences"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    initialised_ = Initialise(softKeyBar);
}

PreferencesDialog::~PreferencesDialog() {
    // Runs before the child widgets are deleted, so the settings are not left with a function that
    // reads a deleted field.
    StopSharingSoundFileField();
}

QWidget* PreferencesDialog::Control(ControlId id) const {
    return scrollArea_->widget()->findChild<QWidget*>(ControlName(id));
}

bool PreferencesDialog::Initialise(SoftKeyBarId softKeyBar) {
    edited_ = settings_.Record();
    shownNetwork_ = static_cast<int>(edited_.ActiveNetwork);
    ShapeDialog(this, kind_);
    CommandChannel* channel = CommandChannel::Of(this);
    connect(channel, &CommandChannel::command, this, &PreferencesDialog::OnCommand);
    if (SoftKeyBar::Create(this, softKeyBar) == nullptr)
        return false;
    if (kind_ == DeviceKind::Smartphone) {
        TakeOverBackKey(this, kind_);
        connect(channel, &CommandChannel::backKey, this, [this] { PassBackKeyOn(this); });
        new WindowKeyHook(
            this, [this](QKeyEvent* event) { return MoveFocusWithArrows(event); }, this);
    }
    scrollArea_->verticalScrollBar()->setValue(0);
    ApplyBoldLabels();
    // The server, code page and language rows must exist before one can be selected, and
    // shownNetwork_ must be set by now, since FillLists reads that network's code page.
    FillLists();
    // Rows are added in network order, so a network's index is also its row here. SwitchServer is
    // not connected yet and does not run.
    serverList_->setCurrentIndex(shownNetwork_);
    auto* soundFile = static_cast<QLineEdit*>(Control(ControlId::SoundFile));
    soundFile->setText(settings_.SndFile);
    settings_.SetOpenSoundFileField([soundFile] { return soundFile->text(); });
    sharesSoundFileField_ = true;
    FieldsToControls(Values(), *form_);
    connect(serverList_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::SwitchServer);
    // Only the user's clicks: showing another slot's flag leaves its port alone.
    connect(qobject_cast<QCheckBox*>(Control(ControlId::SecureConnection)), &QCheckBox::clicked,
            this, &PreferencesDialog::FollowTlsWithPort);
    if (auto* pick = qobject_cast<QPushButton*>(Control(ControlId::PickSoundFile)))
        connect(pick, &QPushButton::clicked, this, &PreferencesDialog::PickSound);
    return true;
}

void PreferencesDialog::ApplyBoldLabels() {
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    for (QLabel* label : form_->findChildren<QLabel*>())
        label->setFont(bold);
}

void PreferencesDialog::FillLists() {
    for (const CodePageRow& row : CodePageTable)
        codePageList_->addItem(CodePageLabel(row), row.codePage);
    SelectCodePage();
    if (auto* connections = qobject_cast<QComboBox*>(Control(ControlId::Connection))) {
        connections->addItem(tr("Default Internet Connection"));
        connections->setCurrentIndex(0);
    }
    for (std::size_t index = 0; index < edited_.Networks.size(); ++index)
        serverList_->addItem(edited_.Networks[index].name, static_cast<int>(index));
    auto* languages = qobject_cast<QComboBox*>(Control(ControlId::Language));
    languages->addItem(tr("System"), QString());
    for (const QString& code : TranslatedLanguages(TranslationsFolder()))
        languages->addItem(LanguageName(code), code);
}

// A code page outside the table selects no row, so that reading the list
// back keeps it.
void PreferencesDialog::SelectCodePage() {
    codePageList_->setCurrentIndex(CodePageRowOf(Values().shown.codePage));
}

FormValues PreferencesDialog::Values() {
    // The references point into edited_, and `shown` is the network that shownNetwork_ names at
    // the moment of the call; ask again after changing it.
    return {edited_, edited_.Networks.at(static_cast<std::size_t>(shownNetwork_))};
}

// Up and Down move between the controls, as the handheld's dialogs do, and
// the form scrolls to show the control that gets the focus.
bool PreferencesDialog::MoveFocusWithArrows(const QKeyEvent* event) {
    const int key = event->key();
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || event->modifiers() != Qt::NoModifier)
        return false;
    // Only the press moves the focus; the release is claimed too, without a second move.
    if (event->type() == QEvent::KeyPress) {
        focusNextPrevChild(key == Qt::Key_Down);
        if (QWidget* focused = focusWidget(); focused != nullptr && form_->isAncestorOf(focused))
            scrollArea_->ensureWidgetVisible(focused);
    }
    return true;
}

void PreferencesDialog::OnCommand(CommandId command) {
    if (command == CommandId::DialogOk)
        accept();
    else if (command == CommandId::DialogCancel)
        reject();
}

bool PreferencesDialog::ReadControls() {
    // Fields ahead of the rejected one have already been written to edited_; the settings' record
    // is untouched, and the next attempt reads them again.
    const std::optional<ControlId> rejected = ControlsToFields(Values(), *form_);
    if (!rejected)
        return true;
    QApplication::beep();
    Control(*rejected)->setFocus();
    emit fieldRejected(*rejected);
    return false;
}

void PreferencesDialog::TakeSelectedCodePage() {
    if (codePageList_->currentIndex() >= 0)
        Values().shown.codePage = codePageList_->currentData().toUInt();
}

// A network that goes by its address (as the five slots of earlier versions
// do) keeps doing so when the address is edited.
void PreferencesDialog::RenameAfterAddress(const QString& addressBefore) {
    Network& shown = Values().shown;
    // With name and old address both "alpha", typing "beta" renames the network and its row; a
    // network called "Home" at that address keeps its name.
    if (shown.name != addressBefore || shown.name == FirstServer(shown).host)
        return;
    shown.name = FirstServer(shown).host;
    // Looked up by data: during a switch the list's current row is already the next network.
    serverList_->setItemText(serverList_->findData(shownNetwork_), shown.name);
}

void PreferencesDialog::SwitchServer(int index) {
    if (index < 0 || serverList_->itemData(index).toInt() == shownNetwork_)
        return;
    // Leaving a network with an unreadable port would store port 0 in it and
    // drop the password typed for it: the network stays shown instead.
    const QString addressBefore = FirstServer(Values().shown).host;
    if (!ReadControls()) {
        const QSignalBlocker blocker(serverList_);
        serverList_->setCurrentIndex(serverList_->findData(shownNetwork_));
        return;
    }
    // This and the code page step act on Values().shown, so they must finish before shownNetwork_
    // moves on; after that the same call gives the new network, whose values then fill the
    // controls.
    RenameAfterAddress(addressBefore);
    TakeSelectedCodePage();
    shownNetwork_ = serverList_->itemData(index).toInt();
    SelectCodePage();
    FieldsToControls(Values(), *form_);
}

void PreferencesDialog::accept() {
    // A dialog that never filled its controls would save them empty.
    if (!initialised_) {
        reject();
        return;
    }
    TakeSelectedCodePage();
    if (serverList_->currentIndex() >= 0)
        edited_.ActiveNetwork = serverList_->currentData().toUInt();
    // Copied before ReadControls overwrites it, for the comparison in RenameAfterAddress.
    const QString addressBefore = FirstServer(Values().shown).host;
    if (!ReadControls())
        return;
    RenameAfterAddress(addressBefore);
    // Replacing and saving come before End, which withdraws the sound file field from the
    // settings. The record stays replaced even if the save fails; the dialog closes either way,
    // and SaveFailed tells the caller.
    settings_.ReplaceRecord(edited_);
    saveFailed_ = !settings_.SaveSettings();
    End();
}

void PreferencesDialog::reject() {
    End();
}

void PreferencesDialog::End() {
    StopSharingSoundFileField();
    // Result 0 equals QDialog::Rejected, so rejected() is emitted after OK as well, and accepted()
    // is not.
    QDialog::done(0);
}

// Saves while the dialog is closed leave "SndFile" and "aserv" as stored.
void PreferencesDialog::StopSharingSoundFileField() {
    // End and the destructor both get here; the flag lets only the first call clear the function,
    // so the second cannot remove one that was set in between.
    if (sharesSoundFileField_)
        settings_.SetOpenSoundFileField({});
    sharesSoundFileField_ = false;
}

// A port the user chose stays; only the usual one follows the flag.
void PreferencesDialog::FollowTlsWithPort(bool tls) {
    auto* port = static_cast<QLineEdit*>(Control(ControlId::Port));
    // Ticking the box turns 6667 into 6697 and clearing it does the reverse; 7000 stays in both
    // cases.
    if (port->text() == (tls ? kPlainPort : kTlsPort))
        port->setText(tls ? kTlsPort : kPlainPort);
}

void PreferencesDialog::PickSound() {
    const QString path = PickSoundFile(this);
    if (!path.isEmpty())
        static_cast<QLineEdit*>(Control(ControlId::SoundFile))->setText(path);
}

} // namespace orvex
