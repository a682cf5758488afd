// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the desktop layout: its menu bar, its title, the topic
// line and the nick list beside the chat, and its place kept between runs.
#include "conversation/ChatLineFormat.h"
#include "conversation/views/TabBar.h"
#include "irc/MemberList.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/shell/SoftKeyBar.h"
#include "resources/Menus.h"
#include "platform/html/HtmlView.h"
#include "shell/ChatSearch.h"
#include "shell/DesktopFrame.h"
#include "shell/NickListView.h"
#include "tests/shell/WindowFixture.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/ScriptedPeer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTest>
#include <QTimer>

namespace orvex::test {
namespace {

// Drives a real window built for the desktop layout and reads back what the user would see.
// Build(DeviceKind::Desktop) has to come before the helpers, because they reach through the window
// it makes. Input goes in as triggered menu actions, as events sent straight to a widget, or as
// key clicks that pass through Qt's shortcut map. The outcome is read from the session's tabs and
// from the widgets themselves. Where the change comes from a server or a delayed rebuild, the
// tests run the event loop until it shows instead of checking at once.
class DesktopWindowTest : public WindowFixture {
protected:
    // Dereferences the frame without a check, so it is usable only between a desktop Build and the
    // reset of window.
    DesktopFrame& Desktop() { return *window->Desktop(); }

    // A command the menu bar lacks is expected to give nullptr. The first test compares against
    // that, while the others use the result directly and so rely on the item being there.
    QAction* MenuBarItem(CommandId command) {
        return FindMenuBarAction(Desktop().MenuBar(), command);
    }

    // Takes the row texts in display order with their rank prefix, as in "@me", so one comparison
    // covers membership, rank and sorting.
    QStringList ShownNicks() {
        QStringList shown;
        for (int row = 0; row < Desktop().NickList()->count(); ++row)
            shown << Desktop().NickList()->item(row)->text();
        return shown;
    }

    // The whole list has to match in order. A nick too many, an old prefix or a wrong place keeps
    // it waiting until the wait gives up and returns false.
    bool WaitForNicks(const QStringList& expected) {
        return ProcessEventsUntil([&] { return ShownNicks() == expected; });
    }

    // Delivers the press before returning, whether or not the target has the focus. It goes around
    // Qt's shortcut map, so menu bar shortcuts cannot be tested with it.
    static void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
    }

    // Compares the end of the row text, so "Zed" finds "@Zed" and "+Zed" as well as "Zed". The
    // loop runs on after a match, so the last matching row ends up current, and without a match
    // the selection stays as it was.
    void ChooseNick(const QString& nick) {
        for (int row = 0; row < Desktop().NickList()->count(); ++row) {
            QListWidgetItem* item = Desktop().NickList()->item(row);
            if (item->text().endsWith(nick))
                Desktop().NickList()->setCurrentItem(item);
        }
    }
};

// Walks the menu tree depth first and appends to out without clearing it. Items of other kinds add
// nothing themselves, but their children are still visited. The recursion ends where an item has
// no children.
void CommandsOf(std::span<const MenuItem> items, std::vector<CommandId>& out) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command)
            out.push_back(item.command);
        CommandsOf(item.items, out);
    }
}

