// SPDX-License-Identifier: GPL-3.0-or-later
// The Mobile layout at a phone's size (the suite runs at scale 2): touch-sized
// controls inside the window, the list and chat pages and the way back, the
// switch from and to the desktop layout by width, the on-screen keyboard's
// room and hints, nick suggestions; and how the device kind is chosen.
#include "conversation/ChatLineFormat.h"
#include "irc/MemberList.h"
#include "platform/html/HtmlView.h"
#include "platform/shell/DeviceKind.h"
#include "shell/DesktopFrame.h"
#include "shell/MobileFrame.h"
#include "shell/NickListView.h"
#include "shell/SuggestionStrip.h"
#include "tests/shell/WindowFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolButton>

namespace orvex::test {
namespace {

// The tests put the window at a phone's size, or drag a desktop one across the widths, then act
// through the tab list and synthetic taps and keys and read back pages, geometry and text. No
// server is involved: lines and members go straight into the session. BuildPhone, or Build for the
// desktop kind, has to run before any helper, as they all reach through the window. System is tab
// 0 and #orvex the next one opened, which is why OpenChat(1) leads to the channel.
class MobileWindowTest : public WindowFixture {
protected:
    MobileFrame& Mobile() { return *window->Mobile(); }

    // The size is applied and its events run before any tab exists, so the checks see a settled
    // layout. Bob and bobby share a beginning, which gives the suggestions two matches, while
    // carol stays out of them. The refresh at the end carries the tab, topic and members into the
    // frames.
    void BuildPhone(QSize size) {
        Build(DeviceKind::Mobile);
        window->resize(size);
        QCoreApplication::processEvents();
        window->Session().Tabs().Open("#orvex");
        window->Session().Tabs().SetTopic("#orvex", "phones and desktops");
        for (const char* nick : {"bob", "bobby", "carol"})
            window->Members().Add(nick, "#orvex");
        window->RefreshDesktop();
    }

    void Say(const QString& tab, const QString& text, int times = 1) {
        for (int i = 0; i < times; ++i)
            window->Session().Tabs().AppendLine(tab, FormatInfoLine(text));
    }

    // A row's text has the tab's name on its first line and the last message below it, so only the
    // part before the first line break is compared. It is matched by its end because a mark may
    // stand in front: "● bob" is still found for "bob". The first match wins, and -1 means there
    // is no such row.
    int RowOf(const QString& tab) {
        QListWidget* rows = Mobile().TabRows();
        for (int row = 0; row < rows->count(); ++row)
            if (rows->item(row)->text().section(u'\n', 0, 0).endsWith(tab))
                return row;
        return -1;
    }

    // Item views take mouse events on their viewport, and visualItemRect is in viewport
    // coordinates too, so both events go there, at the middle of the row. The release names the
    // left button as its cause but reports no button as still held, as Qt does for a real one.
    void Tap(QListWidget* list, int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &event);
        }
    }

    // The key goes to the input line whatever has the focus, so Escape can be sent from the
    // members page as well.
    void Press(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window->InputLine(), &press);
    }

    // Every control a finger may use that is on the screen now, by name,
    // that is smaller than a touch target or reaches out of the window.
    QStringList UntouchableControls() {
        QStringList faults;
        const QRect inside = window->rect();
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // Scroll areas count as controls, so the lists and the chat view are measured
            // themselves, and a visible scroll bar is caught as a slider.
            const bool control =
                qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                qobject_cast<QAbstractScrollArea*>(widget) || qobject_cast<QComboBox*>(widget) ||
                qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QMenuBar*>(widget);
            // Hidden controls belong to other pages or the other layout, and a widget that is a
            // window of its own has no place inside this one.
            if (!control || !widget->isVisible() || widget->isWindow())
                continue;
            // Nested widgets have positions relative to their parents; mapping to the window makes
            // them comparable with its rectangle.
            const QRect at(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
            const QString name = QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                                 widget->objectName() + u' ' +
                                 QStringLiteral("%1x%2").arg(at.width()).arg(at.height());
            // Each side is checked by itself: 44x44 passes, 200x43 is a fault, and so is a large
            // control that sticks out by one pixel.
            if (at.width() < 44 || at.height() < 44 || !inside.contains(at))
                faults << name;
        }
        return faults;
    }
};

