// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/events/EventFixture.h"

#include <QAction>

namespace orvex::test {
namespace {

using ConnectionEventsTest = EventFixture;

constexpr CommandId kConnectCommand = CommandId::Connect;
constexpr CommandId kDisconnectCommand = CommandId::Disconnect;

// The text stays empty for endings that have none of their own, such as a timeout. Certificate
// details keep their defaults, and a test that needs them fills them in afterwards.
ConnectionFailure Failure(ConnectionFailure::Stage stage, bool wasConnected, QString text = {}) {
    ConnectionFailure failure;
    failure.stage = stage;
    failure.wasConnected = wasConnected;
    failure.errorText = std::move(text);
    return failure;
}

TEST_F(ConnectionEventsTest, ConnectedSaysSoBeepsAndStartsKeepAliveButJoinsNothingYet) {
    OpenBehindSystem({"#chan", "bob"});
    // Puts the session in the state of a running attempt, so the checks below see the change from
    // connecting to connected.
    context.session.SetLink(LinkState::Connecting);

    const std::uint32_t before = LinesOf("System");
    ConnectToServer();
    EXPECT_TRUE(context.session.IsConnected());
    EXPECT_FALSE(context.session.IsConnecting());
    EXPECT_EQ(LinesOf("System"), before + 1);
    EXPECT_EQ(RecentOf("System").last(), FormatSysLine("* Connected to irc.orvex.test."));
    EXPECT_EQ(context.beeps, 1);
    EXPECT_FALSE(context.owner.FindMenuItem(kConnectCommand)->isEnabled());
    EXPECT_TRUE(context.owner.FindMenuItem(kDisconnectCommand)->isEnabled());
    // The keep-alive timer is the single timer started: a connection that comes up schedules no
    // reconnect.
    EXPECT_EQ(context.started, (std::vector<TimerStart>{{TimerId::KeepAlive, 60000}}));
    // "#chan" is open, yet no JOIN may go out here. At this point the server has neither welcomed
    // us nor named its channel types.
    EXPECT_TRUE(Written().empty());
}

// The channels are joined again once the server has said which names are
// channels (005, after the welcome) and ended its message of the day; a
// private talk's name is never sent as a JOIN.
TEST_F(ConnectionEventsTest, TheEndOfTheMotdRejoinsTheChannelsByTheServersTypes) {
    // Which tabs count as channels depends on CHANTYPES. Without it "&local" is joined and "+plus"
    // is not; with "#+" it is the other way round. "bob" and "*status" are channels in neither
    // case.
    const struct {
        const char* what;
        std::initializer_list<std::string> lines;
        std::vector<std::string> joins;
    } rows[] = {
        {"end of the MOTD", {":srv 001 me :Welcome", ":srv 376 me :End of MOTD"},
         {"JOIN #chan", "JOIN &local"}},
        {"no MOTD", {":srv 001 me :Welcome", ":srv 422 me :MOTD File is missing"},
         {"JOIN #chan", "JOIN &local"}},
        {"a welcome without parameters", {":srv 001", ":srv 376 me :End of MOTD"},
         {"JOIN #chan", "JOIN &local"}},
        {"the server's own types",
         {":srv 001 me :Welcome", ":srv 005 me CHANTYPES=#+ :are supported",
          ":srv 376 me :End of MOTD"},
         {"JOIN #chan", "JOIN +plus"}},
        {"not before the welcome", {":srv 376 me :End of MOTD"}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from the same tabs and a new connection. Otherwise the rejoin done by
        // the row before would keep this one from sending its joins.
        context.session.Tabs().CloseAll();
        context.session.Tabs().Open("System");
        OpenBehindSystem({"#chan", "bob", "&local", "+plus", "*status"});
        ConnectAgain();
        Feed(row.lines);
        EXPECT_EQ(Written(), row.joins);
    }
}

// However often a server (or a bouncer replaying it) repeats its welcome and
// its MOTD on one connection, the channels are joined once; the next
// connection joins them again.
TEST_F(ConnectionEventsTest, ARepeatedWelcomeOrMotdJoinsNothingMore) {
    // The second feed repeats both the welcome and the end of the MOTD, so it would catch a
    // welcome that makes the session ready to rejoin once more.
    OpenBehindSystem({"#chan"});
    ConnectToServer();
    Feed({":srv 001 me :Welcome", ":srv 376 me :End of MOTD"});
    EXPECT_EQ(Written(), std::vector<std::string>{"JOIN #chan"});
    Feed({":srv 001", ":srv 376 me :End of MOTD", ":srv 001 me :Welcome again",
          ":srv 422 me :No MOTD"});
    // The JOIN checked above no longer counts here, so anything found now would be a second one.
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(RecentOf("System").last(), FormatSysLine("No MOTD")) << "422 is shown";

    // A new connection clears the mark that the channels were rejoined, and the same two lines
    // send the JOIN again.
    ConnectAgain();
    Feed({":srv 001 me :Welcome", ":srv 376 me :End of MOTD"});
    EXPECT_EQ(Written(), std::vector<std::string>{"JOIN #chan"});
}

// The same name gives different bytes: "é" is C3 A9 in UTF-8 and the single byte E9 in code page
// 1252. The changed setting is applied to the JOIN of the next connection.
TEST_F(ConnectionEventsTest, RejoinSendsEachNameInTheCodePage) {
    OpenBehindSystem({"#café", "bob"});
    ConnectToServer();
    Feed({":srv 001 me :Welcome", ":srv 376 me :End of MOTD"});
    EXPECT_EQ(Written(), (std::vector<std::string>{"JOIN #caf\xc3\xa9"}));
    context.settings.CurrentNetwork().codePage = 1252;
    ConnectAgain();
    Feed({":srv 001 me :Welcome", ":srv 376 me :End of MOTD"});
    EXPECT_EQ(Written().front(), "JOIN #caf\xe9");
}

// What others see of us, which long lines leave room for: from the welcome's
// last word, a WHOIS of ourselves, our own host change; nobody else's.
TEST_F(ConnectionEventsTest, OurUserAndHostFollowWhatTheServerSays) {
    // The rows run in order on one session, and each starts from the value the last one left. The
    // rows about bob repeat the previous value to show that they change nothing.
    const struct {
        const char* line;
        const char* userHost;
    } rows[] = {
        {":srv 001 me :Welcome to the test net", ""},
        {":srv 001 me :Welcome to the test net me!~me@host.example", "~me@host.example"},
        {":srv 311 me me ~u other.example * :Me", "~u@other.example"},
        {":srv 311 me bob ~b bob.example * :Bob", "~u@other.example"},
        {":me!~u@other.example CHGHOST ident cloaked.example", "ident@cloaked.example"},
        {":bob!b@h CHGHOST x y", "ident@cloaked.example"},
    };
    for (const auto& row : rows) {
        Feed({row.line});
        // The first welcome doesn't end in a nick!user@host word, so the value stays empty instead
        // of taking "net".
        EXPECT_EQ(context.session.Facts().ownUserHost, row.userHost) << row.line;
    }
}

// Four endings over the whole run are retried, whatever connections came
// between; from the fifth on the user is told and nothing is scheduled.
TEST_F(ConnectionEventsTest, EndingsAreRetriedFourTimesThenGivenUp) {
    const QString givenUp = FormatSysLine("* Unable to connect to server, given up trying");
    for (int ending = 1; ending <= 6; ++ending) {
        // A connection comes up before the third ending. The count must still read 3 after it, and
        // the retries still stop at the fifth.
        if (ending == 3)
            ConnectToServer();
        // Cleared after ConnectToServer, which starts the keep-alive timer, so that what is
        // checked below comes from this ending alone.
        context.started.clear();
        context.stopped.clear();
        context.session.SetLink(LinkState::Connected);
        // Taken after a possible ConnectToServer, because connecting adds a line of its own to
        // "System".
        const std::uint32_t before = LinesOf("System");

        handle::ConnectionEnded(context,
                                Failure(ConnectionFailure::Stage::Connect, false, "refused"));
        EXPECT_EQ(context.session.Link(), LinkState::Offline) << ending;
        EXPECT_EQ(context.session.Reconnect().EndedConnections(),
                  static_cast<std::uint32_t>(ending));
        EXPECT_EQ(context.stopped, std::vector<TimerId>{TimerId::KeepAlive}) << ending;
        // The reason is the last line for endings 1 to 4. From the fifth on the "given up" line
        // follows it, so the reason is second to last.
        EXPECT_EQ(RecentOf("System").at(RecentOf("System").size() - (ending < 5 ? 1 : 2)),
                  FormatSysLine("* Could not connect to irc.orvex.test: refused"))
            << ending;
        if (ending < 5) {
            EXPECT_EQ(context.started, (std::vector<TimerStart>{{TimerId::Reconnect, 6000}}))
                << ending;
            EXPECT_EQ(LinesOf("System"), before + 1) << ending;
        } else {
            // No reconnect timer may be started once the policy has given up, or attempts would go
            // on after the user was told otherwise.
            EXPECT_TRUE(context.started.empty()) << ending;
            EXPECT_EQ(LinesOf("System"), before + 2) << ending;
            EXPECT_EQ(RecentOf("System").last(), givenUp) << ending;
        }
    }
}

TEST_F(ConnectionEventsTest, EachEndingSaysWhyInWords) {
    using Stage = ConnectionFailure::Stage;
    ConnectionFailure untrusted = Failure(Stage::Untrusted, false);
    // Two problems, to show that they are joined with "; " in one line, followed by the
    // fingerprint.
    untrusted.certificateProblems = {"The certificate has expired", "The host name did not match"};
    untrusted.fingerprint = "00ff";
    const struct {
        ConnectionFailure failure;
        const char* line;
    } rows[] = {
        {Failure(Stage::Lookup, false, "Host not found"),
         "* Could not connect to irc.orvex.test: Host not found"},
        {Failure(Stage::TimedOut, false), "* Could not connect to irc.orvex.test: no answer within "
                                          "20 seconds"},
        {Failure(Stage::Lost, true, "The remote host closed the connection"),
         "* Connection to irc.orvex.test lost: The remote host closed the connection"},
        {Failure(Stage::Silent, true),
         "* Connection to irc.orvex.test lost: nothing received for 3 minutes"},
        {untrusted, "* The certificate of irc.orvex.test is not trusted: The certificate has "
                    "expired; The host name did not match (SHA-256 fingerprint 00ff)"},
    };
    for (const auto& row : rows) {
        handle::ConnectionEnded(context, row.failure);
        // The whole list is searched instead of its last line: these are five endings in one
        // session, so the fifth row is followed by the line about giving up.
        EXPECT_TRUE(RecentOf("System").contains(FormatSysLine(row.line))) << row.line;
    }
}

// A real attempt: said before it starts, and its failure said once.
TEST_F(ConnectionEventsTest, AnAttemptSaysSoAndAFailureSaysWhy) {
    // A local port that refuses connections makes the attempt fail quickly and without a network.
    const RefusingPort refusing;
    FirstServer(context.settings.CurrentNetwork()).host = "127.0.0.1";
    FirstServer(context.settings.CurrentNetwork()).port = refusing.port();
    // A member left over from an earlier connection, which StartAttempt must remove.
    context.members.Add("old", "#gone");
    context.session.SetLink(LinkState::Connecting);
    handle::StartAttempt(context);
    // Checked before events are served, so the announcement is made by StartAttempt itself and not
    // by a later callback.
    EXPECT_EQ(RecentOf("System").last(), FormatSysLine("* Connecting to 127.0.0.1 ..."));
    EXPECT_EQ(context.members.EntryCount(), 0) << "the last connection's members are gone";
    // The refusal arrives through the event loop, so the test serves events until the ending has
    // been counted. ASSERT stops here if it never comes, as the checks below would then have
    // nothing to look at.
    ASSERT_TRUE(ServeUntil([&] { return context.session.Reconnect().EndedConnections() == 1; }));
    // Just the beginning is compared, because the reason after the colon is worded by the system.
    EXPECT_TRUE(RecentOf("System").last().contains("* Could not connect to 127.0.0.1: "));
    EXPECT_EQ(context.started, (std::vector<TimerStart>{{TimerId::Reconnect, 6000}}));
    EXPECT_FALSE(context.session.IsConnecting());
}

TEST_F(ConnectionEventsTest, StatusTextIsTheTrailingTextOfAnUnhandledReply) {
    const std::uint32_t before = LinesOf("System");
    context.settings.CurrentNetwork().codePage = 28595; // ISO 8859-5: B6 is "Ж"
    // The text is decoded with the network's code page, and "%s" must come out unchanged, so
    // server text may not be used as a format string. In the literal, the space after \xB6 ends
    // the escape.
    Feed({":irc.orvex.test 451 me :\xB6 not registered 100%s"});
    EXPECT_EQ(RecentOf("System").last(),
              FormatSysLine(QString::fromUtf16(u"\u0416 not registered 100%s")));
    // A numeric says all it has after our nick; any other command its text.
    Feed({":srv 042 me a:b :c", "FOO bar :baz", ":srv 005 me CHANTYPES=# NICKLEN=9 :are supported",
          ":srv 254 me 3 :channels formed", ":srv 999 me"});
    // Four of the five lines fed above show something. "FOO" loses its middle parameter "bar",
    // while the numerics keep theirs, and "999 me" has nothing left after the nick.
    EXPECT_EQ(RecentOf("System").mid(RecentOf("System").size() - 4),
              (QStringList{FormatSysLine("a:b c"), FormatSysLine("baz"),
                           FormatSysLine("CHANTYPES=# NICKLEN=9 are supported"),
                           FormatSysLine("3 channels formed")}));
    // One line from the first feed and four from the second.
    EXPECT_EQ(LinesOf("System"), before + 5);
}

} // namespace
} // namespace orvex::test