TEST_F(DesktopWindowTest, MenuBarHasEverySoftKeyCommandAndNoSoftKeys) {
    Build(DeviceKind::Desktop);
    EXPECT_EQ(SoftKeyBar::Of(window.get()), nullptr);
    QStringList titles;
    for (const QAction* action : Desktop().MenuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&Server", "&View", "&Tab", "&Help"}));
    std::vector<CommandId> softKeyCommands;
    // The check runs one way: what the soft-key menus offer must also be in the menu bar, while
    // the menu bar may hold more.
    CommandsOf(MenuPopups(MenuId::MainWindow), softKeyCommands);
    for (CommandId command : softKeyCommands)
        EXPECT_NE(MenuBarItem(command), nullptr) << static_cast<int>(command);

    // The tab commands are indexed from 0 and their keys count from 1, so entry 1 belongs to
    // Alt+2.
    const std::pair<CommandId, const char*> shortcuts[] = {
        {CommandId::CloseCurrentTab, "Ctrl+W"}, {CommandId::ClearCurrentTab, "Ctrl+L"},
        {CommandId::Quit, "Ctrl+Q"},            {CommandId::QuickHelp, "F1"},
        {kSwitchToTabCommands[1], "Alt+2"},
    };
    for (const auto& [command, keys] : shortcuts)
        EXPECT_EQ(MenuBarItem(command)->shortcut(), QKeySequence(keys)) << keys;
}

// The menu bar's items go through the window's one command dispatcher, and
// the menu state follows the window as the soft-key menus do.
TEST_F(DesktopWindowTest, MenuBarItemsRunTheWindowsCommands) {
    Build(DeviceKind::Desktop);
    window->Session().Tabs().Open("#a");
    window->Session().Tabs().Activate("#a");
    window->Session().Tabs().AppendLine("#a", "<p>some text</p>");
    // System is tab 0, so #a is tab 1, and the switch item at that index carries the tab's name as
    // its text.
    EXPECT_EQ(MenuBarItem(kSwitchToTabCommands[1])->text(), "#a");
    // Nothing has connected yet, so of this pair only Connect may be enabled.
    EXPECT_FALSE(MenuBarItem(CommandId::Disconnect)->isEnabled());
    EXPECT_TRUE(MenuBarItem(CommandId::Connect)->isEnabled());

    MenuBarItem(CommandId::ClearCurrentTab)->trigger();
    EXPECT_FALSE(TabShows("#a", "some text"));
    MenuBarItem(kSwitchToTabCommands[0])->trigger();
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "System");
    EXPECT_FALSE(MenuBarItem(CommandId::CloseCurrentTab)->isEnabled());
    // Close acts on the current tab, so #a has to be shown again first. On System the item was
    // disabled.
    MenuBarItem(kSwitchToTabCommands[1])->trigger();
    MenuBarItem(CommandId::CloseCurrentTab)->trigger();
    EXPECT_EQ(window->Session().Tabs().Find("#a"), -1);

    QAction* autoScroll = MenuBarItem(CommandId::ToggleAutoScroll);
    // One trigger has to turn scrolling off, so this relies on it being on in a new window. The
    // same action is read again afterwards to see that its check mark followed the window's state.
    autoScroll->trigger();
    EXPECT_FALSE(window->AutoScroll());
    EXPECT_FALSE(autoScroll->isChecked());
    window->Session().RecordLine("typed before");
    // Entry 0 is the newest recorded line. Triggering it puts the text into the input line for the
    // user to edit or send.
    MenuBarItem(CommandId::LastMessage0)->trigger();
    EXPECT_EQ(window->InputLine()->text(), "typed before");
}

// Where on the strip a click lands: the caption or the close button of a cell.
int StripX(const TabSet& tabs, int index, bool onClose) {
    // Asks the strip's own hit test pixel by pixel, so the tests need not know the cell widths.
    // The leftmost match is returned, and -1 says that the cell has no such spot, which is how a
    // missing close button is detected.
    for (int x = 0; x < tabs.strip->width(); ++x) {
        const TabBarHit hit = TabBarHitAt(tabs, x);
        if (hit.index == index && hit.onClose == onClose)
            return x;
    }
    return -1;
}

TEST_F(DesktopWindowTest, TabStripClosesByItsButtonAndMiddleClickAndShowsByCaption) {
    Build(DeviceKind::Desktop);
    for (const char* name : {"#a", "#b", "carol"})
        window->Session().Tabs().Open(name);
    // The cells are now System 0, #a 1, #b 2 and carol 3, with System current, so the first click
    // below has to change the tab to be noticed.
    window->Session().Tabs().SwitchTo(0);
    TabBar* strip = window->Tabs().strip;
    ASSERT_TRUE(strip->ShowsCloseButtons());
    const auto click = [&](int index, bool onClose, Qt::MouseButton button) {
        // Looked up anew for each click, because closing a tab moves the cells after it.
        const int x = StripX(window->Tabs(), index, onClose);
        // A failed ASSERT here leaves only the lambda. The test itself goes on and its next
        // expectations report the missing click.
        ASSERT_GE(x, 0);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 10), strip->mapToGlobal(QPointF(x, 10)),
                          button, button, Qt::NoModifier);
        QApplication::sendEvent(strip, &press);
    };
    click(2, false, Qt::LeftButton);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "#b");
    // A click on the caption only switches: System and the three opened tabs are still there.
    EXPECT_EQ(window->Session().Tabs().Count(), 4u);
    click(1, true, Qt::LeftButton);
    EXPECT_EQ(window->Session().Tabs().Find("#a"), -1) << "its close button";
    // With #a gone, #b has moved to 1 and carol to 2, so index 2 now means carol.
    click(2, false, Qt::MiddleButton);
    EXPECT_EQ(window->Session().Tabs().Find("carol"), -1) << "a middle click";
    EXPECT_EQ(StripX(window->Tabs(), 0, true), -1) << "System has no close button";
    click(0, false, Qt::MiddleButton);
    EXPECT_EQ(window->Session().Tabs().Find("System"), 0) << "System stays";
    // System and #b are left, since the middle click on System closed nothing.
    EXPECT_EQ(window->Session().Tabs().Count(), 2u);
}

