#include "tests/events/EventFixture.h"

#include <QAction>

namespace orvex::test {
namespace {

using ConnectionEventsTest = EventFixture;

constexpr CommandId kConnectCommand = CommandId::Connect;
constexpr CommandId kDisconnectCommand = CommandId::Disconnect;

void Handle(ClientContext& context, IrcEventType type) {
    IrcEvent event;
    event.type = type;
    HandleIrcEvent(context, &event);
}

TEST_F(ConnectionEventsTest, ConnectedSaysSoBeepsAndStartsKeepAliveButJoinsNothingYet) {
    for (const char* name : {"#chan", "bob"})
        ASSERT_TRUE(context.tabs.CreateTab(name));
    context.tabs.SwitchToTab(0);
    context.flags.isConnecting = true;

    const std::uint32_t before = LinesOf("System");
    ConnectToServer();
    EXPECT_TRUE(context.flags.isConnected);
    EXPECT_FALSE(context.flags.isConnecting);
    EXPECT_EQ(LinesOf("System"), before + 1);
    EXPECT_EQ(RecentOf("System").last(), FormatSysLine("* Connected to irc.orvex.test."));
    EXPECT_EQ(context.beeps, 1);
    EXPECT_FALSE(context.owner.FindMenuItem(kConnectCommand)->isEnabled());
    EXPECT_TRUE(context.owner.FindMenuItem(kDisconnectCommand)->isEnabled());
    EXPECT_EQ(context.started, (std::vector<TimerStart>{{ClientTimer::KeepAlive, 60000}}));
    EXPECT_TRUE(Written().empty());
}

TEST_F(ConnectionEventsTest, WelcomeIsShownAndRejoinsEveryTabButSystem) {
    for (const char* name : {"#chan", "bob"})
        ASSERT_TRUE(context.tabs.CreateTab(name));
    context.tabs.SwitchToTab(0);
    ConnectToServer();

    Feed({":srv 001 me :Welcome to the test net"});
    EXPECT_EQ(RecentOf("System").last(), FormatSysLine("Welcome to the test net"));
    EXPECT_EQ(Written(), (std::vector<std::string>{"JOIN #chan", "JOIN bob"}));
}

// Four endings over the whole run are retried, whatever connections came
// between; from the fifth on the user is told and nothing is scheduled.
TEST_F(ConnectionEventsTest, EndingsAreRetriedFourTimesThenGivenUp) {
    const QString givenUp = FormatSysLine("* Unable to connect to server, given up trying");
    for (int ending = 1; ending <= 6; ++ending) {
        if (ending == 3)
            ConnectToServer();
        context.started.clear();
        context.stopped.clear();
        context.flags.isConnected = context.flags.isConnecting = true;
        const std::uint32_t before = LinesOf("System");

        Handle(context, IrcEventType::ConnectionEnded);
        EXPECT_FALSE(context.flags.isConnected || context.flags.isConnecting) << ending;
        EXPECT_EQ(context.flags.failedAttempts, static_cast<std::uint32_t>(ending));
        EXPECT_EQ(context.stopped, std::vector<ClientTimer>{ClientTimer::KeepAlive}) << ending;
        if (ending < 5) {
            EXPECT_EQ(context.started, (std::vector<TimerStart>{{ClientTimer::Reconnect, 6000}}))
                << ending;
            EXPECT_EQ(LinesOf("System"), before) << ending;
        } else {
            EXPECT_TRUE(context.started.empty()) << ending;
            EXPECT_EQ(LinesOf("System"), before + 1) << ending;
            EXPECT_EQ(RecentOf("System").last(), givenUp) << ending;
        }
    }
}

// The user disconnected while the attempt was being made: the connection is
// already down when its Connected event is handled.
TEST_F(ConnectionEventsTest, ConnectedAfterTheUserDisconnectedChangesNothing) {
    const std::uint32_t before = LinesOf("System");
    Handle(context, IrcEventType::Connected);
    EXPECT_FALSE(context.flags.isConnected);
    EXPECT_EQ(LinesOf("System"), before);
    EXPECT_EQ(context.beeps, 0);
    EXPECT_TRUE(context.started.empty());
}

// The user disconnected while the ending was on its way: it is neither
// counted nor retried.
TEST_F(ConnectionEventsTest, AnEndingAfterTheUserDisconnectedIsNotRetried) {
    Handle(context, IrcEventType::ConnectionEnded);
    EXPECT_EQ(context.flags.failedAttempts, 0u);
    EXPECT_TRUE(context.started.empty());
}

TEST_F(ConnectionEventsTest, ThreadStoppingClearsTheFlagsAndTheMenusFollow) {
    context.flags.isConnected = true;
    context.tabs.RefreshMenuState();
    ASSERT_FALSE(context.owner.FindMenuItem(kConnectCommand)->isEnabled());
    Handle(context, IrcEventType::ThreadStopping);
    EXPECT_FALSE(context.flags.isConnected || context.flags.isConnecting);
    EXPECT_TRUE(context.owner.FindMenuItem(kConnectCommand)->isEnabled());
    EXPECT_FALSE(context.owner.FindMenuItem(kDisconnectCommand)->isEnabled());
}

TEST_F(ConnectionEventsTest, StatusTextFromTheTextOrTheUnhandledReply) {
    IrcEvent connecting;
    connecting.type = IrcEventType::StatusText;
    connecting.text = "* Connecting to irc.orvex.test ...";
    const std::uint32_t before = LinesOf("System");
    HandleIrcEvent(context, &connecting);
    EXPECT_EQ(RecentOf("System").last(), FormatSysLine("* Connecting to irc.orvex.test ..."));

    context.settings.CodePage = 28595; // ISO 8859-5: B6 is "Ж"
    Feed({":irc.orvex.test 451 me :\xB6 not registered 100%s"});
    EXPECT_EQ(RecentOf("System").last(),
              FormatSysLine(QString::fromUtf16(u"\u0416 not registered 100%s")));

    IrcEvent empty;
    empty.type = IrcEventType::StatusText;
    HandleIrcEvent(context, &empty);
    EXPECT_EQ(LinesOf("System"), before + 2);
}

} // namespace
} // namespace orvex::test
