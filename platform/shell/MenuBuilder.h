// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/CommandId.h"
#include "resources/Menus.h"

#include <QMenu>

#include <memory>

class QAction;
class QMenuBar;
class QWidget;

namespace orvex {

// Builds pop-up `popup` of its menu resource as a QMenu: each command item
// is the action of its command in the CommandActions of the parent's window
// (whose data() is the command number; without a parent, an action of the
// menu's own), nested pop-ups are sub-menus owned by their parent menu,
// separators stay separators. Null when the menu or the pop-up does not
// exist. The caller
// owns the menu: release it to a parent widget, or make sure the pointer
// goes before that parent does (a context menu is dropped after it closes).
std::unique_ptr<QMenu> BuildPopupMenu(PopupRef popup, QWidget* parent = nullptr);

// A menu bar of every pop-up of `menu`, docked at the top edge of `window`
// (see DockAtEdge), of the window's command actions. Null when the window is null or the menu does
// not exist. The window owns the bar.
QMenuBar* CreateMenuBar(QWidget* window, MenuId menu);

// The action of `command` anywhere in `menu` and its sub-menus; null when
// there is none. Menu code grays, checks and renames items through it.
QAction* FindCommandAction(const QMenu* menu, CommandId command);
QAction* FindMenuBarAction(const QMenuBar* bar, CommandId command);
// Grays (or enables) the item of `command`; nothing when the menu has none.
void GrayCommand(const QMenu& menu, CommandId command, bool grayed);

// The command a chosen action stands for; None for a menu closed without
// a choice, a separator or a sub-menu entry.
CommandId CommandOf(const QAction* action);

} // namespace orvex
