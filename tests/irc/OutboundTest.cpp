// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/SendAllowance.h"
#include "irc/WireFormat.h"
#include "platform/net/Tick.h"
#include "tests/irc/ConnectedFixture.h"

#include <functional>
#include <string>

namespace orvex::test {
namespace {

using OutboundTest = ConnectedFixture;

// Each case returns the bytes written, CR LF included, so "PRIVMSG #c :hi all" with its 18
// characters must give 20. Text from outside ends at the first CR, LF or NUL, which keeps one call
// from putting a second command on the wire.
TEST_F(OutboundTest, EveryCommandHasItsLineFormat) {
    using namespace std::string_view_literals;
    // The sv literal is needed for the raw case with a NUL: a plain C string would end at the NUL
    // before the code under test saw it.
    const struct {
        const char* description;
        std::function<int(IrcConnection&)> send;
        std::string line;
    } cases[] = {
        {"privmsg", [](IrcConnection& c) { return c.SendPrivmsg("#c", "hi all"); },
         "PRIVMSG #c :hi all"},
        {"notice", [](IrcConnection& c) { return c.SendNotice("bob", "psst"); },
         "NOTICE bob :psst"},
        {"join", [](IrcConnection& c) { return c.SendJoin("#c"); }, "JOIN #c"},
        {"part", [](IrcConnection& c) { return c.SendPart("#c"); }, "PART #c"},
        {"nick", [](IrcConnection& c) { return c.SendNick("me2"); }, "NICK me2"},
        {"away with text", [](IrcConnection& c) { return c.SendAway("gone"); }, "AWAY :gone"},
        {"away without text", [](IrcConnection& c) { return c.SendAway(""); }, "AWAY"},
        {"ping", [](IrcConnection& c) { return c.SendPing("irc.test"); }, "PING irc.test"},
        {"whois", [](IrcConnection& c) { return c.SendWhois("bob"); }, "WHOIS bob"},
        {"set topic", [](IrcConnection& c) { return c.SendTopic("#c", "new"); }, "TOPIC #c :new"},
        {"query topic", [](IrcConnection& c) { return c.QueryTopic("#c"); }, "TOPIC #c"},
        {"mode", [](IrcConnection& c) { return c.SendMode("#c", "+o bob"); }, "MODE #c +o bob"},
        {"raw", [](IrcConnection& c) { return c.SendRaw("LIST"); }, "LIST"},
        {"quit without message", [](IrcConnection& c) { return c.SendQuit(std::nullopt); }, "QUIT"},
        {"quit keeps every word", [](IrcConnection& c) { return c.SendQuit("Orvex - bye bye!"); },
         "QUIT :Orvex - bye bye!"},
        {"pong of a token", [](IrcConnection& c) { return c.SendPong("irc.test"); },
         "PONG irc.test"},
        {"pong of a token with a blank", [](IrcConnection& c) { return c.SendPong("a b"); },
         "PONG :a b"},
        {"pong of nothing", [](IrcConnection& c) { return c.SendPong(""); }, "PONG :"},
        {"pong cut at a CR", [](IrcConnection& c) { return c.SendPong("a\rQUIT"); }, "PONG a"},
        {"CR LF cut from text",
         [](IrcConnection& c) { return c.SendPrivmsg("#c", "hi\r\nQUIT :x"); }, "PRIVMSG #c :hi"},
        {"lone CR cut from a target",
         [](IrcConnection& c) { return c.SendNotice("bob\rQUIT", "t"); }, "NOTICE bob :t"},
        {"NUL cut from a raw line", [](IrcConnection& c) { return c.SendRaw("LIST\0JOIN 0"sv); },
         "LIST"},
        {"away made of a line feed only", [](IrcConnection& c) { return c.SendAway("\n"); },
         "AWAY"},
    };
    // All cases share one connection and each reads exactly one line. If a cut left a second line
    // behind, such as "QUIT :x", the next case would read it and fail.
    for (const auto& c : cases) {
        EXPECT_EQ(c.send(connection), static_cast<int>(c.line.size() + 2)) << c.description;
        EXPECT_EQ(server.ReadLine(), c.line) << c.description;
    }
    // SendUserMode reports 0 for success, not a byte count like the sends above, and puts our own
    // nick in as the target.
    EXPECT_EQ(connection.SendUserMode("+i"), 0);
    EXPECT_EQ(server.ReadLine(), "MODE me +i");
}

// Sending counts as traffic but not as a sign of life: only what arrives
// moves the tick the keep-alive reads.
TEST_F(OutboundTest, WritesCountTrafficButNotAsReceived) {
    // The fixture has already sent its registration, so the sent counters are compared as
    // differences. "JOIN #c" is 7 characters, 9 with CR LF.
    const TrafficCounters before = connection.Traffic();
    const std::uint32_t lastReceived = connection.LastReceivedTick();
    EXPECT_EQ(connection.SendJoin("#c"), 9);
    EXPECT_EQ(connection.Traffic().totalSent - before.totalSent, 9u);
    EXPECT_EQ(connection.Traffic().sessionSent - before.sessionSent, 9u);
    EXPECT_EQ(connection.Traffic().totalReceived, before.totalReceived);
    EXPECT_EQ(connection.LastReceivedTick(), lastReceived);
    EXPECT_EQ(server.ReadLine(), "JOIN #c");

    // "PING :x" is 9 bytes with its line end. The exact count also holds the fixture to having
    // received nothing before this line.
    ASSERT_TRUE(server.SendLine("PING :x"));
    ASSERT_TRUE(ServeUntil([&] { return connection.Traffic().totalReceived > 0; }));
    EXPECT_EQ(connection.Traffic().sessionReceived, 9u);
}

// FormatLine gives the length without the closing NUL. CR LF and NUL have their room reserved, so
// a text that is too long loses its own end and not the line's.
TEST_F(OutboundTest, OverlongLinesAreCutAndStillEndTheLine) {
    char buffer[kLineBufferSize];
    const std::string text(3000, 'x');
    const std::size_t length = FormatLine(buffer, sizeof buffer, "PRIVMSG %s :%s", {"#c", text});
    EXPECT_EQ(length, kLineBufferSize - 1);
    // The view is one byte longer than the rest of the line, to take in the NUL after CR LF.
    EXPECT_EQ(std::string_view(buffer + length - 2, 3), std::string_view("\r\n\0", 3));

    // Seven bytes leave four for text once CR LF and NUL are set aside. "ab" and a three-byte euro
    // need five, so the cut would fall inside the euro; its two leading bytes go as well, leaving
    // "ab" and a length of 4.
    const std::string euros = "ab\xE2\x82\xAC";
    EXPECT_EQ(FormatLine(buffer, 4 + 3, "%s", {euros}), 4u) << "a cut keeps no half euro";
    EXPECT_EQ(std::string_view(buffer, 4), "ab\r\n");
}

// Without a source of the relay prefix the connection leaves room for the
// longest one: ":me!" and ten characters of user, "~" and "@", a host of 63.
TEST_F(OutboundTest, EveryLineStaysWithinWhatAServerTakes) {
    // The 75 is 10 + 1 + 1 + 63, which makes 80 with ":", the nick "me", "!" and the blank. Of the
    // 510 bytes before CR LF that leaves 430 for our own line.
    constexpr std::size_t kPrefix = 1 + 2 + 1 + 75 + 1;
    constexpr std::size_t kRelayed = 510 - kPrefix;
    // "PRIVMSG #c :" takes 12 of the 430 bytes, so 418 fit. The send returns 432, and one more "x"
    // is refused whole, not shortened.
    const std::string fits(kRelayed - std::string("PRIVMSG #c :").size(), 'x');
    EXPECT_EQ(connection.RelayPrefixSize(), kPrefix);
    EXPECT_EQ(connection.SendPrivmsg("#c", fits), int(kRelayed + 2));
    EXPECT_EQ(connection.SendPrivmsg("#c", fits + "x"), IrcConnection::kTooLong);
    EXPECT_EQ(connection.SendRaw("JOIN #" + std::string(kRelayed, 'c')), IrcConnection::kTooLong);
    EXPECT_EQ(connection.SendNick(std::string(600, 'n')), IrcConnection::kTooLong);
    EXPECT_EQ(connection.SendTopic("#c", std::string(2000, 't')), IrcConnection::kTooLong);
    EXPECT_EQ(connection.SendAway(std::string(500, 'a')), IrcConnection::kTooLong);
    EXPECT_EQ(connection.SendUserMode(std::string(500, 'i')), IrcConnection::kTooLong);
    // The refused lines must have written nothing: this read gets the line that fitted, and the
    // next one already gets the PONG.
    EXPECT_EQ(*server.ReadLine(), "PRIVMSG #c :" + fits);

    // A PONG is not passed on: the whole line is the token's, cut to fit.
    const std::string token(4000, 'p');
    // "PONG " and 505 bytes of token make 510, and CR LF brings it to 512.
    EXPECT_EQ(connection.SendPong(token), 512);
    EXPECT_EQ(*server.ReadLine(), "PONG " + std::string(505, 'p'));
    // From here on the given size replaces the assumed 80, so a line may have 510 - 20 = 490
    // bytes.
    connection.SetRelayPrefixSource([] { return std::size_t(20); });
    const std::string euros = [] {
        std::string text;
        for (int i = 0; i < 200; ++i)
            text += "\xE2\x82\xAC";
        return text;
    }();
    // The comma operator sends first and reads after it, so the optional holds the line this very
    // call produced.
    const std::optional<std::string> quit = (connection.SendQuit(euros), server.ReadLine());
    ASSERT_TRUE(quit);
    // After "QUIT :" 484 bytes are left, room for 161 euros of three bytes, or 483. The line ends
    // at 489 because the last free byte can't hold a whole character.
    EXPECT_EQ(quit->size(), 6 + 3 * 161u) << "a QUIT goes, cut to 490 bytes between euros";
}

// A second Open must fail without disturbing the running connection. The next line at the server
// is the PING, so no registration for "other" went out before it.
TEST_F(OutboundTest, OpenWhileConnectedWritesNothing) {
    EXPECT_FALSE(connection.Open(LoopbackParameters(listener.port(), "other")));
    EXPECT_TRUE(connection.IsConnected());
    connection.SendPing("x");
    EXPECT_EQ(server.ReadLine(), "PING x");
}

// Close is safe to repeat and tells the server nothing. Afterwards the ordinary sends report 1 for
// having no connection, while SendQuit reports 0, as there is nothing left to leave.
TEST_F(OutboundTest, CloseDropsWithoutQuit) {
    connection.Close();
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_FALSE(connection.IsActive());
    EXPECT_TRUE(server.WaitForClose());
    connection.Close(); // nothing left to drop
    EXPECT_EQ(connection.SendPrivmsg("#c", "x"), 1);
    EXPECT_EQ(connection.SendUserMode("+i"), 1);
    EXPECT_EQ(connection.SendQuit("bye"), 0);
}

// A burst, then a line every interval; the allowance fills while nothing is
// sent, never beyond the burst, and a line that goes regardless uses what is
// left without putting the others further back.
TEST(SendAllowanceTest, ABurstThenALineAnInterval) {
    // The start lies 4096 ticks below the wrap, so differences between ticks must be taken in
    // unsigned arithmetic; a plain "greater than" would go wrong halfway through.
    constexpr std::uint32_t kStart = 0xFFFFF000; // the tick wraps on the way
    constexpr std::int64_t kLine = SendAllowance::kLineIntervalMs;
    SendAllowance allowance;
    allowance.Fill(kStart);
    for (int i = 0; i < SendAllowance::kBurstLines; ++i)
        EXPECT_TRUE(allowance.TryTake(kStart)) << i;
    EXPECT_FALSE(allowance.TryTake(kStart));
    // With the burst used up the wait is one full interval, and it shrinks by the time that
    // passes: 1500 ms later it is 1500 shorter.
    EXPECT_EQ(allowance.WaitFrom(kStart), kLine);
    EXPECT_EQ(allowance.WaitFrom(kStart + 1500), kLine - 1500);
    EXPECT_TRUE(allowance.TryTake(kStart + kLine));
    EXPECT_FALSE(allowance.TryTake(kStart + kLine));

    // The allowance is empty here, yet Take still goes through. The wait stays at one interval
    // instead of growing to two.
    allowance.Take(kStart + kLine);
    EXPECT_EQ(allowance.WaitFrom(kStart + kLine), kLine) << "an urgent line owes nothing";

    // A hundred intervals would be worth a hundred lines if the allowance had no ceiling. The
    // unsigned factors keep the product and the sum wrapping like the tick itself.
    const auto later = std::uint32_t(kStart + 100u * std::uint32_t(kLine));
    for (int i = 0; i < SendAllowance::kBurstLines; ++i)
        EXPECT_TRUE(allowance.TryTake(later)) << i;
    EXPECT_FALSE(allowance.TryTake(later)) << "a long silence fills one burst, no more";
}

// Stands still until a test adds to it, so how many lines are due depends on the test's steps and
// not on how fast it runs.
std::uint32_t frozenTick = 1000;
std::uint32_t FrozenTick() {
    return frozenTick;
}

// Registration goes at once; from the welcome on the allowance holds lines
// back, and the pacing timer's work sends them once the tick has moved.
TEST_F(OutboundTest, LinesWaitForTheAllowanceFromTheWelcomeOn) {
    // The tick source is shared by everything that asks for the tick, so it is set back at the end
    // of the test.
    SetTickSource(FrozenTick);
    for (int i = 0; i < 8; ++i)
        connection.SendJoin("#before" + std::to_string(i));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(server.ReadLine(), "JOIN #before" + std::to_string(i));

    ASSERT_TRUE(server.SendLine(":srv 001 me :Welcome"));
    ASSERT_TRUE(ServeUntil([&] { return connection.Traffic().sessionReceived > 0; }));
    // Five of these seven go at once as the burst; #c5 and #c6 wait. All return 10, the 8
    // characters and CR LF, whether written or queued.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(connection.SendJoin("#c" + std::to_string(i)), 10) << "counted as sent";
    connection.SendPong("now");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(server.ReadLine(), "JOIN #c" + std::to_string(i));
    EXPECT_EQ(server.ReadLine(), "PONG now") << "a PONG never waits";

    // One interval pays for one line, so SendDueLines releases #c5 alone. The PONG after it is a
    // marker: reading it directly behind #c5 shows that #c6 is still held.
    frozenTick += SendAllowance::kLineIntervalMs;
    connection.SendDueLines();
    connection.SendPong("then");
    EXPECT_EQ(server.ReadLine(), "JOIN #c5");
    EXPECT_EQ(server.ReadLine(), "PONG then");

    // What a storm makes the client ask for waits only up to a bound.
    for (std::size_t i = 0; i < IrcConnection::kMostWaitingOwnLines + 10; ++i)
        connection.SendJoin("#storm");
    frozenTick += 1000 * SendAllowance::kLineIntervalMs;
    std::size_t sent = 0;
    // The tick moves on by a whole burst each round until the queue is drained. The PONG marks the
    // end of a round, so the reading loop stops there and needn't run into a timeout.
    for (int round = 0; round < 100; ++round) {
        connection.SendDueLines();
        connection.SendPong("round");
        for (std::optional<std::string> line = server.ReadLine();
             line && *line != "PONG round"; line = server.ReadLine())
            sent += line->starts_with("JOIN #storm") ? 1 : 0;
        frozenTick += SendAllowance::kBurstLines * SendAllowance::kLineIntervalMs;
    }
    // #c6 holds one of the waiting places, so one fewer of the storm's lines finds room, and those
    // beyond the bound are dropped.
    EXPECT_EQ(sent, IrcConnection::kMostWaitingOwnLines - 1) << "beside #c6, which waited first";
    SetTickSource(nullptr);
}

TEST(RegistrationTest, PasswordFirstAndEveryTextInTheCodePage) {
    LoopbackListener listener;
    IrcConnection connection;
    ConnectionParameters parameters = LoopbackParameters(listener.port(), "m\u00e9");
    parameters.password = "secret";
    parameters.fullName = "Real";
    // Code page 28591 is ISO 8859-1, where the nick's accented letter is the single byte E9
    // instead of the two it has in UTF-8.
    parameters.codePage = 28591;
    std::optional<LineSocket> server = OpenToListener(connection, listener, parameters);
    ASSERT_TRUE(server);
    // PASS has to come before NICK and USER, since a server takes the password only before
    // registration is complete.
    EXPECT_EQ(server->ReadLine(), "PASS secret");
    EXPECT_EQ(server->ReadLine(), "CAP LS 302");
    EXPECT_EQ(server->ReadLine(), "NICK m\xe9");
    EXPECT_EQ(server->ReadLine(), "USER user * 0 :Real");
    // Our own nick is kept as the bytes that went over the wire, so it can be compared with what
    // the server sends back.
    EXPECT_EQ(connection.OwnNick(), "m\xe9");
}

// A server that neither answers CAP LS nor registers us gets CAP END once
// the wait is over; one that registers without CAP (it knows none) ends the
// negotiation by its welcome, and no CAP END follows.
TEST(RegistrationTest, TheNegotiationEndsAfterASilenceOrWithAWelcome) {
    for (const bool welcomes : {false, true}) {
        SCOPED_TRACE(welcomes ? "welcome" : "silence");
        LoopbackListener listener;
        IrcConnection connection;
        // Shortened so that the silent case ends quickly; it must be set before the connection
        // opens and the wait begins.
        connection.SetCapabilityWait(std::chrono::milliseconds(200));
        std::optional<LineSocket> server =
            OpenToListener(connection, listener, LoopbackParameters(listener.port()));
        ASSERT_TRUE(server);
        EXPECT_EQ(server->ReadLine(), "CAP LS 302");
        EXPECT_EQ(server->ReadLine(), "NICK me");
        ASSERT_TRUE(server->ReadLine());
        EXPECT_TRUE(connection.IsNegotiatingCapabilities());
        if (welcomes)
            server->SendLine(":irc.test 001 me :Welcome");
        std::optional<std::string> next;
        ServeUntil(
            [&] {
                // The read gives up after a millisecond because the connection lives on this same
                // thread: a long blocking read would keep its timer and incoming data from being
                // served.
                if (!next)
                    next = server->ReadLine(std::chrono::milliseconds(1));
                return next.has_value() || (welcomes && !connection.IsNegotiatingCapabilities());
            });
        EXPECT_FALSE(connection.IsNegotiatingCapabilities());
        if (!welcomes) {
            EXPECT_EQ(next, "CAP END");
            continue;
        }
        // Well past the wait: still nothing.
        ServeUntil([&] { return false; }, 600);
        // The 600 ms are three times the wait, so a timer left running after the welcome would
        // have sent its CAP END by now.
        EXPECT_EQ(server->ReadLine(std::chrono::milliseconds(1)), std::nullopt);
    }
}

} // namespace
} // namespace orvex::test
