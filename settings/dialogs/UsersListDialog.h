// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/dialogs/HandheldDialog.h"

#include <QPointer>
#include <QStringList>

class QLineEdit;
class QListWidget;

namespace orvex {

// The people of the current channel, sorted; Paste (or Done) puts the
// selected name into the input line and ends the dialog. The names are
// read once, at construction.
class UsersListDialog : public HandheldDialog {
    Q_OBJECT
public:
    UsersListDialog(const QStringList& names, QLineEdit* inputLine, DeviceKind kind,
                    QWidget* parent = nullptr);

protected:
    void HandleCommand(CommandId command) override;

private:
    void FillList(const QStringList& names);
    void Paste();
    void Close();

    static const std::array<CommandEntry<UsersListDialog>, 4> kCommands;

    QListWidget* list_ = nullptr; // null when the set-up stopped early
    QPointer<QLineEdit> inputLine_;
};

} // namespace orvex
