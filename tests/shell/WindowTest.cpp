// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on its own: creation, layout, menus and commands.
#include "conversation/ChatLineFormat.h"
#include "conversation/views/TabBar.h"
#include "irc/IrcConnection.h"
#include "irc/MemberList.h"
#include "platform/shell/CommandChannel.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/shell/SoftKeyBar.h"
#include "resources/Version.h"
#include "settings/dialogs/AboutDialog.h"
#include "settings/dialogs/HandheldDialog.h"
#include "settings/dialogs/TrafficCounterDialog.h"
#include "settings/dialogs/UsersListDialog.h"
#include "settings/preferences/PreferencesForm.h"
#include "shell/HelpFile.h"
#include "tests/shell/StandInServerFixture.h"
#include "tests/support/DarkPalette.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <gmock/gmock.h>

namespace orvex::test {
namespace {

using WindowTest = StandInServerFixture;

TEST_F(WindowTest, CreationLeavesSystemShownWithTheWelcomeAndTenEmptyHistoryEntries) {
    Build();
    EXPECT_EQ(window->windowTitle(), "Orvex");
    ASSERT_EQ(window->Session().Tabs().Count(), 1u);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "System");
    EXPECT_EQ(TextOf("System").trimmed(), "Welcome to Orvex!");
    EXPECT_EQ(window->Session().RecentLines(), QStringList(10, QString()));
    for (CommandId command :
         {CommandId::LastMessage0, CommandId::LastMessage4, CommandId::LastMessage9}) {
        const QAction* item = SoftKeyBar::Of(window.get())->FindAction(command);
        ASSERT_NE(item, nullptr) << static_cast<int>(command);
        EXPECT_EQ(item->text(), "<empty>") << static_cast<int>(command);
    }
    EXPECT_EQ(window->InputLine()->font().family(), "Verdana");
    EXPECT_EQ(window->InputLine()->font().pixelSize(), 12);
    // The totals were read, and written back as they were missing.
    window.reset();
    RegistryKey key;
    EXPECT_EQ(key.ReadNumber(QStringLiteral("send"), 77), 0u);
    EXPECT_EQ(key.ReadNumber(QStringLiteral("recv"), 77), 0u);
}

// The colours are fixed into each line as it is added: a new theme writes
// the lines already shown again, in colours that read on the new page.
TEST_F(WindowTest, ANewPaletteRecoloursTheLinesAlreadyShown) {
    Build();
    window->Session().Tabs().AppendLine("System", FormatSysLine("an old line"));
    const QString shown = TextOf("System");
    HtmlView* view = window->Tabs().PaneAt(0).view.window;
    const auto colourOf = [&](const QString& text) {
        QTextCursor cursor(view->document());
        cursor.setPosition(static_cast<int>(view->document()->toPlainText().indexOf(text)) + 1);
        return cursor.charFormat().foreground().color();
    };
    const QColor base = DarkPalette().color(QPalette::Base);
    ASSERT_LT(Contrast(colourOf("an old line"), base), 4.5) << "the light style's red";

    window->setPalette(DarkPalette());
    ASSERT_TRUE(ProcessEventsUntil([&] { return view->palette().color(QPalette::Base) == base; }));
    EXPECT_EQ(TextOf("System"), shown) << "the same lines, in order";
    for (const QString& text : {u"Welcome to Orvex!"_qs, u"an old line"_qs})
        EXPECT_GE(Contrast(colourOf(text), base), 4.5) << text.toStdString();
    const QImage image = view->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 20, image.height() - 5), base) << "dark page";

    window->Session().Tabs().AppendLine("System", FormatSysLine("a new line"));
    EXPECT_GE(Contrast(colourOf("a new line"), base), 4.5);
}

struct LayoutCase {
    const char* description;
    DeviceKind kind;
    int inputHeight;
};