// Right-clicks a tab's caption and reads its menu: the items shown, each
// with whether it is enabled; `choose` is then triggered, if it is there.
std::map<CommandId, bool> TabMenuAt(TabSet& tabs, int index, CommandId choose) {
    std::map<CommandId, bool> items;
    // Queued before the click because the menu runs its own event loop inside sendEvent. The zero
    // timer fires in that loop, while the menu is open, and fills items before the function
    // returns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (CommandId command :
             {CommandId::CloseCurrentTab, CommandId::ClearCurrentTab, CommandId::PartTab}) {
            // A hidden item is left out of the map and a disabled one is entered as false, so the
            // tests can tell "not offered" from "offered but greyed".
            if (QAction* action = FindCommandAction(menu, command); action && action->isVisible())
                items[command] = action->isEnabled();
        }
        // Chosen as a user does it from the keyboard: the item marked, then Enter.
        if (QAction* chosen = FindCommandAction(menu, choose)) {
            menu->setActiveAction(chosen);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &enter);
        } else {
            // With nothing to choose the menu must still be closed, or its event loop would keep
            // sendEvent from returning.
            menu->close();
        }
    });
    const int x = StripX(tabs, index, false);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_GE(x, 0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 10),
                      tabs.strip->mapToGlobal(QPointF(x, 10)), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // Returns only once the menu is closed, so items is complete on the next line.
    QApplication::sendEvent(tabs.strip, &press);
    return items;
}

TEST_F(DesktopWindowTest, TabStripMenuOffersWhatTheTabAllows) {
    Build(DeviceKind::Desktop);
    for (const char* name : {"#a", "carol"})
        window->Session().Tabs().Open(name);
    window->Session().Tabs().AppendLine("#a", FormatInfoLine("some text"));
    // The cells are System 0, #a 1 and carol 2, with System current.
    window->Session().Tabs().SwitchTo(0);
    using Items = std::map<CommandId, bool>;
    // The maps must agree in their keys as well as in their values, so an extra PartTab entry
    // would fail here even if it were disabled.
    EXPECT_EQ(TabMenuAt(window->Tabs(), 0, CommandId::None),
              (Items{{CommandId::CloseCurrentTab, false}, {CommandId::ClearCurrentTab, true}}))
        << "System: no Close, no Part";
    EXPECT_EQ(TabMenuAt(window->Tabs(), 2, CommandId::None),
              (Items{{CommandId::CloseCurrentTab, true}, {CommandId::ClearCurrentTab, true}}))
        << "a private talk has nothing to part";
    EXPECT_EQ(TabMenuAt(window->Tabs(), 1, CommandId::ClearCurrentTab),
              (Items{{CommandId::CloseCurrentTab, true},
                     {CommandId::ClearCurrentTab, true},
                     {CommandId::PartTab, true}}));
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "#a")
        << "the menu works on the tab it was opened on";
    EXPECT_FALSE(TabShows("#a", "some text")) << "Clear ran on it";
    // Only the effect counts here, so the returned items are dropped.
    TabMenuAt(window->Tabs(), 2, CommandId::CloseCurrentTab);
    EXPECT_EQ(window->Session().Tabs().Find("carol"), -1);
}

