// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/CommandActions.h"

#include "platform/shell/CommandChannel.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace orvex {

// Keeps one action per command in entries_, filled from menu items and accelerator tables, each
// path looking the command up before making an entry. Choosing an action sends its command through
// the window's CommandChannel or, after Bind, calls the bound function; Run takes the same two
// routes without triggering the action. Bind changes only commands that already have an entry, so
// the actions have to be made first.
CommandActions::CommandActions(QWidget* window) : QObject(window), window_(window) {}

CommandActions* CommandActions::Of(QWidget* window) {
    if (window == nullptr)
        return nullptr;
    // Direct children only, because a dialog parented to this window may hold a set of its own,
    // which must not be returned here.
    if (auto* set = window->findChild<CommandActions*>(QString(), Qt::FindDirectChildrenOnly))
        return set;
    return new CommandActions(window);
}

void CommandActions::AddMenu(MenuId menu) {
    for (const MenuItem& popup : MenuPopups(menu))
        AddItems(popup.items);
}

void CommandActions::AddItems(std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command)
            ForItem(item);
        else if (item.kind == MenuItem::Kind::Popup)
            AddItems(item.items);
    }
}

void CommandActions::AddKeys(AcceleratorTableId table) {
    for (const Accelerator& key : AcceleratorTable(table)) {
        // A command that a menu has already added keeps its text. In the other order the action
        // made here keeps its empty caption, since ForItem fills in only a missing shortcut, so
        // menus go before keys.
        if (Find(key.command) == nullptr)
            Make(key.command, "");
    }
}

QAction* CommandActions::ForItem(const MenuItem& item) {
    QAction* action = Find(item.command);
    if (action == nullptr)
        action = Make(item.command, item.caption);
    if (item.shortcut != nullptr && action->shortcut().isEmpty())
        action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    return action;
}

QAction* CommandActions::Make(CommandId command, const char* caption) {
    auto* action = new QAction(MenuCaption(caption), this);
    action->setData(static_cast<int>(command));
    entries_.push_back({command, action, {}});
    connect(action, &QAction::triggered, this,
            [this, command] { CommandChannel::Of(window_)->Send(command); });
    return action;
}

QAction* CommandActions::Find(CommandId command) const {
    const Entry* entry = EntryOf(command);
    return entry ? entry->action : nullptr;
}

std::vector<QAction*> CommandActions::All() const {
    std::vector<QAction*> actions;
    for (const Entry& entry : entries_)
        actions.push_back(entry.action);
    return actions;
}

void CommandActions::Bind(CommandId command, std::function<void()> run) {
    for (Entry& entry : entries_) {
        if (entry.command != command)
            continue;
        // The null slot matches every triggered connection to this set, whether from Make or an
        // earlier Bind, so one choice never runs two handlers.
        disconnect(entry.action, &QAction::triggered, this, nullptr);
        connect(entry.action, &QAction::triggered, this, run);
        // Moved only after connect has taken its copy; the entry's copy serves Run.
        entry.run = std::move(run);
    }
}

void CommandActions::Run(CommandId command) {
    const Entry* entry = EntryOf(command);
    if (entry == nullptr)
        return;
    if (entry->run)
        entry->run();
    else
        CommandChannel::Of(window_)->Send(command);
}

const CommandActions::Entry* CommandActions::EntryOf(CommandId command) const {
    for (const Entry& entry : entries_) {
        if (entry.command == command)
            return &entry;
    }
    return nullptr;
}

} // namespace orvex