TEST(DeviceChoiceTest, TheVariableThenAPhoneShellThenTheWidthDecide) {
    struct Case {
        QMap<QString, QString> environment;
        DeviceKind kind;
        bool followsWidth;
    };
    // The variable comes first: "Desktop" under Phosh:GNOME still gives Desktop, with the width no
    // longer followed. Its value is taken in either case, "mobile" or "Desktop". Without it a
    // phone shell gives Mobile, and KDE counts as one only with a further sign, so PLASMA_PLATFORM
    // "desktop" leaves the default: Desktop, following the width.
    const Case cases[] = {
        {{}, DeviceKind::Desktop, true},
        {{{"ORVEX_PLATFORM", "mobile"}}, DeviceKind::Mobile, false},
        {{{"ORVEX_PLATFORM", "Desktop"}, {"XDG_CURRENT_DESKTOP", "Phosh:GNOME"}},
         DeviceKind::Desktop,
         false},
        {{{"ORVEX_PLATFORM", "Smartphone"}}, DeviceKind::Smartphone, false},
        {{{"XDG_CURRENT_DESKTOP", "Phosh:GNOME"}}, DeviceKind::Mobile, false},
        {{{"XDG_CURRENT_DESKTOP", "GNOME"}}, DeviceKind::Desktop, true},
        {{{"XDG_CURRENT_DESKTOP", "KDE"}, {"PLASMA_PLATFORM", "phone:handset"}},
         DeviceKind::Mobile,
         false},
        {{{"XDG_CURRENT_DESKTOP", "KDE"}, {"QT_QUICK_CONTROLS_MOBILE", "true"}},
         DeviceKind::Mobile,
         false},
        {{{"XDG_CURRENT_DESKTOP", "KDE"}, {"PLASMA_PLATFORM", "desktop"}},
         DeviceKind::Desktop,
         true},
    };
    for (const Case& each : cases) {
        // A variable a case doesn't list reads as an empty string, so the environment of the
        // machine running the test plays no part.
        const DeviceChoice choice = ChooseDeviceKind(
            [&](const char* name) { return each.environment.value(QString::fromLatin1(name)); });
        EXPECT_EQ(choice.kind, each.kind)
            << QStringList(each.environment.keys()).join(',').toStdString();
        EXPECT_EQ(choice.followsWidth, each.followsWidth);
    }
    EXPECT_FALSE(IsHandheld(DeviceKind::Mobile));
}

TEST_F(MobileWindowTest, EveryControlIsTouchSizedAndInsideTheWindowOnEachPage) {
    // Upright and on its side, as the low window leaves the controls far less height.
    for (const QSize size : {QSize(360, 720), QSize(720, 360)}) {
        BuildPhone(size);
        ASSERT_EQ(Mobile().ShownPage(), MobileFrame::Page::List);
        EXPECT_FALSE(window->Desktop()->MenuBar()->isVisible());
        EXPECT_EQ(UntouchableControls(), QStringList()) << "list " << size.width();
        // Rows are items, not widgets, so UntouchableControls can't see them and their height is
        // checked here.
        for (int row = 0; row < Mobile().TabRows()->count(); ++row)
            EXPECT_GE(Mobile().TabRows()->visualItemRect(Mobile().TabRows()->item(row)).height(),
                      48);
        Mobile().OpenChat(1);
        // One letter is enough to match bob and bobby, which brings up the suggestion strip so
        // that its buttons are measured too.
        window->InputLine()->setText("b");
        ASSERT_TRUE(Mobile().Suggestions()->isVisible());
        EXPECT_EQ(UntouchableControls(), QStringList()) << "chat " << size.width();
        Mobile().MembersButton()->click();
        ASSERT_EQ(Mobile().ShownPage(), MobileFrame::Page::Members);
        EXPECT_EQ(Mobile().Members()->count(), 3);
        EXPECT_EQ(UntouchableControls(), QStringList()) << "members " << size.width();
        // The window of this size goes before the next round builds its own.
        window.reset();
    }
}