// The menu bar's keys as the keyboard gives them: through Qt's shortcut map,
// which a key event sent straight to a widget never reaches.
TEST_F(DesktopWindowTest, MenuBarKeysRunTheirCommands) {
    Build(DeviceKind::Desktop);
    for (const char* name : {"#a", "#b"})
        window->Session().Tabs().Open(name);
    window->Session().Tabs().Activate("#a");
    window->Session().Tabs().AppendLine("#a", FormatInfoLine("some text"));
    window->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, and activation arrives
    // through the event loop. Without the wait the keys below could be lost.
    ASSERT_TRUE(ProcessEventsUntil([&] { return window->isActiveWindow(); }));
    QWidget* typing = window->InputLine();
    QTest::keyClick(typing, Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(TabShows("#a", "some text")) << "Ctrl+L";
    // The third tab is #b, at index 2 behind System and #a.
    QTest::keyClick(typing, Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "#b")
        << "Alt+3, a key of both the menu bar and the tab keys, is not lost to an ambiguity";
    QTest::keyClick(typing, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(window->Session().Tabs().Find("#b"), -1) << "Ctrl+W";
    QTest::keyClick(typing, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(Desktop().Search()->isVisible()) << "Ctrl+F";
    // A shortcut that fell through to the focused line edit could leave its letter or digit there.
    EXPECT_EQ(window->InputLine()->text(), "") << "no key was typed into the line";
}

TEST_F(DesktopWindowTest, UpAndDownRecallTypedLinesAndGiveBackTheDraft) {
    Build(DeviceKind::Desktop);
    for (const char* line : {"first", "second", "third"})
        window->Session().RecordLine(line);
    QLineEdit* input = window->InputLine();
    // This text is the draft that has to come back once Down goes past the newest recorded line.
    input->setText("half typed");
    // Up stops at the oldest line, so the fourth press still shows "first". Down walks back
    // through "second" and "third" to the draft and stops there.
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Up, "third"},   {Qt::Key_Up, "second"}, {Qt::Key_Up, "first"},
        {Qt::Key_Up, "first"},   {Qt::Key_Down, "second"}, {Qt::Key_Down, "third"},
        {Qt::Key_Down, "half typed"}, {Qt::Key_Down, "half typed"},
    };
    for (const auto& [key, shown] : steps) {
        Press(input, key);
        EXPECT_EQ(input->text(), shown);
    }
    // An edited line is a new draft: Up starts from the newest again.
    Press(input, Qt::Key_Up);
    // Two presses lead from "third" to "second". After the edit, Up must give "third", the newest,
    // and not "first", which would come next if the old place in the history were kept.
    Press(input, Qt::Key_Up);
    input->setText("second, edited");
    Press(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), "third");
    // The edited text has become the draft, so one step down from the newest line returns it in
    // place of "half typed".
    Press(input, Qt::Key_Down);
    EXPECT_EQ(input->text(), "second, edited");
}

// Tab completes nicks in this layout too, and keeps the focus in the line.
TEST_F(DesktopWindowTest, TabCompletesANickOfTheChannel) {
    Build(DeviceKind::Desktop);
    window->Session().Tabs().Open("#orvex");
    window->Members().Add("bob", "#orvex");
    window->Members().Add("carol", "#orvex");
    window->Session().Tabs().Activate("#orvex");
    // The focus is set first so that the last check can show that Tab did not move it on to
    // another widget, which is Qt's usual use of the key.
    window->InputLine()->setFocus();
    // Only carol begins with "ca", so the completion has one answer. As the first word of the line
    // the nick gets a colon and a space behind it.
    window->InputLine()->setText("ca");
    Press(window->InputLine(), Qt::Key_Tab);
    EXPECT_EQ(window->InputLine()->text(), "carol: ");
    EXPECT_TRUE(window->InputLine()->hasFocus());
}