// The first layout too puts the input line right above the soft keys: the
// soft-key bar keeps its own strip, so no band is left free under the line.
TEST_F(WindowTest, BothLayoutsPlaceStripViewAndInputLine) {
    const LayoutCase cases[] = {
        {"Smartphone", DeviceKind::Smartphone, 20},
        {"Pocket PC", DeviceKind::PocketPC, 24},
    };
    for (const LayoutCase& row : cases) {
        SCOPED_TRACE(row.description);
        Build(row.kind);
        const auto expectLayout = [&](int clientH) {
            EXPECT_EQ(window->Metrics().clientSize.height(), clientH);
            EXPECT_EQ(window->InputLine()->geometry(),
                      QRect(0, clientH - row.inputHeight, 240, row.inputHeight));
            EXPECT_EQ(window->Tabs().strip->geometry(), QRect(0, 0, 240, 19));
            EXPECT_EQ(window->Tabs().CurrentTabView()->geometry(),
                      QRect(0, 19, 240, clientH - row.inputHeight - 19));
        };
        const int contentHeight = window->contentsRect().height();
        ASSERT_LT(contentHeight, 320) << "the soft keys take the bottom";
        expectLayout(contentHeight);
        // Later notifications use the height as given, and new tabs follow.
        window->resize(240, 400);
        window->Session().Tabs().Open("#later");
        window->Session().Tabs().Activate("#later");
        expectLayout(window->contentsRect().height());
        window.reset();
    }
}

TEST_F(WindowTest, LastMessagesPutsTheChosenHistoryEntryIntoTheInputLine) {
    Build();
    for (int i = 0; i < 10; ++i)
        window->Session().RecordLine(QStringLiteral("line %1").arg(i));
    const std::pair<CommandId, const char*> cases[] = {
        {CommandId::LastMessage0, "line 9"}, {CommandId::LastMessage1, "line 8"},
        {CommandId::LastMessage4, "line 5"}, {CommandId::LastMessage5, "line 4"},
        {CommandId::LastMessage8, "line 1"}, {CommandId::LastMessage9, "line 0"},
    };
    for (const auto& [command, expected] : cases) {
        window->RunCommand(command);
        EXPECT_EQ(window->InputLine()->text(), expected) << static_cast<int>(command);
    }
}

TEST_F(WindowTest, ArrowsMoveTheCaretWithTextAndSwitchTabsWithout) {
    Build();
    window->Session().Tabs().Open("#a");
    window->Session().Tabs().SwitchTo(0);
    window->RunCommand(CommandId::Left);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "System") << "no wrap to the last tab";
    window->RunCommand(CommandId::Right);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "#a");

    window->InputLine()->setText("abc");
    window->InputLine()->setFocus();
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(window->InputLine(), &left);
    EXPECT_EQ(window->InputLine()->cursorPosition(), 2);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "#a");
}

TEST_F(WindowTest, AltDigitsShowTabsByNumberAndCtrlPageKeysStepThroughThem) {
    Build();
    for (int i = 1; i < 10; ++i)
        window->Session().Tabs().Open(QString("#t%1").arg(i));
    window->Session().Tabs().SwitchTo(0);
    window->InputLine()->setText("abc");
    window->InputLine()->setFocus();
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(window->InputLine(), &event);
        return window->Session().Tabs().CurrentName().toStdString();
    };
    EXPECT_EQ(press(Qt::Key_3, Qt::AltModifier), "#t2");
    EXPECT_EQ(press(Qt::Key_0, Qt::AltModifier), "#t9") << "Alt+0 is the tenth";
    EXPECT_EQ(press(Qt::Key_1, Qt::AltModifier), "System");
    EXPECT_EQ(press(Qt::Key_PageDown, Qt::ControlModifier), "#t1");
    EXPECT_EQ(press(Qt::Key_PageDown, Qt::ControlModifier), "#t2");
    EXPECT_EQ(press(Qt::Key_PageUp, Qt::ControlModifier), "#t1");
    EXPECT_EQ(press(Qt::Key_PageUp, Qt::ControlModifier | Qt::KeypadModifier), "System");
    EXPECT_EQ(press(Qt::Key_3, Qt::ControlModifier | Qt::AltModifier), "System")
        << "other modifiers are not the tab keys";
    EXPECT_EQ(window->InputLine()->text(), "abc") << "the keys type nothing";

    window->Session().Tabs().Close("#t9");
    EXPECT_EQ(press(Qt::Key_0, Qt::AltModifier), "System") << "no tenth tab: nothing moves";

    window->Session().Tabs().Open("bob");
    window->Session().Tabs().Activate("bob");
    window->InputLine()->setText("b");
    press(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(window->InputLine()->text(), "bob: ") << "Tab completes the nick";
    EXPECT_EQ(QApplication::focusWidget(), window->InputLine()) << "and keeps the focus";
}

