#include "irc/TrafficCounters.h"
#include "irc/WireFormat.h"
#include "tests/irc/ConnectedFixture.h"

#include <functional>
#include <string>

namespace orvex::test {
namespace {

using OutboundTest = ConnectedFixture;

TEST_F(OutboundTest, EveryCommandHasItsLineFormat) {
    using namespace std::string_view_literals;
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
        {"CR LF cut from text",
         [](IrcConnection& c) { return c.SendPrivmsg("#c", "hi\r\nQUIT :x"); }, "PRIVMSG #c :hi"},
        {"lone CR cut from a target",
         [](IrcConnection& c) { return c.SendNotice("bob\rQUIT", "t"); }, "NOTICE bob :t"},
        {"NUL cut from a raw line", [](IrcConnection& c) { return c.SendRaw("LIST\0JOIN 0"sv); },
         "LIST"},
        {"away made of a line feed only", [](IrcConnection& c) { return c.SendAway("\n"); },
         "AWAY"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.send(connection), static_cast<int>(c.line.size() + 2)) << c.description;
        EXPECT_EQ(server.ReadLine(), c.line) << c.description;
    }
    EXPECT_EQ(connection.SendUserMode("+i"), 0);
    EXPECT_EQ(server.ReadLine(), "MODE me +i");
}

TEST_F(OutboundTest, WritesCountTrafficAndActivity) {
    const std::uint32_t sentBefore = totalSent;
    const std::uint32_t sessionBefore = sessionSent;
    lastActivityTick = 0;
    EXPECT_EQ(connection.SendJoin("#c"), 9);
    EXPECT_EQ(totalSent - sentBefore, 9u);
    EXPECT_EQ(sessionSent - sessionBefore, 9u);
    EXPECT_NE(lastActivityTick, 0u);
}

TEST_F(OutboundTest, OverlongLinesAreCutAndStillEndTheLine) {
    char buffer[kLineBufferSize];
    const std::string text(3000, 'x');
    const std::size_t length = FormatLine(buffer, sizeof buffer, "PRIVMSG %s :%s", {"#c", text});
    EXPECT_EQ(length, kLineBufferSize - 1);
    EXPECT_EQ(std::string_view(buffer + length - 2, 3), std::string_view("\r\n\0", 3));

    connection.SendPrivmsg("#c", text);
    connection.SendJoin("#next");
    EXPECT_EQ(server.ReadLine()->size(), kLineBufferSize - 3);
    EXPECT_EQ(server.ReadLine(), "JOIN #next");
}

TEST_F(OutboundTest, ConnectWhileConnectedWritesNothing) {
    EXPECT_EQ(connection.Connect("127.0.0.1", listener.port(), "other", "u", "r", "pw"), 1);
    EXPECT_TRUE(connection.IsConnected());
    connection.SendPing("x");
    EXPECT_EQ(server.ReadLine(), "PING x");
}

TEST_F(OutboundTest, DisconnectClosesWithoutQuit) {
    connection.Disconnect();
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(connection.socketHandle(), -1);
    EXPECT_TRUE(server.WaitForClose());
    connection.Disconnect(); // nothing left to drop
    EXPECT_EQ(connection.SendPrivmsg("#c", "x"), 1);
    EXPECT_EQ(connection.SendUserMode("+i"), 1);
    EXPECT_EQ(connection.SendQuit("bye"), 0);
}

TEST(ConnectTest, RegistersWithPasswordFirst) {
    LoopbackListener listener;
    IrcConnection connection;
    ASSERT_EQ(connection.Connect("127.0.0.1", listener.port(), "me", "user", "Real", "secret"), 0);
    std::optional<LineSocket> server = listener.Accept();
    ASSERT_TRUE(server);
    EXPECT_EQ(server->ReadLine(), "PASS secret");
    EXPECT_EQ(server->ReadLine(), "NICK me");
    EXPECT_EQ(server->ReadLine(), "USER user * 0 :Real");
    EXPECT_EQ(connection.OwnNick(), "me");
}

TEST(ConnectTest, FailuresLeaveNoSocket) {
    const RefusingPort refusing;
    const struct {
        const char* description;
        std::string host;
        std::uint32_t port;
    } cases[] = {
        {"refused port", "127.0.0.1", refusing.port()},
        {"host that cannot be looked up", "", 6667},
        {"port beyond 16 bits keeps only the low bits", "127.0.0.1", 0x10000u + refusing.port()},
    };
    for (const auto& c : cases) {
        IrcConnection connection;
        EXPECT_EQ(connection.Connect(c.host, c.port, "me", "u", "r", ""), 1) << c.description;
        EXPECT_EQ(connection.socketHandle(), -1) << c.description;
        EXPECT_FALSE(connection.IsConnected()) << c.description;
    }
}

} // namespace
} // namespace orvex::test