TEST_F(DesktopWindowTest, PageKeysScrollTheChat) {
    Build(DeviceKind::Desktop);
    window->Session().Tabs().Open("#a");
    window->Session().Tabs().Activate("#a");
    for (int i = 0; i < 150; ++i)
        window->Session().Tabs().AppendLine("#a", FormatInfoLine(QStringLiteral("line %1").arg(i)));
    QScrollBar* bar = window->Tabs().CurrentTabView()->verticalScrollBar();
    // The text's height is maximum plus pageStep, so this waits until it is more than two pages
    // long. With less, one page up from the end would stop at 0 and the distance checked below
    // would not be a full page.
    ASSERT_TRUE(ProcessEventsUntil([&] { return bar->maximum() > bar->pageStep(); }));
    bar->setValue(bar->maximum());
    Press(window->InputLine(), Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), bar->maximum() - bar->pageStep());
    Press(window->InputLine(), Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), bar->maximum());
    // With Shift the same keys go to the very start and the very end instead of one page.
    Press(window->InputLine(), Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(bar->value(), 0);
    Press(window->InputLine(), Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(DesktopWindowTest, FindMarksEveryMatchEnterGoesOnEscapeCloses) {
    Build(DeviceKind::Desktop);
    window->Session().Tabs().Open("#a");
    window->Session().Tabs().Activate("#a");
    // Three matches when case is ignored: one in the first line and two in the last.
    for (const char* line : {"a needle here", "nothing", "two Needle and needle"})
        window->Session().Tabs().AppendLine("#a", FormatInfoLine(line));
    HtmlView* view = window->Tabs().CurrentTabView();
    MenuBarItem(CommandId::FindInChat)->trigger();
    ChatSearch* search = Desktop().Search();
    ASSERT_TRUE(search->isVisible());
    EXPECT_TRUE(search->hasFocus());
    // The search line takes its room below the chat and must not cover the last lines.
    EXPECT_LE(view->geometry().bottom(), search->geometry().top());
    search->setText("needle");
    EXPECT_EQ(search->MatchCount(), 3);
    // The marks are extra selections of the view, one for each match, and are there before Enter
    // is pressed. The text cursor's own selection then shows which match is the current one.
    EXPECT_EQ(view->extraSelections().size(), 3);
    QStringList found;
    QList<int> places;
    // One Enter more than there are matches, so the last one has to wrap around to the first.
    for (int i = 0; i < 4; ++i) {
        Press(search, Qt::Key_Return);
        found << view->textCursor().selectedText();
        // The positions are kept because the words alone cannot tell the first match from the
        // third.
        places << view->textCursor().selectionStart();
    }
    EXPECT_EQ(found, (QStringList{"needle", "Needle", "needle", "needle"}));
    EXPECT_LT(places[0], places[1]);
    EXPECT_LT(places[1], places[2]);
    EXPECT_EQ(places[3], places[0]) << "after the last, the first again";
    EXPECT_EQ(window->InputLine()->text(), "") << "Enter searched, it sent nothing";
    Press(search, Qt::Key_Escape);
    EXPECT_FALSE(search->isVisible());
    EXPECT_TRUE(view->extraSelections().isEmpty());
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "#a");
}

TEST_F(DesktopWindowTest, TitleAndTopicLineFollowTheShownTab) {
    Build(DeviceKind::Desktop);
    // Without a topic the title is just the tab's name and the program's.
    EXPECT_EQ(window->windowTitle(), "System \u00b7 Orvex");
    EXPECT_FALSE(Desktop().TopicLine()->isVisible());
    EXPECT_FALSE(Desktop().NickList()->isVisible());
    window->Session().Tabs().Open("#orvex");
    // The literal is split after \x02 because a hex escape takes in all hex digits that follow it.
    // Joined, the "b" of "bold" would belong to the escape.
    window->Session().Tabs().SetTopic("#orvex", "a \x02"
                                              "bold\x02 topic, see https://www.example.org/");
    window->Session().Tabs().Activate("#orvex");
    // The title is plain text, so the bold marks around "bold" have to be gone and the address
    // appears as it was typed.
    EXPECT_EQ(window->windowTitle(),
              "#orvex \u2014 a bold topic, see https://www.example.org/ \u00b7 Orvex");
    EXPECT_TRUE(Desktop().TopicLine()->isVisible());
    // The topic line shows rich text, where the same address becomes a link.
    EXPECT_TRUE(Desktop().TopicLine()->text().contains("href=\"https://www.example.org/\""));
    EXPECT_TRUE(Desktop().NickList()->isVisible());
    // The chat lies between the topic line and the input line, left of the nick list.
    const QRect chat = window->Tabs().CurrentTabView()->geometry();
    EXPECT_GE(chat.top(), Desktop().TopicLine()->geometry().bottom());
    EXPECT_LE(chat.bottom(), window->InputLine()->geometry().top());
    // The nick list's own geometry is relative to its parent, so its left edge is mapped into the
    // window before the two are compared.
    EXPECT_LE(chat.right(), Desktop().NickList()->mapTo(window.get(), QPoint(0, 0)).x());
    window->Session().Tabs().Open("bob");
    // A private talk has no members to list and no topic here, so the title becomes short again
    // and the list disappears.
    window->Session().Tabs().Activate("bob");
    EXPECT_EQ(window->windowTitle(), "bob \u00b7 Orvex");
    EXPECT_FALSE(Desktop().NickList()->isVisible());
}

TEST_F(DesktopWindowTest, DoubleClickOnANickOpensItsPrivateTab) {
    Build(DeviceKind::Desktop);
    window->Session().Tabs().Open("#orvex");
    window->Members().Add("bob", "#orvex");
    window->Members().Add("carol", "#orvex");
    // The members were added straight to the member list, without server traffic. Activating the
    // channel brings them into the view.
    window->Session().Tabs().Activate("#orvex");
    ASSERT_EQ(ShownNicks(), (QStringList{"bob", "carol"}));
    NickListView* list = Desktop().NickList();
    // Row 1 is carol. The rectangle is in the viewport's coordinates, which is why the events
    // below go to the viewport and not to the list.
    const QPoint at = list->visualItemRect(list->item(1)).center();
    // The order in which Qt reports a real double click: the second press arrives as
    // MouseButtonDblClick.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // On a release the button is named as the cause but is no longer among those held down,
        // hence NoButton as the state.
        QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &event);
    }
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "carol");
    EXPECT_TRUE(TabShows("carol", "carol"));

    // In the list the arrows move through the nicks, not through the history.
    window->Session().Tabs().Activate("#orvex");
    // With a line in the history, an Up that wrongly reached the input line would show there as
    // "typed before".
    window->Session().RecordLine("typed before");
    list->setFocus();
    list->setCurrentRow(1);
    Press(list, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(window->InputLine()->text(), "");
}