// Keys reach the window's commands wherever the focus is in it.
TEST_F(WindowTest, SmartphoneBackKeyDeletesACharacterAndEnterSubmits) {
    Build(DeviceKind::Smartphone);
    window->Session().Tabs().Open("#a");
    window->Session().Tabs().Activate("#a");
    window->InputLine()->setText("hello");
    window->InputLine()->setFocus();
    const auto press = [&](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window->InputLine(), &event);
    };
    press(Qt::Key_Escape);
    EXPECT_EQ(window->InputLine()->text(), "hell");
    press(Qt::Key_Return);
    EXPECT_EQ(window->Session().RecentLines().last(), "hell");
    EXPECT_TRUE(window->InputLine()->text().isEmpty());
    EXPECT_FALSE(window->IsDestroyed()) << "Escape closes nothing";

    // The keypad's Enter carries the keypad flag and submits as well.
    window->InputLine()->setText("again");
    QKeyEvent keypadEnter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(window->InputLine(), &keypadEnter);
    EXPECT_EQ(window->Session().RecentLines().last(), "again");
}

TEST_F(WindowTest, CloseCurrentTabWhileDisconnectedClosesAnyTabButSystem) {
    Build();
    window->RunCommand(CommandId::CloseCurrentTab);
    EXPECT_EQ(window->Session().Tabs().Count(), 1u) << "System stays";
    for (const char* name : {"#chan", "bob"}) {
        window->Session().Tabs().Open(name);
        window->Session().Tabs().Activate(name);
        window->RunCommand(CommandId::CloseCurrentTab);
        EXPECT_LT(window->Session().Tabs().Find(name), 0) << name;
        EXPECT_EQ(window->Session().Tabs().CurrentName(), "System") << name;
    }
}

TEST_F(WindowTest, CloseCurrentTabWhileConnectedPartsChannelsAndClosesTheRest) {
    ASSERT_NO_FATAL_FAILURE(BuildConnected());
    for (const char* name : {"#chan", "&local", "#kicked", "bob"}) {
        window->Session().Tabs().Open(name);
    }
    window->Session().Tabs().MarkKicked("#kicked", true);

    // "&" is a channel type of every server that names none.
    for (const char* channel : {"#chan", "&local"}) {
        window->Session().Tabs().Activate(channel);
        window->RunCommand(CommandId::CloseCurrentTab);
        EXPECT_TRUE(server.WaitForLine(std::string("PART ") + channel));
        EXPECT_GE(window->Session().Tabs().Find(channel), 0) << "stays until the server's PART";
    }

    for (const char* name : {"#kicked", "bob"}) {
        window->Session().Tabs().Activate(name);
        window->RunCommand(CommandId::CloseCurrentTab);
        EXPECT_LT(window->Session().Tabs().Find(name), 0) << name;
        EXPECT_EQ(window->Session().Tabs().CurrentName(), "System") << name;
    }
    const std::optional<std::vector<std::string>> later = LinesBeforePong(server);
    ASSERT_TRUE(later);
    EXPECT_THAT(*later, testing::Not(testing::Contains(testing::StartsWith("PART"))))
        << "no PART for a kicked channel or a private talk";
}

