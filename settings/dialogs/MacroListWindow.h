// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/dialogs/HandheldDialog.h"

#include <QPoint>

class QListWidget;
class QListWidgetItem;

namespace orvex {

class MacroListDialog;

// The window of the Macros List dialog: the macros sorted in a list whose
// labels are edited in place, and the commands that paste, add, edit and
// delete them. Every way of closing it saves, unless its set-up stopped
// before the list was filled.
class MacroListWindow : public HandheldDialog {
    Q_OBJECT
public:
    MacroListWindow(MacroListDialog& owner, DeviceKind kind, SoftKeyBarId bar, QWidget* parent);

protected:
    void HandleCommand(CommandId command) override;

private:
    void SetUpList();
    QListWidgetItem* AddItem(const QString& text);
    void ShowContextMenu(QPoint point);

    void Paste();
    void Add();
    void Edit();
    void Delete();
    void Ok();
    void Close();

    static const std::array<CommandEntry<MacroListWindow>, 7> kCommands;

    MacroListDialog& owner_;
    QListWidget* list_ = nullptr; // null when the set-up stopped early
};

} // namespace orvex
