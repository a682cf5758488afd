// SPDX-License-Identifier: GPL-3.0-or-later
// Every way into a command of the main window (menu bar, soft-key pop-ups,
// context menus, keys) is the command's one action, and each action is
// enabled exactly when its command can run. The expected states are written
// here from the menu rules, not taken from the window's own.
#include "platform/shell/CommandActions.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/shell/SoftKeyBar.h"
#include "resources/Menus.h"
#include "shell/DesktopFrame.h"
#include "shell/input/InputLineMenu.h"
#include "tests/shell/StandInServerFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTextCursor>

#include <array>
#include <map>
#include <set>
#include <vector>

namespace orvex::test {
namespace {

// The six situations of the rules: off or on line, on the status tab, a
// channel or a private talk; the input line empty, nothing selected, no
// line typed yet.
enum Situation { OffSystem, OffChannel, OffPrivate, OnSystem, OnChannel, OnPrivate, kSituations };

// Indexed by Situation, so the order here must follow the enum.
constexpr std::array<const char*, kSituations> kSituationNames{
    "offline on System", "offline on a channel", "offline in a private talk",
    "online on System",  "online on a channel",  "online in a private talk",
};

// The tabs are "System", "#chan" and "alice", in that order.
constexpr std::array<const char*, 3> kTabOf{"System", "#chan", "alice"};

using States = std::array<bool, kSituations>;
// Each row lists the three offline situations and then the three online ones, both in the order
// System, channel, private talk.
constexpr States kAlways{true, true, true, true, true, true};
// Empty braces set every entry to false.
constexpr States kNever{};
constexpr States kOffline{true, true, true, false, false, false};
constexpr States kOnline{false, false, false, true, true, true};
constexpr States kNotOnSystem{false, true, true, false, true, true};
constexpr States kOnlineNotOnSystem{false, false, false, false, true, true};
// The channel's tab is second in both halves, so entries 1 and 4 are set, offline as well as
// online.
constexpr States kOnChannelTab{false, true, false, false, true, false};
// With three tabs open the private talk is the last one, so there is no next tab in entries 2 and
// 5; kAfterFirstTab is the counterpart, with no previous tab on System in entries 0 and 3.
constexpr States kBeforeLastTab{true, true, false, true, true, false};
constexpr States kAfterFirstTab{false, true, true, false, true, true};

// One rule: the command and, for each Situation, whether its action should be enabled.
struct Expected {
    CommandId command;
    States enabled;
};

// Users List needs the link and a tab other than "System"; Close Current
// Tab any tab but "System"; Connect and Disconnect follow the link; each
// Switch to Tab item and key a tab at its place (three are open); Add to
// Macros, Cut, Copy, Delete and Undo need text, Copy and Paste to command
// line a selection in the chat, a Last Messages item its line, Open Link a
// link pointed at; Select All of the empty input line has all selected
// already. The tab keys go no further than the last tab nor back before the
// first. Part is the desktop's for a joined channel, the nick list's items
// need a chosen nick.
const std::vector<Expected> kExpected = {
    {CommandId::UsersList, kOnlineNotOnSystem},
    {CommandId::SelectMacros, kAlways},
    {CommandId::AddToMacros, kNever},
    {CommandId::InsertJoin, kAlways},
    {CommandId::InsertMe, kAlways},
    {CommandId::InsertMode, kAlways},
    {CommandId::InsertPart, kAlways},
    {CommandId::InsertNotice, kAlways},
    {CommandId::InsertNick, kAlways},
    {CommandId::InsertTopic, kAlways},
    {CommandId::InsertQuery, kAlways},
    {CommandId::InsertAway, kAlways},
    {CommandId::LastMessage0, kNever},
    {CommandId::LastMessage1, kNever},
    {CommandId::LastMessage2, kNever},
    {CommandId::LastMessage3, kNever},
    {CommandId::LastMessage4, kNever},
    {CommandId::LastMessage5, kNever},
    {CommandId::LastMessage6, kNever},
    {CommandId::LastMessage7, kNever},
    {CommandId::LastMessage8, kNever},
    {CommandId::LastMessage9, kNever},
    {CommandId::SwitchToTab1, kAlways},
    {CommandId::SwitchToTab2, kAlways},
    {CommandId::SwitchToTab3, kAlways},
    {CommandId::SwitchToTab4, kNever},
    {CommandId::SwitchToTab5, kNever},
    {CommandId::SwitchToTab6, kNever},
    {CommandId::SwitchToTab7, kNever},
    {CommandId::SwitchToTab8, kNever},
    {CommandId::SwitchToTab9, kNever},
    {CommandId::SwitchToTab10, kNever},
    {CommandId::CloseCurrentTab, kNotOnSystem},
    {CommandId::ClearCurrentTab, kAlways},
    {CommandId::About, kAlways},
    {CommandId::QuickHelp, kAlways},
    {CommandId::TrafficCounter, kAlways},
    {CommandId::Preferences, kAlways},
    {CommandId::Connect, kOffline},
    {CommandId::Disconnect, kOnline},
    {CommandId::ToggleAutoScroll, kAlways},
    {CommandId::Quit, kAlways},
    {CommandId::OpenLink, kNever},
    {CommandId::PasteViewToInput, kNever},
    {CommandId::CopyFromView, kNever},
    {CommandId::SelectAllInView, kAlways},
    {CommandId::CompleteNick, kAlways},
    {CommandId::Undo, kNever},
    {CommandId::Cut, kNever},
    {CommandId::Copy, kNever},
    {CommandId::Paste, kAlways},
    {CommandId::DeleteSelection, kNever},
    {CommandId::SelectAllInput, kNever},
    {CommandId::ScrollUp, kAlways},
    {CommandId::ScrollDown, kAlways},
    {CommandId::Left, kAlways},
    {CommandId::Right, kAlways},
    {CommandId::SubmitInput, kAlways},
    {CommandId::NextTab, kBeforeLastTab},
    {CommandId::PreviousTab, kAfterFirstTab},
    {CommandId::FindInChat, kAlways},
    {CommandId::PartTab, kOnChannelTab},
    {CommandId::ChannelList, kAlways},
    {CommandId::NickQuery, kNever},
    {CommandId::NickWhois, kNever},
    {CommandId::NickOp, kNever},
    {CommandId::NickDeop, kNever},
    {CommandId::NickVoice, kNever},
    {CommandId::NickDevoice, kNever},
    {CommandId::NickKick, kNever},
    {CommandId::NickBan, kNever},
    {CommandId::HistoryOlder, kAlways},
    {CommandId::HistoryNewer, kAlways},
    {CommandId::ScrollPageUp, kAlways},
    {CommandId::ScrollPageDown, kAlways},
    {CommandId::ScrollToTop, kAlways},
    {CommandId::ScrollToBottom, kAlways},
};

// Returns null for a command without a row. The tests treat that as a failure, so a new action in
// the window needs a row in kExpected.
const Expected* ExpectedFor(CommandId command) {
    for (const Expected& row : kExpected) {
        if (row.command == command)
            return &row;
    }
    return nullptr;
}

// Every command item of a built menu and its sub-menus.
void CollectItems(const QMenu* menu, std::vector<QAction*>& items) {
    for (QAction* action : menu->actions()) {
        // An entry that opens a sub-menu is not an item itself: only what lies inside is
        // collected, to any depth, and separators are left out.
        if (const QMenu* sub = QMenu::menuInAction(action))
            CollectItems(sub, items);
        else if (!action->isSeparator())
            items.push_back(action);
    }
}

// The counterpart of CollectItems on the resource side, also recursive. A set is enough, because
// the same command may stand in several menus and only its presence counts.
void CollectCommands(std::span<const MenuItem> entries, std::set<CommandId>& commands) {
    for (const MenuItem& item : entries) {
        if (item.kind == MenuItem::Kind::Command)
            commands.insert(item.command);
        else if (item.kind == MenuItem::Kind::Popup)
            CollectCommands(item.items, commands);
    }
}

// Gathers the menus twice, once from the built widgets and once from the resource tables, so that
// the two can be held against each other. The tabs are opened in a fixed order, on which the rows
// of kExpected depend.
class CommandActionsTest : public StandInServerFixture {
protected:
    // The layout's menus as the window built them, and its context menus as
    // the window builds them when they open.
    std::vector<QAction*> ItemsOfEveryMenu(DeviceKind kind) {
        std::vector<QAction*> items;
        if (kind == DeviceKind::Desktop) {
            // The desktop has a menu bar; the other layouts hang their menus on the soft keys, so
            // those are walked key by key instead.
            for (QAction* top : window->Desktop()->MenuBar()->actions())
                CollectItems(top->menu(), items);
        } else {
            const SoftKeyBar* bar = SoftKeyBar::Of(window.get());
            for (int key = 0; key < bar->KeyCount(); ++key)
                CollectItems(bar->KeyMenu(key), items);
        }
        // Context menus do not exist until they are opened, so they are built here. The tab and
        // nick list menus belong to the desktop layout alone.
        std::vector<PopupRef> context{{MenuId::ContextMenus, 0}};
        if (kind == DeviceKind::Desktop)
            context.insert(context.end(), {{MenuId::TabContext, 0}, {MenuId::NickListContext, 0}});
        for (PopupRef popup : context) {
            // The built menu is kept in menus_ because the collected pointers are used after this
            // function returns; a menu destroyed here would take any item it owns with it.
            menus_.push_back(BuildPopupMenu(popup, window.get()));
            CollectItems(menus_.back().get(), items);
        }
        // Added for every layout. Its commands must also be found by CommandsOfTheMenus, or the
        // comparison of the two sets fails.
        menus_.push_back(BuildInputLineMenu(*window->InputLine(), window.get()));
        CollectItems(menus_.back().get(), items);
        return items;
    }