TEST_F(WindowTest, DisconnectWhileIdleStillSaysSo) {
    Build();
    window->RunCommand(CommandId::Disconnect);
    EXPECT_TRUE(TabShows("System", "* You are now disconnected from server"));
}

TEST_F(WindowTest, TheServerMenuFollowsEveryChangeOfTheConnectionWithoutASwitchOfTabs) {
    RefusingPort refusing;
    StoredSettings stored;
    stored.port = refusing.port();
    Build(DeviceKind::PocketPC, stored);
    const SoftKeyBar* bar = SoftKeyBar::Of(window.get());
    const auto menuSays = [&](bool connectEnabled) {
        return bar->FindAction(CommandId::Connect)->isEnabled() == connectEnabled &&
               bar->FindAction(CommandId::Disconnect)->isEnabled() == !connectEnabled;
    };
    ASSERT_TRUE(menuSays(true));

    window->RunCommand(CommandId::Connect);
    EXPECT_TRUE(menuSays(false)) << "while the attempt runs";
    ASSERT_TRUE(ProcessEventsUntil([&] { return window->Controller().IsTimerActive(TimerId::Reconnect); }));
    EXPECT_TRUE(menuSays(true)) << "after the failed attempt";

    window->Controller().RunTimer(TimerId::Reconnect);
    EXPECT_TRUE(menuSays(false)) << "while the automatic retry runs";
    ASSERT_TRUE(ProcessEventsUntil([&] { return !window->Session().IsConnecting(); }));
    EXPECT_TRUE(menuSays(true)) << "after the retry failed";
}

TEST_F(WindowTest, NoticesGoToTheDesktopOnlyWhileInactiveAndBringTheirTabBack) {
    Build();
    window->Session().Tabs().Open("bob");
    window->Session().Tabs().SwitchTo(0);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !window->isActiveWindow(); }));
    window->Controller().NotifyUser("bob", "bob: psst", NotifyKind::Line);
    EXPECT_EQ(notices.shown, QStringList{"bob|bob: psst|bob"});

    ASSERT_TRUE(notices.activate);
    notices.activate("bob");
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "bob");
    ASSERT_TRUE(ProcessEventsUntil([&] { return window->isActiveWindow(); }));
    window->Controller().NotifyUser("bob", "bob: again", NotifyKind::Line);
    EXPECT_EQ(notices.shown.size(), 1) << "the user is looking";

    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !window->isActiveWindow(); }));
    window->Settings().Notify = 0;
    window->Controller().NotifyUser("bob", "bob: off", NotifyKind::Line);
    EXPECT_EQ(notices.shown.size(), 1) << "turned off";
    notices.activate("gone");
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "bob") << "a closed tab's notice only raises";
}

