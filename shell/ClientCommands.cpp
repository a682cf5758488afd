// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the main window: one table, whose rows the window's
// actions are bound to.
#include "shell/ClientWindow.h"

#include "conversation/views/ChatView.h"
#include "irc/IrcConnection.h"
#include "platform/html/HtmlView.h"
#include "platform/shell/CommandActions.h"
#include "platform/shell/MenuBuilder.h"
#include "resources/Menus.h"
#include "settings/dialogs/AboutDialog.h"
#include "settings/dialogs/TrafficCounterDialog.h"
#include "shell/DesktopFrame.h"
#include "shell/input/InputLine.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>

#include <functional>

namespace orvex {

// Maps each command of the main window to the code that runs it, and keys to commands.
// BindCommands gives every action a slot found by SlotOf, either a row of the table or a fallback
// to the input line. A key enters through TranslateAccelerator, which looks up its action with
// ActionForKey and hands the command to Choose; Choose refreshes the command states and triggers
// the action, whose bound slot then runs. Each slot that runs is followed by FollowEachStep. The
// rows for the desktop frame do nothing when the window has none.
struct CommandTable {
    struct Row {
        CommandId command;
        // A plain function pointer keeps the table constexpr; the lambdas in the rows convert to
        // it only because they capture nothing.
        void (*run)(ClientWindow& window);
    };

    // Two overloads share the name: this one moves by a line, the other passes a slider action to
    // the vertical scroll bar. Both do nothing without a current tab view.
    static void ScrollView(ClientWindow& window, HtmlView::ScrollDirection direction) {
        if (HtmlView* view = window.tabs_.CurrentTabView())
            view->ScrollOneLine(direction);
    }

    static void ScrollView(ClientWindow& window, QAbstractSlider::SliderAction action) {
        if (HtmlView* view = window.tabs_.CurrentTabView())
            view->verticalScrollBar()->triggerAction(action);
    }

    // The command is a template argument because `run` is handed nothing but the window:
    // OnDesktop<CommandId::PartTab> is a function of its own and so fits a row.
    template <CommandId command> static void OnDesktop(ClientWindow& window) {
        if (DesktopFrame* desktop = window.Desktop())
            desktop->RunDesktopCommand(command);
    }

    template <CommandId command> static void OnChosenNick(ClientWindow& window) {
        if (DesktopFrame* desktop = window.Desktop())
            desktop->RunOnChosenNick(command);
    }

    // The commands of the input line itself (caret keys, Enter, the text
    // command inserts, Last Messages, the edit commands) are the input
    // line's own table, which takes every command not listed here.
    static constexpr Row kRows[] = {
        {CommandId::Quit, [](ClientWindow& w) { w.controller_->Quit(QString()); }},
        {CommandId::ScrollUp,
         [](ClientWindow& w) { ScrollView(w, HtmlView::ScrollDirection::Up); }},
        {CommandId::ScrollDown,
         [](ClientWindow& w) { ScrollView(w, HtmlView::ScrollDirection::Down); }},
        {kSwitchToTabCommands[0], [](ClientWindow& w) { w.Session().Tabs().SwitchTo(0); }},
        {kSwitchToTabCommands[1], [](ClientWindow& w) { w.Session().Tabs().SwitchTo(1); }},
        {kSwitchToTabCommands[2], [](ClientWindow& w) { w.Session().Tabs().SwitchTo(2); }},
        {kSwitchToTabCommands[3], [](ClientWindow& w) { w.Session().Tabs().SwitchTo(3); }},
        {kSwitchToTabCommands[4], [](ClientWindow& w) { w.Session().Tabs().SwitchTo(4); }},
        {kTabKeyCommands[5], [](ClientWindow& w) { w.Session().Tabs().SwitchTo(5); }},
        {kTabKeyCommands[6], [](ClientWindow& w) { w.Session().Tabs().SwitchTo(6); }},
        {kTabKeyCommands[7], [](ClientWindow& w) { w.Session().Tabs().SwitchTo(7); }},
        {kTabKeyCommands[8], [](ClientWindow& w) { w.Session().Tabs().SwitchTo(8); }},
        {kTabKeyCommands[9], [](ClientWindow& w) { w.Session().Tabs().SwitchTo(9); }},
        {CommandId::NextTab, [](ClientWindow& w) { w.Session().Tabs().SwitchToNext(); }},
        {CommandId::PreviousTab, [](ClientWindow& w) { w.Session().Tabs().SwitchToPrevious(); }},
        {CommandId::Preferences, [](ClientWindow& w) { w.PreferencesCommand(); }},
        {CommandId::Connect, [](ClientWindow& w) { w.controller_->Connect(); }},
        {CommandId::Disconnect, [](ClientWindow& w) { w.controller_->Disconnect(); }},
        {CommandId::CloseCurrentTab, [](ClientWindow& w) { w.controller_->CloseShownTab(); }},
        {CommandId::UsersList, [](ClientWindow& w) { w.UsersListCommand(); }},
        {CommandId::ClearCurrentTab, [](ClientWindow& w) { w.tabs_.ClearCurrentTab(); }},
        {CommandId::ToggleAutoScroll, [](ClientWindow& w) { w.ToggleAutoScroll(); }},
        {CommandId::About, [](ClientWindow& w) { AboutDialog(w.metrics_.kind, &w).exec(); }},
        {CommandId::SelectMacros, [](ClientWindow& w) { w.SelectMacrosCommand(); }},
        {CommandId::AddToMacros, [](ClientWindow& w) { w.AddToMacrosCommand(); }},
        {CommandId::TrafficCounter,
         [](ClientWindow& w) {
             // exec() runs an event loop of its own, so the FollowEachStep behind this row comes
             // only after the dialog has been closed.
             TrafficCounterDialog(w.Connection().Traffic(), w.metrics_.kind, &w).exec();
         }},
        {CommandId::QuickHelp, [](ClientWindow& w) { w.QuickHelpCommand(); }},
        {CommandId::ChannelList, [](ClientWindow& w) { w.ChannelListCommand(); }},
        {CommandId::CopyFromView, [](ClientWindow& w) { CopySelection(w.tabs_.CurrentTabView()); }},
        {CommandId::PasteViewToInput,
         [](ClientWindow& w) { CopySelectionToInput(w.tabs_.CurrentTabView(), w.inputLine_); }},
        {CommandId::SelectAllInView,
         [](ClientWindow& w) { SelectAllText(w.tabs_.CurrentTabView()); }},
        {CommandId::OpenLink, [](ClientWindow& w) { w.OpenChatLink(w.menuLink_); }},
        {CommandId::NickQuery, OnChosenNick<CommandId::NickQuery>},
        {CommandId::NickWhois, OnChosenNick<CommandId::NickWhois>},
        {CommandId::NickOp, OnChosenNick<CommandId::NickOp>},
        {CommandId::NickDeop, OnChosenNick<CommandId::NickDeop>},
        {CommandId::NickVoice, OnChosenNick<CommandId::NickVoice>},
        {CommandId::NickDevoice, OnChosenNick<CommandId::NickDevoice>},
        {CommandId::NickKick, OnChosenNick<CommandId::NickKick>},
        {CommandId::NickBan, OnChosenNick<CommandId::NickBan>},
        {CommandId::HistoryOlder, OnDesktop<CommandId::HistoryOlder>},
        {CommandId::HistoryNewer, OnDesktop<CommandId::HistoryNewer>},
        {CommandId::FindInChat, OnDesktop<CommandId::FindInChat>},
        {CommandId::PartTab, OnDesktop<CommandId::PartTab>},
        {CommandId::ScrollPageUp,
         [](ClientWindow& w) { ScrollView(w, QAbstractSlider::SliderPageStepSub); }},
        {CommandId::ScrollPageDown,
         [](ClientWindow& w) { ScrollView(w, QAbstractSlider::SliderPageStepAdd); }},
        {CommandId::ScrollToTop,
         [](ClientWindow& w) { ScrollView(w, QAbstractSlider::SliderToMinimum); }},
        {CommandId::ScrollToBottom,
         [](ClientWindow& w) { ScrollView(w, QAbstractSlider::SliderToMaximum); }},
    };

