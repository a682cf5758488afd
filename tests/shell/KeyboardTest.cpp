// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window worked with the keyboard alone, the keys going through
// Qt's shortcut map as a keyboard gives them.
#include "conversation/views/TabBar.h"
#include "irc/MemberList.h"
#include "platform/html/HtmlView.h"
#include "shell/DesktopFrame.h"
#include "shell/NickListView.h"
#include "tests/shell/WindowFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace orvex::test {
namespace {

// Each test builds a desktop window on #orvex with alice and bob as members and the focus in the
// input line, then sends keys and checks where the focus, the shown tab, the menu or the selection
// went. BuildWithChannel has to run first, since the accessors and Press need a window and a
// focused widget. Press asks for the focus widget anew at each call, so repeated F6 presses walk
// from widget to widget. MenuOfTheMenuKey goes past Press and sends the context menu event itself.
class KeyboardTest : public WindowFixture {
protected:
    void BuildWithChannel() {
        Build(DeviceKind::Desktop);
        window->activateWindow();
        TabList& tabs = window->Session().Tabs();
        tabs.Open("#orvex");
        window->Members().Add("alice", "#orvex");
        window->Members().Add("bob", "#orvex");
        tabs.Activate("#orvex");
        window->Desktop()->Refresh();
        QCoreApplication::processEvents();
        // Focus comes last, once the tab is shown and events have run, so that the first F6 of a
        // test starts from the input line and lands on the strip.
        window->InputLine()->setFocus();
    }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The texts of the menu the Menu key opens, read before it is closed.
    // The platform turns that key into a context menu event of the focused
    // widget, the keyboard its reason.
    static QStringList MenuOfTheMenuKey() {
        QStringList items;
        // Queued before the event is sent: the list is filled only if this runs while sendEvent is
        // still busy, inside the menu's own event loop.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // With no menu open the list stays empty, which the callers' checks reject.
            if (menu == nullptr)
                return;
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->isVisible())
                    items << action->text();
            }
            menu->close();
        });
        QWidget* focused = QApplication::focusWidget();
        // A key has no mouse position, so the focused widget's top left corner stands in for it.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(),
                                  focused->mapToGlobal(QPoint()));
        QApplication::sendEvent(focused, &menuKey);
        return items;
    }

    TabBar* Strip() const { return window->Tabs().strip; }
    HtmlView* Chat() const { return window->Tabs().CurrentTabView(); }
    NickListView* Nicks() const { return window->Desktop()->NickList(); }
};

TEST_F(KeyboardTest, F6GoesRoundTheStripTheChatTheNickListAndTheInputLine) {
    ASSERT_NO_FATAL_FAILURE(BuildWithChannel());
    ASSERT_TRUE(Nicks()->isVisible());
    // From the input line the fourth press closes the circle and is back where it began, so
    // Shift+F6 then steps back to the nick list.
    const std::vector<QWidget*> order{Strip(), Chat(), Nicks(), window->InputLine()};
    for (QWidget* next : order) {
        Press(Qt::Key_F6);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Nicks());
}

TEST_F(KeyboardTest, TheStripShowsTabsByTheArrowsAndOpensItsMenuByTheMenuKey) {
    ASSERT_NO_FATAL_FAILURE(BuildWithChannel());
    Press(Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), Strip());
    Press(Qt::Key_Left);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "System");
    Press(Qt::Key_Right);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "#orvex");
    EXPECT_EQ(MenuOfTheMenuKey(),
              (QStringList{"&Close Current Tab", "C&lear Current Tab", "&Part"}));
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "#orvex") << "the menu is the shown tab's";
}

TEST_F(KeyboardTest, TheMenuKeyOpensTheMenuOfTheChosenNick) {
    ASSERT_NO_FATAL_FAILURE(BuildWithChannel());
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), Nicks());
    // Rows count from 0: alice is in row 0 and bob in row 1.
    Nicks()->setCurrentRow(1);
    const QStringList items = MenuOfTheMenuKey();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.front(), "&Query");
    EXPECT_EQ(Nicks()->ChosenNick(), "bob");
}

TEST_F(KeyboardTest, TabReachesALinkInTheChatAndEnterFollowsIt) {
    ASSERT_NO_FATAL_FAILURE(BuildWithChannel());
    window->Session().Tabs().AppendLine(
        "#orvex", "<span>see <a href=\"https://example.org/x\">example.org/x</a></span><br>");
    QCoreApplication::processEvents();
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), Chat());
    // The spy must be listening before Return is pressed, or the signal would go uncounted.
    QSignalSpy followed(Chat(), &HtmlView::linkActivated);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Chat()->textCursor().selectedText(), "example.org/x");
    EXPECT_EQ(QApplication::focusWidget(), Chat()) << "Tab stays in the chat, among its links";
    Press(Qt::Key_Return);
    ASSERT_EQ(followed.count(), 1);
    EXPECT_EQ(followed.front().front().toUrl(), QUrl("https://example.org/x"));
}

} // namespace
} // namespace orvex::test
