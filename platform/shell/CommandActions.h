// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/CommandId.h"
#include "resources/Menus.h"

#include <QObject>

#include <functional>
#include <span>
#include <vector>

class QAction;
class QWidget;

namespace orvex {

// The commands of one window as actions: one QAction per command, which
// every menu, soft-key pop-up, context menu and key of the window shows or
// triggers, so that a command's text, shortcut and enabled state are kept
// in one place. Until the window binds a command to what it does, choosing
// it sends the command through the window's CommandChannel.
class CommandActions : public QObject {
    Q_OBJECT
public:
    // The set of `window`, made on first use and owned by it; null for a
    // null window.
    static CommandActions* Of(QWidget* window);

    // Makes the actions of the command items of every pop-up of `menu`
    // that have none yet.
    void AddMenu(MenuId menu);
    // The same for the keys of `table`; a command only a key sends has no
    // text.
    void AddKeys(AcceleratorTableId table);
    // The action of the command of `item` (a command item), made from it
    // when there is none yet: the text of the first item naming a command
    // wins, and the first shortcut given.
    QAction* ForItem(const MenuItem& item);

    // Null when the set has no action for `command`.
    QAction* Find(CommandId command) const;
    // Every action, in the order they were made.
    std::vector<QAction*> All() const;

    // From now on choosing `command` runs `run`, on the window's thread,
    // and only while its action is enabled.
    void Bind(CommandId command, std::function<void()> run);
    // Runs what `command` is bound to whatever its action shows, as a
    // command number sent by the platform would; nothing for a command
    // without an action.
    void Run(CommandId command);

    // Tells the owner to bring the actions' states up to date: a menu that
    // shows them is about to open.
    void AnnounceMenuOpening() { emit menuOpening(); }

signals:
    void menuOpening();

private:
    explicit CommandActions(QWidget* window);
    QAction* Make(CommandId command, const char* caption);
    void AddItems(std::span<const MenuItem> items);

    struct Entry {
        CommandId command;
        QAction* action; // owned by the set
        std::function<void()> run;
    };
    const Entry* EntryOf(CommandId command) const;

    QWidget* window_;
    std::vector<Entry> entries_;
};

} // namespace orvex