    // What the resources say the layout's menus hold.
    static std::set<CommandId> CommandsOfTheMenus(DeviceKind kind) {
        std::set<CommandId> commands;
        // Has to name the same menus that ItemsOfEveryMenu visits for the layout; a menu added to
        // one side only makes the sets differ.
        const std::vector<MenuId> menus =
            kind == DeviceKind::Desktop ? std::vector{MenuId::DesktopMenuBar, MenuId::ContextMenus,
                                                      MenuId::TabContext, MenuId::NickListContext}
                                        : std::vector{MenuId::MainWindow, MenuId::ContextMenus};
        for (MenuId menu : menus)
            CollectCommands(MenuPopups(menu), commands);
        return commands;
    }

    // Works out the keys in force for a layout. The desktop's own table is read first, and a chord
    // found there hides the main window's entry.
    static std::vector<Accelerator> KeysOf(DeviceKind kind) {
        std::vector<Accelerator> keys;
        if (kind == DeviceKind::Desktop)
            for (const Accelerator& key : AcceleratorTable(AcceleratorTableId::DesktopWindow))
                keys.push_back(key);
        for (const Accelerator& key : AcceleratorTable(AcceleratorTableId::MainWindow)) {
            // A desktop key of the same chord comes first and is the one used.
            const bool shadowed = std::any_of(keys.begin(), keys.end(), [&](const Accelerator& k) {
                // Both key and modifiers must agree: the same key with another modifier is a chord
                // of its own and stays. Since keys grows during the loop, a chord repeated within
                // the main table is also taken only once, the first entry winning.
                return k.key == key.key && k.modifiers == key.modifiers;
            });
            if (!shadowed)
                keys.push_back(key);
        }
        return keys;
    }