TEST_F(MobileWindowTest, TheListShowsEachTabWithItsLastLineAndMarksAndLeadsToItsChat) {
    BuildPhone(QSize(360, 720));
    TabList& tabs = window->Session().Tabs();
    tabs.Open("bob");
    // With System current, the lines below go to tabs that aren't shown, which is what the bold
    // row and the mark are about.
    tabs.SwitchTo(0);
    tabs.BeginBatch();
    Say("#orvex", "first");
    Say("#orvex", "the last line");
    Say("bob", "me: are you there?");
    tabs.EndBatch();
    tabs.MarkHighlighted("bob");
    window->RefreshDesktop();
    QListWidget* rows = Mobile().TabRows();
    ASSERT_EQ(rows->count(), 3);
    EXPECT_TRUE(rows->item(0)->text().startsWith("System\n"));
    const int channel = RowOf("#orvex");
    ASSERT_EQ(channel, 1);
    EXPECT_TRUE(rows->item(channel)->text().endsWith("the last line"));
    EXPECT_TRUE(rows->item(channel)->font().bold());
    EXPECT_TRUE(rows->item(RowOf("bob"))->text().startsWith(QStringLiteral("\u25cf bob")));

    Tap(rows, channel);
    EXPECT_EQ(Mobile().ShownPage(), MobileFrame::Page::Chat);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "#orvex");
    EXPECT_EQ(Mobile().Title()->text(), "#orvex");
    EXPECT_EQ(Mobile().Topic()->text(), "phones and desktops");
    EXPECT_TRUE(window->Tabs().CurrentTabView()->isVisible());
    // The desktop's hidden parts, sized only when a picture is taken, move no view.
    window->grab();
    EXPECT_EQ(window->Tabs().CurrentTabView()->geometry(), Mobile().ViewArea());
    EXPECT_TRUE(window->InputLine()->isVisible());
    EXPECT_FALSE(rows->isVisible());

    // Back: the button, Escape and the back gesture's key, each to the list.
    Mobile().BackButton()->click();
    EXPECT_EQ(Mobile().ShownPage(), MobileFrame::Page::List);
    EXPECT_TRUE(rows->isVisible());
    EXPECT_FALSE(window->InputLine()->isVisible());
    // Each round ends on the list, so the next one can tap a row again.
    for (Qt::Key back : {Qt::Key_Escape, Qt::Key_Back}) {
        Tap(rows, RowOf("bob"));
        ASSERT_EQ(Mobile().ShownPage(), MobileFrame::Page::Chat);
        EXPECT_FALSE(Mobile().MembersButton()->isVisible()); // a private talk has none
        Press(back);
        EXPECT_EQ(Mobile().ShownPage(), MobileFrame::Page::List) << back;
    }
    // From the members, back goes to the chat first.
    Tap(rows, channel);
    Mobile().MembersButton()->click();
    Press(Qt::Key_Escape);
    EXPECT_EQ(Mobile().ShownPage(), MobileFrame::Page::Chat);
}

TEST_F(MobileWindowTest, ADesktopWindowSwitchesLayoutAcrossTheWidthAndKeepsWhatIsTyped) {
    Build(DeviceKind::Desktop);
    // This turns on the switch by width; without it a desktop window keeps its layout at any size.
    window->FollowWidth();
    window->Session().Tabs().Open("#orvex");
    window->Session().Tabs().Activate("#orvex");
    // Enough lines to make the chat scroll. With a short chat the scroll bar's value and maximum
    // would both be 0 and the check for the end would prove nothing.
    Say("#orvex", "a line", 200);
    window->resize(1000, 700);
    QCoreApplication::processEvents();
    window->InputLine()->setText("half typed");
    // Position 4 is inside the text. Had a switch set the text again, the cursor would have moved
    // to its end, 10.
    window->InputLine()->setCursorPosition(4);
    ASSERT_FALSE(window->MobileShown());
    // The same view must serve both layouts, so its pointer is kept and compared after each step.
    HtmlView* view = window->Tabs().CurrentTabView();
    view->ScrollToEnd();
    struct Step {
        int width;
        bool mobile;
    };
    // Below 600 the Mobile layout; back to the desktop only past 640.
    for (const Step step : {Step{599, true}, Step{620, true}, Step{639, true}, Step{640, false},
                            Step{610, false}, Step{500, true}, Step{1000, false}}) {
        window->resize(step.width, 700);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->MobileShown(), step.mobile) << step.width;
        EXPECT_EQ(window->Desktop()->MenuBar()->isVisible(), !step.mobile) << step.width;
        EXPECT_EQ(window->InputLine()->text(), "half typed");
        EXPECT_EQ(window->InputLine()->cursorPosition(), 4);
        EXPECT_EQ(window->Session().Tabs().Count(), 2u);
        EXPECT_EQ(window->Tabs().CurrentTabView(), view);
        EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
        // What waits of the hidden layout's sizes (a picture sends it) moves nothing.
        window->grab();
        if (step.mobile) {
            // The chat it showed is the page it shows.
            EXPECT_EQ(Mobile().ShownPage(), MobileFrame::Page::Chat);
            EXPECT_TRUE(view->isVisible());
            EXPECT_EQ(view->geometry(), Mobile().ViewArea()) << step.width;
        }
    }
}

TEST_F(MobileWindowTest, TheDesktopKindWithoutFollowingTheWidthStaysDesktop) {
    Build(DeviceKind::Desktop);
    // 400 is well below the limit of 600, so only the missing FollowWidth keeps the desktop
    // layout.
    window->resize(400, 700);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->MobileShown());
    EXPECT_TRUE(window->Desktop()->MenuBar()->isVisible());
}

