// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/MenuBuilder.h"

#include <QAction>

namespace orvex {
namespace {

void AddItems(QMenu* menu, std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Command:
            menu->addAction(QString::fromUtf8(item.caption))
                ->setData(static_cast<int>(item.command));
            break;
        case MenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuItem::Kind::Popup: {
            // Parented to the outer menu so that a choice inside it is also
            // reported by the outer menu's triggered().
            auto* sub = new QMenu(QString::fromUtf8(item.caption), menu);
            AddItems(sub, item.items);
            menu->addMenu(sub);
            break;
        }
        }
    }
}

} // namespace

std::unique_ptr<QMenu> BuildPopupMenu(PopupRef popup, QWidget* parent) {
    const std::span<const MenuItem> popups = MenuPopups(popup.menu);
    if (popup.index < 0 || static_cast<std::size_t>(popup.index) >= popups.size())
        return nullptr;
    const MenuItem& item = popups[static_cast<std::size_t>(popup.index)];
    auto menu = std::make_unique<QMenu>(QString::fromUtf8(item.caption), parent);
    AddItems(menu.get(), item.items);
    return menu;
}

QAction* FindCommandAction(const QMenu* menu, CommandId command) {
    if (menu == nullptr || command == CommandId::None)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (const QMenu* sub = QMenu::menuInAction(action)) {
            if (QAction* found = FindCommandAction(sub, command))
                return found;
        } else if (CommandOf(action) == command) {
            return action;
        }
    }
    return nullptr;
}

void GrayCommand(const QMenu& menu, CommandId command, bool grayed) {
    if (QAction* item = FindCommandAction(&menu, command))
        item->setEnabled(!grayed);
}

CommandId CommandOf(const QAction* action) {
    if (action == nullptr || action->isSeparator() || QMenu::menuInAction(action) != nullptr)
        return CommandId::None;
    return static_cast<CommandId>(action->data().toInt());
}

} // namespace orvex