    // Leaves the window on System with "#chan" and "alice" open behind it. Called again after
    // window.reset() to start over with another layout or link state.
    void BuildWithTabs(DeviceKind kind, bool online) {
        if (online) {
            // A fatal assertion leaves only the function it stands in, so each caller on the way
            // up has to check for it or the test would go on with a half-built window.
            ASSERT_NO_FATAL_FAILURE(BuildConnected(kind));
        } else {
            ASSERT_NO_FATAL_FAILURE(Build(kind, AtStandIn()));
        }
        for (const char* name : {"#chan", "alice"})
            ASSERT_TRUE(window->Session().Tabs().Open(name));
        // Sets a known starting tab whatever opening the other two did to the current one; kTabOf
        // and the tab indexes count from here.
        window->Session().Tabs().SwitchTo(0);
        window->activateWindow();
    }

    void ShowTab(int index) {
        ASSERT_TRUE(window->Session().Tabs().SwitchTo(static_cast<std::uint32_t>(index)));
        // Moving the cursor without extending drops any selection in the chat, which the rules for
        // copying from the view take for granted.
        if (HtmlView* view = window->Tabs().CurrentTabView())
            view->moveCursor(QTextCursor::End);
        // Lets work queued by the switch run before the caller reads the actions.
        QCoreApplication::processEvents();
    }