// 300 private senders and 1000 highlights: each new talk has its first line
// on the desktop, everything else waits for the limit (one a tab in 30 s,
// four a minute) and comes as one summary a tab, which brings its tab back.
TEST_F(WindowTest, AStormOfMessagesGivesFewNoticesAndASummaryPerTab) {
    ASSERT_NO_FATAL_FAILURE(BuildConnected());
    NotificationLimit::Clock::time_point now{};
    window->Session().Notices().SetClock([&now] { return now; });
    window->Session().Tabs().Open("#chan");
    window->Session().Tabs().SwitchTo(0);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !window->isActiveWindow(); }));

    for (int i = 0; i < 300; ++i)
        server.SendLine(":u" + std::to_string(i) + "!u@h PRIVMSG me :hello " + std::to_string(i));
    for (int i = 0; i < 1000; ++i)
        server.SendLine(":hl!h@h PRIVMSG #chan :me: look " + std::to_string(i));
    ASSERT_TRUE(WaitForLine("#chan", "me: look 999"));
    QStringList firsts;
    for (int i = 0; i < 8; ++i)
        firsts << QString("u%1|u%1: hello %1|u%1").arg(i);
    EXPECT_EQ(notices.shown, firsts) << "the eight talks that found a tab, each its first line";
    EXPECT_TRUE(window->Controller().IsTimerActive(TimerId::NoticeSummary));

    now += std::chrono::seconds(59);
    window->Controller().RunTimer(TimerId::NoticeSummary);
    EXPECT_EQ(notices.shown.size(), 8) << "four a minute: the talks used the minute";
    now += std::chrono::seconds(1);
    window->Controller().RunTimer(TimerId::NoticeSummary);
    EXPECT_EQ(notices.shown.mid(8), (QStringList{"System|292 new messages in System|System",
                                                 "#chan|1000 new messages in #chan|#chan"}));
    EXPECT_FALSE(window->Controller().IsTimerActive(TimerId::NoticeSummary)) << "nothing more is held";

    notices.activate("#chan");
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "#chan") << "a summary brings its tab";
    ASSERT_TRUE(ProcessEventsUntil([&] { return window->isActiveWindow(); }));
    server.SendLine(":hl!h@h PRIVMSG #chan :me: while you look");
    ASSERT_TRUE(WaitForLine("#chan", "me: while you look"));
    EXPECT_EQ(notices.shown.size(), 10) << "the user is looking";
}

QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(WindowTest, ChatLogsGoByNetworkAndTabAndAFailedWriteIsSaidOnce) {
    RegistryKey().WriteNumber("ChatLogs", 1);
    ASSERT_NO_FATAL_FAILURE(Build(DeviceKind::PocketPC, AtStandIn()));
    ASSERT_NO_FATAL_FAILURE(ConnectToStandIn());
    const QString logs = store.Path() + "/data/orvex/logs";
    ASSERT_TRUE(QDir().mkpath(logs + "/Test_Net/bob.log")) << "a folder where bob's log goes";
    for (const char* line : {":srv 001 me :Welcome", ":srv 005 me NETWORK=Test/Net :are supported",
                             ":alice!a@h PRIVMSG me :hi there <you>", ":bob!b@h PRIVMSG me :one",
                             ":bob!b@h PRIVMSG me :two"})
        server.SendLine(line);
    ASSERT_TRUE(WaitForLine("bob", "two"));

    EXPECT_TRUE(FileText(logs + "/127.0.0.1/System.log").contains(" * Connecting to 127.0.0.1"))
        << "before the network says its name, the host";
    const QString alice = FileText(logs + "/Test_Net/alice.log");
    EXPECT_TRUE(alice.contains(
        QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \* Now talking with alice\n)"
                           R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d <alice> hi there <you>\n$)")))
        << alice.toStdString();
    EXPECT_EQ(TextOf("System").count("* The chat log could not be written"), 1)
        << TextOf("System").toStdString();
    EXPECT_TRUE(TabShows("bob", "two")) << "the chat goes on";
}

// Shows the chat view's menu and reads its items before closing it.
std::map<CommandId, bool> EnabledItemsOfChatViewMenu(HtmlView* view) {
    std::map<CommandId, bool> enabled;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (CommandId command :
             {CommandId::CopyFromView, CommandId::PasteViewToInput, CommandId::SelectAllInView})
            enabled[command] = FindCommandAction(menu, command)->isEnabled();
        menu->close();
    });
    emit view->contextMenuRequested(view->mapToGlobal(QPoint(5, 5)));
    return enabled;
}

