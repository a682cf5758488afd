// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/UsersListDialog.h"

#include "settings/dialogs/InputLinePaste.h"
#include "settings/dialogs/SortedList.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace orvex {

// Lists names in sorted order and can put the selected one into the input line. The list is filled
// once, during construction, and commands then reach Paste or Close through this table. Both end
// the dialog, but only Paste touches the input line.
const std::array<CommandEntry<UsersListDialog>, 4> UsersListDialog::kCommands{{
    {CommandId::PasteToInput, &UsersListDialog::Paste},
    {CommandId::DialogOk, &UsersListDialog::Paste},
    {CommandId::CloseDialog, &UsersListDialog::Close},
    {CommandId::DialogCancel, &UsersListDialog::Close},
}};

UsersListDialog::UsersListDialog(const QStringList& names, QLineEdit* inputLine, DeviceKind kind,
                                 QWidget* parent)
    : HandheldDialog(kind, tr("Users List"), parent), inputLine_(inputLine) {
    // Stopping here leaves list_ null, which Paste checks for.
    if (!SetUpShell(SoftKeyBarFor(DialogResources(DialogKind::UsersList), kind)))
        return;
    FillList(names);
}

void UsersListDialog::FillList(const QStringList& names) {
    list_ = new QListWidget(this);
    KeepSorted(list_);
    SetControlId(list_, ControlId::UsersList);
    list_->setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    for (const QString& name : names)
        AddSortedItem(list_, name);
    // With a first row selected, Paste has a name to use from the start; an empty list has no row
    // to select.
    if (list_->count() > 0)
        list_->setCurrentRow(0);
    list_->setFocus();
}

void UsersListDialog::HandleCommand(CommandId command) {
    RunCommand(kCommands, *this, command);
}

void UsersListDialog::Paste() {
    // With no list or no selection nothing is pasted, yet the dialog still ends.
    if (QListWidgetItem* item = list_ ? SelectedItem(list_) : nullptr)
        PasteIntoInputLine(inputLine_, item->text());
    EndDialog();
}

void UsersListDialog::Close() {
    EndDialog();
}

} // namespace orvex