// A flood into a channel of tens of thousands: each batch refreshes, the
// list may lag behind a slow rebuild, but it ends with the last change, and
// another channel shown is shown at once.
TEST_F(DesktopWindowTest, ALongNickListEndsWithTheLastChangeOfAFlood) {
    Build(DeviceKind::Desktop);
    window->Session().Tabs().Open("#big");
    window->Session().Tabs().Open("#small");
    window->Members().Add("bob", "#small");
    window->Session().Tabs().Activate("#big");
    for (int batch = 0; batch < 4; ++batch) {
        for (int i = 0; i < 10000; ++i)
            window->Members().Add("n" + QByteArray::number(batch * 10000 + i), "#big");
        window->RefreshDesktop();
    }
    window->Members().Add("last", "#big");
    window->RefreshDesktop();
    // 4 times 10000 nicks and "last" make 40001. The count is waited for because a long list may
    // be rebuilt later than the refresh that asked for it.
    EXPECT_TRUE(ProcessEventsUntil([&] { return Desktop().NickList()->count() == 40001; }));
    // Added without a refresh, so only the switches of tab below can bring it into view.
    window->Members().Add("after", "#big");
    window->Session().Tabs().Activate("#small");
    // Read without running the event loop, so a rebuild of #big still due must not delay or
    // replace the list of #small.
    EXPECT_EQ(ShownNicks(), QStringList{"bob"});
    window->Session().Tabs().Activate("#big");
    // Again without waiting: the 40001 rows from before and "after".
    EXPECT_EQ(Desktop().NickList()->count(), 40002);
}

TEST_F(DesktopWindowTest, SizePlaceAndSplitterAreKeptForTheNextStart) {
    Build(DeviceKind::Desktop);
    const QSize first = window->size();
    EXPECT_GE(first.width(), 600) << "a desktop window, not a phone screen";
    window->Session().Tabs().Open("#a");
    window->Session().Tabs().Activate("#a");
    window->setGeometry(40, 30, 760, 520);
    // Lets the resize reach the layout, so that the splitter has its final width before its panes
    // are set.
    QCoreApplication::processEvents();
    Desktop().Splitter()->setSizes({500, 260});
    // The splitter fits the wanted sizes to the room it has, so the real ones are read back and
    // compared later in place of 500 and 260.
    const QList<int> sizes = Desktop().Splitter()->sizes();
    // What is to be kept must be stored by the time the first window is gone, since the second one
    // has no other source for it.
    window.reset();

    Build(DeviceKind::Desktop);
    // A channel is opened again because the nick list, the splitter's second pane, is hidden on
    // the System tab.
    window->Session().Tabs().Open("#a");
    window->Session().Tabs().Activate("#a");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(760, 520));
    EXPECT_EQ(Desktop().Splitter()->sizes(), sizes);
    EXPECT_EQ(window->Tabs().CurrentTabView()->width(), sizes[0]);
}