TEST_F(WindowTest, ChatViewMenuGraysCopyAndPasteWithoutASelection) {
    Build();
    HtmlView* view = window->Tabs().CurrentTabView();
    ASSERT_NE(view, nullptr);
    view->moveCursor(QTextCursor::Start);
    std::map<CommandId, bool> items = EnabledItemsOfChatViewMenu(view);
    EXPECT_EQ(items, (std::map<CommandId, bool>{{CommandId::CopyFromView, false},
                                                {CommandId::PasteViewToInput, false},
                                                {CommandId::SelectAllInView, true}}));

    window->RunCommand(CommandId::SelectAllInView); // Select All
    items = EnabledItemsOfChatViewMenu(view);
    EXPECT_EQ(items, (std::map<CommandId, bool>{{CommandId::CopyFromView, true},
                                                {CommandId::PasteViewToInput, true},
                                                {CommandId::SelectAllInView, true}}));
    window->RunCommand(CommandId::PasteViewToInput); // Paste to command line
    EXPECT_TRUE(window->InputLine()->text().startsWith("Welcome to Orvex!"))
        << window->InputLine()->text().toStdString();
}

// A press and release on the middle of the first place `text` shows.
void TapOn(HtmlView* view, const QString& text) {
    QTextCursor found = view->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    found.setPosition(found.selectionStart() + 2);
    const QPoint at = view->cursorRect(found).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
}

// Opens the chat view's menu away from any link and chooses Open Link,
// when it can be chosen.
bool ChooseOpenLink(HtmlView* view) {
    bool enabled = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        QAction* open = FindCommandAction(menu, CommandId::OpenLink);
        enabled = open->isEnabled();
        if (!enabled) {
            menu->close();
            return;
        }
        menu->setActiveAction(open);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
    emit view->contextMenuRequested(view->mapToGlobal(QPoint(2, 2)));
    return enabled;
}

TEST_F(WindowTest, LinksOpenOnTheDesktopAndAnIrcLinkToTheServerInUseJoins) {
    std::vector<QUrl> opened;
    ClientServices services;
    services.openLink = [&](const QUrl& url) { opened.push_back(url); };
    ASSERT_NO_FATAL_FAILURE(BuildConnected(DeviceKind::PocketPC, std::move(services)));
    HtmlView* view = window->Tabs().CurrentTabView();
    const QString inUse = QStringLiteral("irc://127.0.0.1:%1").arg(listener.port());
    window->Session().Tabs().AppendLine(
        "System", FormatMessageLine("alice", "see www.example.org/a?b=1&c, " + inUse +
                                                 "/room and ircs://irc.example.net/#x, "
                                                 "irc://127.0.0.1:1/#trap"));
    QCoreApplication::processEvents();

    TapOn(view, "www.example.org");
    ASSERT_EQ(opened.size(), 1u) << "a tap opens the link";
    EXPECT_EQ(opened[0], QUrl("http://www.example.org/a?b=1&c"));

    TapOn(view, inUse);
    EXPECT_TRUE(server.WaitForLine("JOIN #room")) << "the server in use joins the channel";
    EXPECT_EQ(opened.size(), 1u);
    TapOn(view, "#trap");
    ASSERT_EQ(opened.size(), 2u) << "the same host on another port is another server";
    EXPECT_EQ(opened[1], QUrl("irc://127.0.0.1:1/#trap"));

    view->moveCursor(QTextCursor::Start);
    EXPECT_FALSE(ChooseOpenLink(view)) << "grayed without a link";
    QTextCursor selected = view->document()->find("irc.example.net");
    view->setTextCursor(selected);
    EXPECT_TRUE(ChooseOpenLink(view));
    ASSERT_EQ(opened.size(), 3u) << "another server's link goes to the desktop";
    EXPECT_EQ(opened[2], QUrl("ircs://irc.example.net/#x"));

    for (const char* other : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c"})
        emit view->linkActivated(QUrl(other));
    EXPECT_EQ(opened.size(), 3u) << "other schemes are never opened";
}

TEST_F(WindowTest, AClickOnAnInvitationsChannelJoinsIt) {
    std::vector<QUrl> opened;
    ClientServices services;
    services.openLink = [&](const QUrl& url) { opened.push_back(url); };
    ASSERT_NO_FATAL_FAILURE(BuildConnected(DeviceKind::PocketPC, std::move(services)));
    server.SendLine(":opbot!o@127.0.0.1 INVITE me #invite");
    ASSERT_TRUE(WaitForLine("System", "* opbot invites you to #invite"));
    TapOn(window->Tabs().CurrentTabView(), "#invite");
    EXPECT_TRUE(server.WaitForLine("JOIN #invite"));
    EXPECT_EQ(opened.size(), 0u) << "nothing goes to the desktop";
}

TEST_F(WindowTest, AddToMacrosIsGrayedWhileTheInputLineIsEmpty) {
    Build();
    QMenu* commands = SoftKeyBar::Of(window.get())->KeyMenu(0);
    QAction* addToMacros = FindCommandAction(commands, CommandId::AddToMacros);
    ASSERT_NE(addToMacros, nullptr);
    for (const char* text : {"", "a macro", ""}) {
        window->InputLine()->setText(text);
        commands->popup(QPoint(0, 0));
        EXPECT_EQ(addToMacros->isEnabled(), *text != 0) << '"' << text << '"';
        commands->close();
    }
    window->InputLine()->setText("a macro");
    window->RunCommand(CommandId::AddToMacros);
    EXPECT_EQ(window->Macros().Macros().last(), "a macro");
}

// A nick changed in Preferences while connected is asked of the server; the
// setting keeps the nick in use until the server confirms the change.
TEST_F(WindowTest, PreferencesNickChangeWhileConnectedGoesToTheServer) {
    ASSERT_NO_FATAL_FAILURE(BuildConnected());

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* nick = dialog->findChild<QLineEdit*>(ControlName(ControlId::Nickname));
        ASSERT_NE(nick, nullptr);
        nick->setText("newnick");
        dialog->accept();
    });
    window->RunCommand(CommandId::Preferences);
    EXPECT_EQ(window->Settings().Nick, "me");
    EXPECT_EQ(server.ReadLine(), "NICK newnick");
}