// The keyboard takes 300 pixels of the window: the input line and the last
// line of the chat stay in view.
TEST_F(MobileWindowTest, TheKeyboardNeverHidesTheInputLineOrTheLastLine) {
    BuildPhone(QSize(360, 720));
    Mobile().OpenChat(1);
    Say("#orvex", "a line", 150);
    Say("#orvex", "the very last");
    QCoreApplication::processEvents();
    // 720 less the keyboard's 300 leaves 420.
    window->resize(360, 420);
    HtmlView* view = window->Tabs().CurrentTabView();
    // The chat follows the new size through events, so the test waits until the cursor at the
    // document's end lies within the viewport.
    ASSERT_TRUE(ProcessEventsUntil([&] {
        QTextCursor end(view->document());
        end.movePosition(QTextCursor::End);
        return view->viewport()->rect().contains(view->cursorRect(end));
    }));
    const QRect input(window->InputLine()->mapTo(window.get(), QPoint(0, 0)),
                      window->InputLine()->size());
    EXPECT_TRUE(window->rect().contains(input));
    EXPECT_TRUE(window->InputLine()->isVisible());
    EXPECT_LE(view->geometry().bottom(), input.top());
}

TEST_F(MobileWindowTest, HintsFollowTheLineAndATappedSuggestionCompletesTheNick) {
    BuildPhone(QSize(360, 720));
    Mobile().OpenChat(1);
    QLineEdit* input = window->InputLine();
    // Ordinary talk keeps the keyboard's usual help, while a command must not be capitalised or
    // corrected.
    input->setText("Hello there");
    EXPECT_EQ(input->inputMethodHints(), Qt::ImhNone);
    input->setText("/join #phones");
    EXPECT_EQ(input->inputMethodHints(), Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    input->setText("");
    EXPECT_FALSE(Mobile().Suggestions()->isVisible());
    // "bo" begins bob and bobby but not carol.
    input->setText("bo");
    EXPECT_EQ(Mobile().Suggestions()->Offered(), (QStringList{"bob", "bobby"}));
    // The search also returns hidden buttons, so the one to click must be visible as well as carry
    // the text.
    const QList<QPushButton*> buttons = Mobile().Suggestions()->findChildren<QPushButton*>();
    const auto bobby = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* button) {
        return button->isVisible() && button->text() == "bobby";
    });
    ASSERT_NE(bobby, buttons.end());
    (*bobby)->click();
    EXPECT_EQ(input->text(), "bobby: ");
    EXPECT_FALSE(Mobile().Suggestions()->isVisible());
}

// A long press chooses what Copy takes: the link it was on, or the line.
TEST_F(MobileWindowTest, ALongPressSelectsTheLinkOrTheLineItWasOn) {
    BuildPhone(QSize(360, 720));
    Mobile().OpenChat(1);
    TabList& tabs = window->Session().Tabs();
    tabs.AppendLine("#orvex", FormatMessageLine("alice", "notes at https://www.example.org/n ok"));
    tabs.AppendLine("#orvex", FormatMessageLine("bob", "a plain line"));
    HtmlView* view = window->Tabs().CurrentTabView();
    QCoreApplication::processEvents();
    // Gives the global position of a point inside the first match, two characters after its start,
    // so that the press falls within the word and not on its edge.
    const auto pointAt = [&](const QString& text) {
        const QTextCursor found = view->document()->find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor inside(view->document());
        inside.setPosition(found.selectionStart() + 2);
        return view->viewport()->mapToGlobal(view->cursorRect(inside).center());
    };
    // The press falls on "example" in the middle of the address, yet the whole link is selected.
    ASSERT_TRUE(MobileFrame::SelectUnderPress(*view, pointAt("example")));
    EXPECT_EQ(view->textCursor().selectedText(), "https://www.example.org/n");
    ASSERT_TRUE(MobileFrame::SelectUnderPress(*view, pointAt("plain")));
    EXPECT_TRUE(view->textCursor().selectedText().endsWith("<bob> a plain line"))
        << view->textCursor().selectedText().toStdString();
    // Below the last line there is nothing to choose.
    EXPECT_FALSE(MobileFrame::SelectUnderPress(
        *view,
        view->viewport()->mapToGlobal(view->viewport()->rect().bottomLeft() - QPoint(-5, 5))));
}

TEST_F(MobileWindowTest, SendSendsTheLineAsEnterDoes) {
    BuildPhone(QSize(360, 720));
    Mobile().OpenChat(1);
    // The emptied line afterwards shows that the button submitted it.
    window->InputLine()->setText("/me waves");
    Mobile().SendButton()->click();
    EXPECT_EQ(window->InputLine()->text(), "");
}

} // namespace
} // namespace orvex::test
