// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/MenuBuilder.h"

#include "platform/shell/CommandActions.h"
#include "platform/shell/EdgeStrip.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

namespace orvex {
namespace {

// Without a window the menu keeps actions of its own, which only report
// their choice through the menu's triggered().
QAction* ActionOf(const MenuItem& item, QMenu* menu, CommandActions* actions) {
    // Every menu of the window gets the same QAction for a command, so a change of its text or
    // enabled state shows in all of them.
    if (actions != nullptr)
        return actions->ForItem(item);
    auto* action = new QAction(MenuCaption(item.caption), menu);
    action->setData(static_cast<int>(item.command));
    if (item.shortcut != nullptr)
        action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    return action;
}

void AddItems(QMenu* menu, std::span<const MenuItem> items, CommandActions* actions) {
    // Runs for nested pop-ups too, as AddItems calls itself for them, so each sub-menu also
    // announces its opening before it is shown.
    if (actions != nullptr)
        QObject::connect(menu, &QMenu::aboutToShow, actions,
                         &CommandActions::AnnounceMenuOpening);
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Command:
            menu->addAction(ActionOf(item, menu, actions));
            break;
        case MenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuItem::Kind::Popup: {
            // Parented to the outer menu so that a choice inside it is also
            // reported by the outer menu's triggered().
            auto* sub = new QMenu(MenuCaption(item.caption), menu);
            AddItems(sub, item.items, actions);
            menu->addMenu(sub);
            break;
        }
        }
    }
}

} // namespace

std::unique_ptr<QMenu> BuildPopupMenu(PopupRef popup, QWidget* parent) {
    const std::span<const MenuItem> popups = MenuPopups(popup.menu);
    // The sign is tested before the cast, which would turn -1 into a huge number. With no pop-ups
    // at all even index 0 fails, since 0 >= 0.
    if (popup.index < 0 || static_cast<std::size_t>(popup.index) >= popups.size())
        return nullptr;
    const MenuItem& item = popups[static_cast<std::size_t>(popup.index)];
    auto menu = std::make_unique<QMenu>(MenuCaption(item.caption), parent);
    // The set belongs to the window that contains the parent, not to the parent itself. Without a
    // parent Of returns null, and ActionOf then makes actions that the menu owns.
    AddItems(menu.get(), item.items, CommandActions::Of(parent ? parent->window() : nullptr));
    return menu;
}

QMenuBar* CreateMenuBar(QWidget* window, MenuId menu) {
    if (window == nullptr || MenuPopups(menu).empty())
        return nullptr;
    auto* bar = new QMenuBar(window);
    bar->setNativeMenuBar(false); // it is docked in the window, whatever the desktop offers
    // The bar is passed as the parent and so deletes the pop-ups; addMenu alone takes no
    // ownership, which is why release() is right here. The loop stays within the pop-up count, so
    // no null menu is added.
    for (int index = 0; index < static_cast<int>(MenuPopups(menu).size()); ++index)
        bar->addMenu(BuildPopupMenu(PopupRef{menu, index}, bar).release());
    DockAtEdge(window, bar, Edge::Top);
    return bar;
}

QAction* FindMenuBarAction(const QMenuBar* bar, CommandId command) {
    if (bar == nullptr)
        return nullptr;
    for (QAction* action : bar->actions()) {
        // An entry without a menu gives null here, which FindCommandAction answers with null, so
        // the search goes on to the next one.
        if (QAction* found = FindCommandAction(action->menu(), command))
            return found;
    }
    return nullptr;
}

QAction* FindCommandAction(const QMenu* menu, CommandId command) {
    // None has to be refused: CommandOf gives None for a separator, so a search for it would
    // return the first separator as if it were a command.
    if (menu == nullptr || command == CommandId::None)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (const QMenu* sub = QMenu::menuInAction(action)) {
            // Searches depth first in menu order, so a match inside a sub-menu comes before a
            // later item at this level.
            if (QAction* found = FindCommandAction(sub, command))
                return found;
        } else if (CommandOf(action) == command) {
            return action;
        }
    }
    return nullptr;
}

void GrayCommand(const QMenu& menu, CommandId command, bool grayed) {
    // When the menu was built for a window, the action is the shared one, so this grays the
    // command wherever that window shows it.
    if (QAction* item = FindCommandAction(&menu, command))
        item->setEnabled(!grayed);
}

CommandId CommandOf(const QAction* action) {
    // Separators and sub-menu entries are never given a command number, so their data() must not
    // be read as one.
    if (action == nullptr || action->isSeparator() || QMenu::menuInAction(action) != nullptr)
        return CommandId::None;
    return static_cast<CommandId>(action->data().toInt());
}

} // namespace orvex