// The dialog that is open when the command runs its modal loop.
template <typename Dialog> Dialog* OpenDialog() {
    return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

QString TextOfControl(const HandheldDialog* dialog, ControlId id) {
    const QWidget* control = dialog ? dialog->Control(id) : nullptr;
    return control ? control->property("text").toString() : QStringLiteral("<none>");
}

// The dialog commands of the soft-key menus open their dialogs over the main
// window, with what the window holds: the channel's members, the counters,
// the macros.
TEST_F(WindowTest, DialogCommandsShowWhatTheWindowHolds) {
    ASSERT_NO_FATAL_FAILURE(BuildConnected());
    server.SendLine(":me!u@h JOIN :#chan");
    server.SendLine(":srv 353 me = #chan :me @alice +Bob");
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return window->Session().Tabs().CurrentName() == "#chan"; }));
    ASSERT_TRUE(ProcessEventsUntil([&] { return window->Members().EntryCount() == 3; }));

    QStringList listed;
    QTimer::singleShot(0, [&] {
        auto* dialog = OpenDialog<UsersListDialog>();
        ASSERT_NE(dialog, nullptr);
        auto* list = qobject_cast<QListWidget*>(dialog->Control(ControlId::UsersList));
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        CommandChannel::Of(dialog)->Send(CommandId::DialogOk); // Done pastes the first name
    });
    window->RunCommand(CommandId::UsersList);
    EXPECT_EQ(listed, (QStringList{"alice", "Bob", "me"}));
    EXPECT_EQ(window->InputLine()->text(), "alice");

    QString sessionSent;
    QTimer::singleShot(0, [&] {
        auto* dialog = OpenDialog<TrafficCounterDialog>();
        sessionSent = TextOfControl(dialog, ControlId::SessionSent);
        if (dialog)
            dialog->reject();
    });
    window->RunCommand(CommandId::TrafficCounter);
    EXPECT_TRUE(sessionSent.endsWith(" KB")) << sessionSent.toStdString();

    QString title;
    QTimer::singleShot(0, [&] {
        auto* dialog = OpenDialog<AboutDialog>();
        title = TextOfControl(dialog, ControlId::AboutTitle);
        if (dialog)
            dialog->reject();
    });
    window->RunCommand(CommandId::About);
    EXPECT_EQ(title, QStringLiteral("Orvex %1\nIRC client on %2")
                         .arg(ProgramVersion, QSysInfo::prettyProductName()));

    window->InputLine()->setText("a macro");
    window->RunCommand(CommandId::AddToMacros);
    window->InputLine()->clear();
    QTimer::singleShot(0, [] {
        if (auto* dialog = OpenDialog<HandheldDialog>())
            CommandChannel::Of(dialog)->Send(CommandId::DialogOk); // Done saves and closes
    });
    window->RunCommand(CommandId::SelectMacros);
    EXPECT_EQ(window->Macros().Macros(), QStringList{"a macro"});
}