// The nick list follows what a real server says of a channel, with the
// prefixes of the names reply and of mode changes, by rank then by name.
TEST_F(DesktopWindowTest, NickListFollowsTheChannelOnARealServer) {
    NgircdServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log();
    StoredSettings stored;
    stored.port = server.port();
    Build(DeviceKind::Desktop, stored);
    window->RunCommand(CommandId::Connect);
    // Waits for the server's own text, so the join below is not typed before the connection
    // stands.
    ASSERT_TRUE(WaitForLine("System", "Orvex test server"));
    // The name is typed without its #, and the later commands show that #test was joined. As the
    // first one in, "me" becomes operator there.
    Type("/join test");
    ASSERT_TRUE(WaitForNicks({"@me"}));

    ScriptedPeer zed;
    ScriptedPeer alice;
    ASSERT_TRUE(zed.Register(server.port(), "Zed"));
    ASSERT_TRUE(alice.Register(server.port(), "alice"));
    zed.Send("JOIN #test");
    alice.Send("JOIN #test");
    // Within one rank case does not count: "alice" stands before "Zed", though a plain byte
    // comparison would put the capital first.
    EXPECT_TRUE(WaitForNicks({"@me", "alice", "Zed"}));
    Type("/op Zed");
    EXPECT_TRUE(WaitForNicks({"@me", "@Zed", "alice"}));
    zed.Send("MODE #test +v alice");
    EXPECT_TRUE(WaitForNicks({"@me", "@Zed", "+alice"}));
    // One command with two changes, each taking its own nick: Zed loses operator status and alice
    // gains it. Alice still has her voice from before, but only the highest rank is shown, so
    // "+alice" becomes "@alice" and moves to the front.
    zed.Send("MODE #test -o+o Zed alice");
    EXPECT_TRUE(WaitForNicks({"@alice", "@me", "Zed"}));
    // A change of nick has to keep the rank and sort the row again.
    alice.Send("NICK Alicia");
    EXPECT_TRUE(WaitForNicks({"@Alicia", "@me", "Zed"}));
    zed.Send("TOPIC #test :Release day");
    EXPECT_TRUE(ProcessEventsUntil(
        [&] { return window->windowTitle() == "#test \u2014 Release day \u00b7 Orvex"; }));

    // The operator's items act on the chosen nick; the input line keeps
    // what the user was typing.
    window->InputLine()->setText("half a line");
    // NickKick takes its target from the list's current row, so a nick has to be chosen first.
    ChooseNick("Zed");
    window->RunCommand(CommandId::NickKick);
    EXPECT_TRUE(WaitForNicks({"@Alicia", "@me"}));
    EXPECT_EQ(window->InputLine()->text(), "half a line");
    alice.Send("PART #test");
    EXPECT_TRUE(WaitForNicks({"@me"}));
    ASSERT_TRUE(zed.Register(server.port(), "Zed"));
    zed.Send("JOIN #test");
    EXPECT_TRUE(WaitForNicks({"@me", "Zed"}));
    // Unlike PART and KICK, QUIT names no channel, so the client itself has to find where Zed was
    // listed.
    zed.Send("QUIT :bye");
    EXPECT_TRUE(WaitForNicks({"@me"}));

    // Query opens a private tab; without operator status the operator's
    // items do nothing.
    ASSERT_TRUE(zed.Register(server.port(), "Zed"));
    zed.Send("JOIN #test");
    ASSERT_TRUE(WaitForNicks({"@me", "Zed"}));
    // Taking away the user's own rank leaves "me" and Zed equal, so only the names decide their
    // order.
    Type("/deop me");
    ASSERT_TRUE(WaitForNicks({"me", "Zed"}));
    ChooseNick("Zed");
    // Without the rank this must do nothing: Zed is still chosen for the query that follows and
    // still listed at the end.
    window->RunCommand(CommandId::NickKick);
    window->RunCommand(CommandId::NickQuery);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "Zed");
    window->Session().Tabs().Activate("#test");
    EXPECT_EQ(ShownNicks(), (QStringList{"me", "Zed"}));
}

} // namespace
} // namespace orvex::test
