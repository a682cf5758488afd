/*
 * Feeds raw server lines to a connected IrcConnection and checks what they cause: events at the
 * sink, answers written back to the server, and changes to the member list. The connection, the
 * server end and the sink come from ConnectedFixture. Events and members build up from one line to
 * the next, so the table tests clear them before each row, while the later tests build on earlier
 * lines on purpose. Expected events are put together by small helpers and compared as whole
 * records.
 */
#include "tests/irc/ConnectedFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orvex::test {
namespace {

// Stands in a recorded event for a field that was not set, which keeps it apart from one that is
// set but empty.
constexpr const char* N = "(null)";

// The texts go in the order nick, user, host, target, parameters, then the converted text. Pass N
// for each field the event leaves unset, as an empty string would not match.
RecordedEvent Ev(IrcEventType type, std::string name, std::string user, std::string host,
                 std::string target, std::string params, QString text = {}) {
    RecordedEvent e;
    e.type = type;
    e.sourceName = std::move(name);
    e.sourceUser = std::move(user);
    e.sourceHost = std::move(host);
    e.target = std::move(target);
    e.params = std::move(params);
    e.text = std::move(text);
    return e;
}

// A status event carries its text in the parameters and has neither source nor target, even when
// the line had a prefix.
RecordedEvent Status(std::string params) {
    return Ev(IrcEventType::StatusText, N, N, N, N, std::move(params));
}

struct ParseCase {
    const char* description;
    std::string line;
    // An empty list means that the line must pass without an event.
    std::vector<RecordedEvent> expected;
};

using ParserTest = ConnectedFixture;

// Messages and prefixed notices have their target split off, while joins, modes and most numeric
// replies keep everything after the command in the parameters. Other replies become status text
// that starts after the first colon past the prefix: ":srv 042 me a:b :c" shows "b :c". Lines that
// are incomplete or not handled are dropped silently.
TEST_F(ParserTest, LinesBecomeEventsWithTheirFields) {
    using T = IrcEventType;
    const std::vector<ParseCase> cases = {
        {"channel message",
         ":nick!user@host PRIVMSG #chan :hello there",
         {Ev(T::Privmsg, "nick", "user", "host", "#chan", ":hello there")}},
        {"prefix with a user but no host",
         ":nick!user PRIVMSG me :hi",
         {Ev(T::Privmsg, "nick", "user", N, "me", ":hi")}},
        {"server prefix",
         ":irc.test 375 me :- motd -",
         {Ev(T::MotdStart, "irc.test", N, N, N, "me :- motd -")}},
        {"notice with a prefix",
         ":srv NOTICE me :note",
         {Ev(T::Notice, "srv", N, N, "me", ":note")}},
        {"notice without a space has no text",
         ":srv NOTICE me",
         {Ev(T::Notice, "srv", N, N, "me", N)}},
        {"notice without a prefix",
         "NOTICE AUTH :*** Looking",
         {Ev(T::Notice, N, N, N, N, "AUTH :*** Looking")}},
        {"join keeps its colon", ":a!b@c JOIN :#chan", {Ev(T::Join, "a", "b", "c", N, ":#chan")}},
        {"whois end is an event",
         ":srv 318 me bob :End",
         {Ev(T::WhoisEnd, "srv", N, N, N, "me bob :End")}},
        {"unhandled reply with text", ":srv 002 me :Your host", {Status("Your host")}},
        {"welcome reply", ":srv 001 me :Welcome", {Ev(T::Welcome, N, N, N, N, "Welcome")}},
        {"status text starts after the first colon", ":srv 042 me a:b :c", {Status("b :c")}},
        {"prefixed PING is not answered", ":srv PING :abc", {Status("abc")}},
        {"mode +ov with arguments",
         ":op!u@h MODE #chan +ov alice bob",
         {Ev(T::Mode, "op", "u", "h", N, "#chan +ov alice bob")}},
        {"end of MOTD shows nothing", ":srv 376 me :End of MOTD", {}},
        {"end of names shows nothing", ":srv 366 me #chan :End", {}},
        {"unhandled reply without colon", ":srv 004 me srv v1 o o", {}},
        {"message without text", ":a!b@c PRIVMSG #chan", {}},
        {"message without parameters", ":a!b@c PRIVMSG", {}},
        {"mode with another letter", ":op!u@h MODE #chan +b *!*@x", {}},
        {"mode on a nick", ":me MODE me +i x", {}},
        {"mode without argument", ":op!u@h MODE #chan +o", {}},
        {"mode with double space", ":op!u@h MODE #chan  +o alice", {}},
        {"prefix only", ":srv", {}},
        {"word only", "GARBAGE", {}},
        {"empty line", "", {}},
        {"unprefixed unknown command", "FOO bar :baz", {}},
    };
    for (const ParseCase& c : cases) {
        // One connection serves all rows, so the events of the row before have to go first.
        sink.events.clear();
        Feed(c.line + "\r\n");
        EXPECT_EQ(sink.events, c.expected) << c.description;
    }
}

// A PING without a prefix is answered at once with its parameter, and the colon is removed. Text
// after a lone CR is not sent back: "PING :a\rQUIT" gives "PONG a", so no second command goes out.
TEST_F(ParserTest, PingIsAnsweredWithItsParameter) {
    const struct {
        const char* description;
        std::string line;
        std::string answer;
    } cases[] = {
        {"colon removed", "PING :abc", "PONG abc"},
        {"no colon", "PING irc.test", "PONG irc.test"},
        {"a lone CR ends the answer", "PING :a\rQUIT", "PONG a"},
    };
    for (const auto& c : cases) {
        Feed(c.line + "\r\n");
        EXPECT_EQ(server.ReadLine(), c.answer) << c.description;
    }
    // An answered PING stays invisible to the user, unlike the prefixed one in the table above,
    // which becomes status text.
    EXPECT_TRUE(sink.events.empty());
}

struct MemberCase {
    const char* description;
    std::vector<std::string> lines;
    // Compared in order, so a row also fixes the place of each entry and not just its presence.
    std::vector<MemberEntry> members;
    // One is expected per channel the nick was in, none for a nick in no channel.
    std::size_t quitEvents;
};

TEST_F(ParserTest, MemberListFollowsTheChannels) {
    // The marks in front of the nicks must not become part of them, and the blank at the end must
    // not add an empty nick.
    const std::string names = ":srv 353 me = #chan :@alice +bob carol ";
    // Longer than a stored name may be: the last row expects 254 characters of it.
    const std::string longNick(300, 'n');
    const std::vector<MemberCase> cases = {
        {"names reply, marks removed",
         {names},
         {{"alice", "#chan"}, {"bob", "#chan"}, {"carol", "#chan"}},
         0},
        {"same names again add nothing",
         {names, names},
         {{"alice", "#chan"}, {"bob", "#chan"}, {"carol", "#chan"}},
         0},
        {"names without list separator", {":srv 353 me = #chan"}, {}, 0},
        {"join adds once", {":a!u@h JOIN :#x", ":a!u@h JOIN #x"}, {{"a", "#x"}}, 0},
        {"part with a reason removes only that entry",
         {":a!u@h JOIN #x", ":b!u@h JOIN #x", ":a!u@h JOIN #y", ":a!u@h PART #x :bye"},
         {{"b", "#x"}, {"a", "#y"}},
         0},
        {"kick removes the victim",
         {":a!u@h JOIN #x", ":b!u@h JOIN #x", ":a!u@h KICK #x b :out"},
         {{"a", "#x"}},
         0},
        {"own part forgets the channel",
         {":me!u@h JOIN #x", ":b!u@h JOIN #x", ":b!u@h JOIN #y", ":me!u@h PART #x"},
         {{"b", "#y"}},
         0},
        {"mode changes nothing",
         {names, ":alice!u@h MODE #chan -o alice"},
         {{"alice", "#chan"}, {"bob", "#chan"}, {"carol", "#chan"}},
         0},
        {"quit leaves every channel, in list order",
         {":alice!u@h JOIN #a", ":bob!u@h JOIN #a", ":alice!u@h JOIN #b", ":alice!u@h QUIT :gone"},
         {{"bob", "#a"}},
         2},
        {"overlong nick is cut",
         {":" + longNick + "!u@h JOIN #x"},
         {{std::string(254, 'n'), "#x"}},
         0},
    };
    for (const MemberCase& c : cases) {
        // The rows share one connection, and an entry left over from the row before would break
        // the comparison.
        connection.ClearMembers();
        sink.events.clear();
        for (const std::string& line : c.lines)
            Feed(line + "\r\n");
        EXPECT_EQ(connection.Members(), c.members) << c.description;
        // In the quit row alice is in #a and #b, so her single QUIT line makes two events, and
        // only bob is left.
        const auto quits = std::count_if(sink.events.begin(), sink.events.end(), [](auto& e) {
            return e.type == IrcEventType::QuitInChannel;
        });
        EXPECT_EQ(static_cast<std::size_t>(quits), c.quitEvents) << c.description;
    }
}

TEST_F(ParserTest, QuitEventsNameEachChannelWhileTheEntryStillExists) {
    Feed(":alice!u@h JOIN #a\r\n:alice!u@h JOIN #b\r\n");
    std::vector<std::vector<MemberEntry>> seen;
    // Records the member list at the moment of each delivery. Deliver is called while the QUIT
    // line is still being handled, so the snapshots show states that are gone once Feed returns.
    struct SnapshotSink : EventSink {
        IrcConnection* connection = nullptr;
        std::vector<RecordedEvent> events;
        std::vector<std::vector<MemberEntry>>* seen = nullptr;
        bool Deliver(IrcEvent& event) override {
            events.push_back(Record(event));
            seen->push_back(connection->Members());
            return true;
        }
    } snapshots;
    snapshots.connection = &connection;
    snapshots.seen = &seen;
    // From here on events go to the snapshots. The two joins went to the sink of the fixture, so
    // only quit events are counted below.
    connection.InitConnection(&snapshots, EventMessage, 65001);
    Feed(":alice!u@h QUIT :gone\r\n");
    ASSERT_EQ(snapshots.events.size(), 2u);
    for (const auto& [event, channel] :
         {std::pair{snapshots.events[0], "#a"}, {snapshots.events[1], "#b"}}) {
        EXPECT_EQ(event.wideSource, "alice");
        EXPECT_EQ(event.wideTarget, channel);
        EXPECT_EQ(event.text, ":gone");
    }
    // Each entry goes after its own event and before the next one: both are there at the first
    // delivery, only #b at the second, and none at the end.
    const std::vector<MemberEntry> first{{"alice", "#a"}, {"alice", "#b"}};
    const std::vector<MemberEntry> second{{"alice", "#b"}};
    EXPECT_EQ(seen, (std::vector<std::vector<MemberEntry>>{first, second}));
    EXPECT_TRUE(connection.Members().empty());
}

TEST_F(ParserTest, NickChangeOfTheOwnNickMovesOwnNickAndEntries) {
    Feed(":me!u@h JOIN #a\r\n:me!u@h JOIN #b\r\n:x!u@h JOIN #a\r\n");
    Feed(":me!u@h NICK :me2\r\n");
    EXPECT_EQ(connection.OwnNick(), "me2");
    // The entries are renamed where they stand, so x keeps its place behind them. Both channels
    // change from a single NICK line.
    EXPECT_EQ(connection.Members(),
              (std::vector<MemberEntry>{{"me2", "#a"}, {"me2", "#b"}, {"x", "#a"}}));
    QStringList channels;
    connection.ChannelsOfNick("me2", channels, 65001);
    EXPECT_EQ(channels, (QStringList{"#a", "#b"}));
    Feed(":x!u@h NICK y\r\n");
    // A rename of somebody else must leave the own nick alone.
    EXPECT_EQ(connection.OwnNick(), "me2");
    // Three joins and two nick changes make five: a rename gives one event however many channels
    // the nick is in. Index 3 is thus the own change.
    ASSERT_EQ(sink.events.size(), 5u);
    EXPECT_EQ(sink.events[3], Ev(IrcEventType::NickChange, "me", "u", "h", N, ":me2"));
}

TEST_F(ParserTest, QueriesConvertAndCutLongTexts) {
    Feed(":caf\xc3\xa9!u@h JOIN #x\r\n");
    // Exactly the longest nick that is kept whole.
    Feed(":" + std::string(254, 'n') + " JOIN #x\r\n");
    QStringList utf8, latin1;
    connection.NicksInChannel("#x", utf8, 65001);
    // The list stores the bytes as received and converts them on each query. The same two bytes C3
    // A9 read as one letter in UTF-8 and as two in Latin-1, so the code page passed here has to be
    // the one the server uses.
    connection.NicksInChannel("#x", latin1, 28591);
    ASSERT_EQ(utf8.size(), 2);
    EXPECT_EQ(utf8[0], QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(latin1[0], QString::fromLatin1("caf\xc3\xa9"));
    // Nothing is lost in the conversion: all 254 characters come out.
    EXPECT_EQ(utf8[1].size(), 254);
}

} // namespace
} // namespace orvex::test