class UrlRecorder : public QObject {
    Q_OBJECT
public slots:
    void Open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

TEST_F(WindowTest, QuickHelpOpensTheInstalledPageWhenNoneIsBesideTheProgram) {
    const QString dataDir = store.Path() + QStringLiteral("/share");
    QDir().mkpath(dataDir + QStringLiteral("/orvex"));
    QFile page(dataDir + QStringLiteral("/orvex/orvex-help.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDir));
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
    Build();
    window->RunCommand(CommandId::QuickHelp);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0].toLocalFile(), page.fileName());
}

// The desktop has a page of its own, on the menu bar and its keys, whose
// text commands are the handhelds' page's.
TEST_F(WindowTest, QuickHelpOnTheDesktopOpensTheDesktopPage) {
    const QString dataDir = store.Path() + QStringLiteral("/share");
    QDir().mkpath(dataDir + QStringLiteral("/orvex"));
    for (const char* name : {"orvex-help.htm", "orvex-desktop-help.htm"}) {
        QFile page(dataDir + QStringLiteral("/orvex/") + QString::fromLatin1(name));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDir));
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
    Build(DeviceKind::Desktop);
    window->RunCommand(CommandId::QuickHelp);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0].toLocalFile(), dataDir + QStringLiteral("/orvex/orvex-desktop-help.htm"));

    const QString media = qEnvironmentVariable("ORVEX_SOURCE_DIR") + QStringLiteral("/resources/media/");
    QFile desktopPage(media + QStringLiteral("orvex-desktop-help.htm"));
    QFile handheldPage(media + QStringLiteral("orvex-help.htm"));
    ASSERT_TRUE(desktopPage.open(QIODevice::ReadOnly));
    ASSERT_TRUE(handheldPage.open(QIODevice::ReadOnly));
    const QByteArray desktopText = desktopPage.readAll();
    EXPECT_TRUE(desktopText.contains("Channel List...") && desktopText.contains("Ctrl+F"));
    EXPECT_FALSE(desktopText.contains("soft key"));
    EXPECT_TRUE(desktopText.contains(R"(href="orvex-help.htm#commands")"));
    EXPECT_TRUE(handheldPage.readAll().contains(R"(id="commands")"));
}

TEST(HelpFile, BesideTheProgramComesFirstAndNothingWhenMissing) {
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("bin"));
    const QString data = root.filePath(QStringLiteral("share"));
    QDir().mkpath(program);
    QDir().mkpath(data + QStringLiteral("/orvex"));
    EXPECT_TRUE(HelpFilePath(program, {data}).isEmpty());
    for (const QString& path : {data + QStringLiteral("/orvex/orvex-help.htm"),
                                program + QStringLiteral("/orvex-help.htm")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(HelpFilePath(program, {data}), path);
    }
}

} // namespace
} // namespace orvex::test

#include "WindowTest.moc"
