// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and irc:// addresses, read without a window.
#include "shell/client/CommandLine.h"
#include "resources/Version.h"

#include <gtest/gtest.h>

namespace orvex {

void PrintTo(const CommandLineServer& server, std::ostream* out) {
    *out << server.ToUrl().toStdString();
}

namespace {

CommandLineServer Server(const char* host, std::uint16_t port, bool tls, const char* nick = "",
                         QStringList channels = {}) {
    return {QString::fromUtf8(host), port, tls, QString::fromUtf8(nick), channels};
}

CommandLine Parse(std::initializer_list<const char*> arguments) {
    QStringList list{QStringLiteral("orvex")};
    for (const char* argument : arguments)
        list.append(QString::fromUtf8(argument));
    return ParseCommandLine(list);
}

TEST(CommandLineTest, ServersFromAddressesAndOptions) {
    const struct {
        const char* description;
        std::initializer_list<const char*> arguments;
        CommandLineServer expected;
    } cases[] = {
        {"plain address", {"irc://irc.example.net"}, Server("irc.example.net", 6667, false)},
        {"with a port", {"irc://irc.example.net:6668/"}, Server("irc.example.net", 6668, false)},
        {"ircs means TLS on 6697",
         {"ircs://irc.example.net"},
         Server("irc.example.net", 6697, true)},
        {"ircs with its own port",
         {"ircs://irc.example.net:7000"},
         Server("irc.example.net", 7000, true)},
        {"channels after a bare #",
         {"ircs://irc.example.net:6697/#chan,#other"},
         Server("irc.example.net", 6697, true, "", {"#chan", "#other"})},
        {"channels written as %23",
         {"irc://irc.example.net/%23chan,%23other"},
         Server("irc.example.net", 6667, false, "", {"#chan", "#other"})},
        {"a name without prefix gets #, other prefixes stay",
         {"irc://irc.example.net/chan,&local,,#chan"},
         Server("irc.example.net", 6667, false, "", {"#chan", "&local"})},
        {"flags that only describe the target",
         {"irc://irc.example.net/orvex,ischannel"},
         Server("irc.example.net", 6667, false, "", {"#orvex"})},
        {"nick before the host",
         {"irc://alice@irc.example.net/#chan"},
         Server("irc.example.net", 6667, false, "alice", {"#chan"})},
        {"host names are case-insensitive",
         {"irc://IRC.Example.NET"},
         Server("irc.example.net", 6667, false)},
        {"IPv6 address", {"irc://[::1]:6680/#a"}, Server("::1", 6680, false, "", {"#a"})},
        {"bare host", {"irc.example.net"}, Server("irc.example.net", 6667, false)},
        {"bare host with options",
         {"--port", "7000", "--tls", "--nick", "bob", "irc.example.net"},
         Server("irc.example.net", 7000, true, "bob")},
        {"bare host with --tls takes 6697",
         {"irc.example.net", "--tls"},
         Server("irc.example.net", 6697, true)},
        {"options override the address",
         {"--nick", "bob", "--port=7001", "irc://al@h.example/#c"},
         Server("h.example", 7001, false, "bob", {"#c"})},
        {"--tls on irc:// without a port",
         {"--tls", "irc://h.example"},
         Server("h.example", 6697, true)},
        {"--tls on irc:// keeps its port",
         {"--tls", "irc://h.example:6667"},
         Server("h.example", 6667, true)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.description);
        const CommandLine line = Parse(row.arguments);
        EXPECT_EQ(line.action, CommandLineAction::Run) << line.text.toStdString();
        ASSERT_TRUE(line.server.has_value());
        EXPECT_EQ(*line.server, row.expected);
        // The form handed to a running instance reads back as the same server.
        const ParsedServer again = ParseServerUrl(line.server->ToUrl());
        ASSERT_TRUE(again.server.has_value()) << again.error.toStdString();
        EXPECT_EQ(*again.server, row.expected) << line.server->ToUrl().toStdString();
    }
}

TEST(CommandLineTest, BadCommandLinesFailWithAReasonAndExitCodeTwo) {
    const struct {
        const char* description;
        std::initializer_list<const char*> arguments;
        const char* reason; // part of the message
    } cases[] = {
        {"other scheme", {"http://irc.example.net"}, "not an irc:// or ircs:// address"},
        {"no host", {"irc:///#chan"}, "names no server"},
        {"port out of range", {"irc://irc.example.net:70000"}, "not a valid address"},
        {"port zero", {"irc://irc.example.net:0"}, "port 0"},
        {"not a number", {"irc://irc.example.net:66x7"}, "not a valid address"},
        {"password", {"irc://alice:secret@irc.example.net"}, "passwords"},
        {"channel key", {"irc://irc.example.net/#chan?key"}, "keys"},
        {"channel key after %23", {"irc://irc.example.net/%23chan?key"}, "keys"},
        {"nick with a blank", {"irc://a%20b@irc.example.net"}, "not a nick"},
        {"nick starting with a digit", {"--nick", "1bob", "irc.example.net"}, "not a nick"},
        {"channel with a blank", {"irc://irc.example.net/%23a%20b"}, "not a channel name"},
        {"channel with a line end", {"irc://irc.example.net/%23a%0D%0AQUIT"}, "not a channel name"},
        {"a person's link", {"irc://irc.example.net/bob,isnick"}, "isnick"},
        {"bad host", {"irc example net"}, "not a host name"},
        {"host with a slash", {"irc.example.net/#chan"}, "not a host name"},
        {"two servers", {"irc://a.example", "irc://b.example"}, "one server at most"},
        {"port option out of range", {"--port", "65536", "irc.example.net"}, "1 to 65535"},
        {"port option not a number", {"--port", "six", "irc.example.net"}, "1 to 65535"},
        {"options without a server", {"--tls"}, "need a server"},
        {"unknown option", {"--colour"}, "colour"},
        {"option without its value", {"irc.example.net", "--port"}, "port"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.description);
        const CommandLine line = Parse(row.arguments);
        EXPECT_EQ(line.action, CommandLineAction::Fail);
        EXPECT_EQ(line.exitCode, kUsageExitCode);
        EXPECT_FALSE(line.server.has_value());
        EXPECT_TRUE(line.text.startsWith("orvex: ")) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains(QString::fromUtf8(row.reason))) << line.text.toStdString();
    }
}

TEST(CommandLineTest, HelpAndVersionArePrintedAndNothingIsAWindowOnly) {
    const CommandLine help = Parse({"--help"});
    EXPECT_EQ(help.action, CommandLineAction::Print);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.text.startsWith("Usage: orvex [options] [server]")) << help.text.toStdString();
    for (const char* option : {"--port <port>", "--tls", "--nick <nick>", "--version"})
        EXPECT_TRUE(help.text.contains(QString::fromLatin1(option))) << option;

    for (const char* option : {"--version", "-v"}) {
        const CommandLine version = Parse({option});
        EXPECT_EQ(version.action, CommandLineAction::Print);
        EXPECT_EQ(version.text, QStringLiteral("orvex %1\n").arg(ProgramVersion));
    }
    const CommandLine nothing = Parse({});
    EXPECT_EQ(nothing.action, CommandLineAction::Run);
    EXPECT_FALSE(nothing.server.has_value());
}

} // namespace
} // namespace orvex