    // Owns the menus built for the test, so that item pointers stay valid until the next round
    // clears them.
    std::vector<std::unique_ptr<QMenu>> menus_;
};

TEST_F(CommandActionsTest, EveryItemAndKeyIsTheOneActionOfItsCommand) {
    for (DeviceKind kind : {DeviceKind::PocketPC, DeviceKind::Smartphone, DeviceKind::Desktop}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The menus go before the window they were built on and whose actions they show, so none
        // is left pointing into a window already destroyed.
        menus_.clear();
        window.reset();
        ASSERT_NO_FATAL_FAILURE(BuildWithTabs(kind, false));
        const CommandActions& actions = window->Actions();

        std::set<CommandId> shown;
        for (QAction* item : ItemsOfEveryMenu(kind)) {
            const CommandId command = CommandOf(item);
            // Compares pointers, not texts: a menu that held its own copy of an action would look
            // the same but miss changes to the enabled or checked state.
            EXPECT_EQ(actions.Find(command), item) << "item " << static_cast<int>(command);
            shown.insert(command);
        }
        // Holds in both directions: a resource item that was not built and a built item that the
        // resources do not list both fail.
        EXPECT_EQ(shown, CommandsOfTheMenus(kind)) << "every item of the resources is shown";

        // Goes by the merged list and not the raw tables, because a hidden entry would expect the
        // wrong command for its chord.
        for (const Accelerator& key : KeysOf(kind)) {
            QAction* action = window->ActionForKey(key.key, key.modifiers);
            ASSERT_NE(action, nullptr) << "key " << key.key;
            EXPECT_EQ(action, actions.Find(key.command)) << "key " << key.key;
            // The key, pressed in the input line, triggers that very action.
            QSignalSpy triggered(action, &QAction::triggered);
            // Read before the press because running the command may change it: moving on to the
            // last tab, for example, disables the very action that did so.
            const bool enabled = action->isEnabled();
            QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers);
            QCoreApplication::sendEvent(window->InputLine(), &press);
            // A disabled action must swallow nothing into a trigger: one press gives one signal if
            // it was enabled and none if not, so a key handled twice fails too.
            EXPECT_EQ(triggered.count(), enabled ? 1 : 0) << "key " << key.key;
            // Undoes what the command may have left behind, such as inserted text or another tab,
            // so that every key is tried from the same place.
            window->InputLine()->clear();
            window->Session().Tabs().SwitchTo(0);
        }

        // Covers actions that are in no menu and on no key. A missing rule is reported here by
        // number for every such command, instead of stopping at the first.
        for (QAction* action : actions.All())
            EXPECT_NE(ExpectedFor(CommandOf(action)), nullptr)
                << "a command this test knows no rule for: " << static_cast<int>(CommandOf(action));
    }
}

// Two layouts, on and off line, on each of three tabs: twelve passes over all actions, with a new
// window for each pair of layout and link state.
TEST_F(CommandActionsTest, EachActionIsEnabledExactlyWhenItsCommandCanRun) {
    for (DeviceKind kind : {DeviceKind::PocketPC, DeviceKind::Desktop}) {
        for (bool online : {false, true}) {
            window.reset();
            ASSERT_NO_FATAL_FAILURE(BuildWithTabs(kind, online));
            for (int tab = 0; tab < 3; ++tab) {
                ASSERT_NO_FATAL_FAILURE(ShowTab(tab));
                // Works because the enum lists the tabs in the order they were opened. Online on
                // tab 1 gives OnSystem + 1, that is 3 + 1 = 4, which is OnChannel; offline on tab
                // 2 gives 0 + 2, OffPrivate.
                const auto situation =
                    static_cast<std::size_t>((online ? OnSystem : OffSystem) + tab);
                for (QAction* action : window->Actions().All()) {
                    const Expected* expected = ExpectedFor(CommandOf(action));
                    // Fatal, because the row is read right below.
                    ASSERT_NE(expected, nullptr);
                    EXPECT_EQ(action->isEnabled(), expected->enabled[situation])
                        << kSituationNames[situation] << ", layout " << static_cast<int>(kind)
                        << ": command " << static_cast<int>(expected->command) << " \""
                        << action->text().toStdString() << '"';
                }
            }
        }
    }
}

// What the text of the input line, a selection and a typed line allow.
TEST_F(CommandActionsTest, TextSelectionAndTypedLinesEnableTheirCommands) {
    ASSERT_NO_FATAL_FAILURE(BuildWithTabs(DeviceKind::PocketPC, false));
    const CommandActions& actions = window->Actions();
    // Asks the action anew at each call. No events are processed between an edit and its check, so
    // the state must already be right when the edit returns.
    const auto enabled = [&](CommandId command) { return actions.Find(command)->isEnabled(); };

    // insert and not setText, because setText clears the line's undo history and Undo would stay
    // disabled.
    window->InputLine()->insert("a line");
    EXPECT_TRUE(enabled(CommandId::AddToMacros));
    EXPECT_TRUE(enabled(CommandId::Undo));
    EXPECT_TRUE(enabled(CommandId::SelectAllInput));
    EXPECT_FALSE(enabled(CommandId::Cut));
    // Selects just the first character: enough for Cut, Copy and Delete, while there is still more
    // to select.
    window->InputLine()->setSelection(0, 1);
    for (CommandId command : {CommandId::Cut, CommandId::Copy, CommandId::DeleteSelection})
        EXPECT_TRUE(enabled(command)) << static_cast<int>(command);
    window->InputLine()->selectAll();
    EXPECT_FALSE(enabled(CommandId::SelectAllInput)) << "all is selected";

    // Submitting puts the one line typed so far into the history, so the first Last Messages item
    // has a line and the second has none.
    actions.Find(CommandId::SubmitInput)->trigger();
    EXPECT_TRUE(enabled(CommandId::LastMessage0)) << "the newest line is on top";
    EXPECT_FALSE(enabled(CommandId::LastMessage1));

    // The chat needs a selection for both commands below; System already holds text, so selecting
    // all gives one.
    actions.Find(CommandId::SelectAllInView)->trigger();
    EXPECT_TRUE(enabled(CommandId::CopyFromView));
    EXPECT_TRUE(enabled(CommandId::PasteViewToInput));
}

// Triggering an action runs its command: one that shows what it did.
TEST_F(CommandActionsTest, TriggeringAnActionRunsItsCommand) {
    ASSERT_NO_FATAL_FAILURE(BuildWithTabs(DeviceKind::PocketPC, false));
    const CommandActions& actions = window->Actions();
    const auto trigger = [&](CommandId command) { actions.Find(command)->trigger(); };
    QLineEdit& line = *window->InputLine();

    struct Insert {
        CommandId command;
        const char* text;
    };
    // Each text ends in a space so that the argument can be typed straight on.
    for (const Insert& row :
         {Insert{CommandId::InsertJoin, "/join "}, Insert{CommandId::InsertMe, "/me "},
          Insert{CommandId::InsertMode, "/mode "}, Insert{CommandId::InsertPart, "/part "},
          Insert{CommandId::InsertNotice, "/notice "}, Insert{CommandId::InsertNick, "/nick "},
          Insert{CommandId::InsertTopic, "/topic "}, Insert{CommandId::InsertQuery, "/query "},
          Insert{CommandId::InsertAway, "/away "}}) {
        // The line is emptied first, so equality shows that the command put in its own text and
        // nothing else.
        line.clear();
        trigger(row.command);
        EXPECT_EQ(line.text(), row.text);
    }

    // Taken from last to first, so that every step really changes the tab: the window starts on
    // System, and beginning with tab 1 would prove nothing.
    const std::array<CommandId, 3> switches{CommandId::SwitchToTab3, CommandId::SwitchToTab2,
                                            CommandId::SwitchToTab1};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        trigger(switches[i]);
        // The names run backwards with the switches: i = 0 expects kTabOf[2], "alice", and i = 2
        // expects kTabOf[0], "System".
        EXPECT_EQ(window->Session().Tabs().CurrentName(), kTabOf[2 - i]);
    }
    trigger(CommandId::NextTab);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "#chan");
    trigger(CommandId::PreviousTab);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "System");

    QAction* autoScroll = actions.Find(CommandId::ToggleAutoScroll);
    // Compared with the state before, not with a fixed value, so the check does not depend on the
    // default setting.
    const bool before = autoScroll->isChecked();
    trigger(CommandId::ToggleAutoScroll);
    EXPECT_NE(autoScroll->isChecked(), before);

    trigger(CommandId::ClearCurrentTab);
    EXPECT_FALSE(TabShows("System", "Welcome"));
    // Triggering a disabled QAction does nothing in Qt, so no message may appear. System was
    // cleared just before, so an older line cannot be mistaken for one.
    trigger(CommandId::Disconnect);
    EXPECT_FALSE(TabShows("System", "disconnected")) << "grayed while offline: nothing";

    // The alice tab is brought to the front first because closing acts on the current tab, and is
    // disabled on System.
    trigger(CommandId::SwitchToTab3);
    trigger(CommandId::CloseCurrentTab);
    EXPECT_EQ(window->Session().Tabs().Find("alice"), -1);

    // The dialogs open over the window.
    std::vector<std::string> opened;
    // Each of the dialogs blocks trigger until it is closed, so this timer, running in the
    // dialog's own loop, notes the class and rejects it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened.push_back(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    closer.start(10);
    for (CommandId command : {CommandId::About, CommandId::TrafficCounter, CommandId::Preferences,
                              CommandId::SelectMacros})
        trigger(command);
    closer.stop();
    // An exact list in order: a command that opens nothing, opens the wrong dialog or has its
    // dialog seen twice changes it.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"orvex::AboutDialog", "orvex::TrafficCounterDialog",
                                        "orvex::PreferencesDialog", "orvex::MacroListWindow"}));

    // Either state is accepted, since the attempt may be finished or still under way when trigger
    // returns.
    trigger(CommandId::Connect);
    EXPECT_TRUE(window->Session().IsConnecting() || window->Session().IsConnected());
    EXPECT_TRUE(AcceptServing(listener));
    trigger(CommandId::Disconnect);
    EXPECT_TRUE(TabShows("System", "* You are now disconnected from server"));
}

} // namespace
} // namespace orvex::test