    // Searches the rows from the top, so the first of two rows with one command would win. It
    // never returns an empty function: an unlisted command gets the input line's.
    static std::function<void(ClientWindow&)> SlotOf(CommandId command) {
        for (const Row& row : kRows) {
            if (row.command == command)
                return row.run;
        }
        // Both pointers are dereferenced only when the command runs, so the slot can be made
        // before there is an input line; the check in BindCommands keeps a null inputLine_ from
        // getting here.
        return [command](ClientWindow& w) { RunInputLineCommand({*w.controller_, *w.inputLine_}, command); };
    }
};

// Every command of the window's actions runs its row, or, not listed, the
// input line's own; the action runs it only while it is enabled.
void ClientWindow::BindCommands() {
    for (QAction* action : actions_->All()) {
        const CommandId command = CommandOf(action);
        actions_->Bind(command, [this, slot = CommandTable::SlotOf(command)] {
            // Nothing runs, FollowEachStep included, once destroyed_ is set or while there is no
            // input line.
            if (destroyed_ || inputLine_ == nullptr)
                return;
            slot(*this);
            // Comes after the slot so that it meets what the command changed; the timer slots do
            // the same.
            FollowEachStep();
        });
    }
}

void ClientWindow::RunCommand(CommandId command) {
    // Leaves the command states as they are, unlike Choose.
    actions_->Run(command);
}

// The states may lag behind a change no step follows (a row of the nick
// list chosen by the same click).
void ClientWindow::Choose(CommandId command) {
    // Must come before trigger(): a disabled QAction ignores it, so a stale state could drop a
    // command that applies or let through one that no longer does.
    RefreshCommandStates();
    if (QAction* action = actions_->Find(command))
        action->trigger();
}

QAction* ClientWindow::ActionForKey(int key, Qt::KeyboardModifiers modifiers) const {
    // The desktop table is tried first, so where both tables have a key its command wins; without
    // a desktop frame only the main table counts.
    for (AcceleratorTableId table : {AcceleratorTableId::DesktopWindow, AcceleratorTableId::MainWindow}) {
        if (table == AcceleratorTableId::DesktopWindow && !desktop_)
            continue;
        for (const Accelerator& accelerator : AcceleratorTable(table)) {
            // Modifiers must be equal, not merely included: Ctrl+Shift+F does not match an entry
            // for Ctrl+F. The first match ends the search, even if no action is found for its
            // command.
            if (accelerator.key == key && accelerator.modifiers == modifiers)
                return actions_->Find(accelerator.command);
        }
    }
    return nullptr;
}

// A key of the tables is taken even while its command is grayed.
bool ClientWindow::TranslateAccelerator(int key, Qt::KeyboardModifiers modifiers) {
    // A key that a command sends on (the caret keys to the input line)
    // reaches its control instead of being translated again.
    if (translatingKey_)
        return false;
    const QAction* action = ActionForKey(key, modifiers);
    if (action == nullptr)
        return false;
    // trigger() runs the slot before it returns, so the flag covers the key events the command
    // sends on while it runs.
    translatingKey_ = true;
    Choose(CommandOf(action));
    translatingKey_ = false;
    return true;
}

} // namespace orvex
