// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/MessageParser.h"

#include <gtest/gtest.h>

#include <ostream>

namespace orvex {

// GoogleTest finds this function through argument-dependent lookup when a comparison fails. It has
// to stay in the namespace of IrcMessage and outside the unnamed one, or failures print raw bytes
// instead.
void PrintTo(const IrcMessage& m, std::ostream* out) {
    *out << "{";
    // Iterators are used because a range-based loop over a QMap gives only the values, and the
    // keys are wanted as well.
    for (auto tag = m.tags.begin(); tag != m.tags.end(); ++tag)
        *out << "@" << tag.key().toStdString() << "=" << tag.value().toStdString() << " ";
    *out << m.source.nick.toStdString() << "!" << m.source.user.toStdString() << "@"
         << m.source.host.toStdString() << " " << m.command.toStdString();
    for (const QByteArray& param : m.params)
        *out << " [" << param.toStdString() << "]";
    *out << (m.trailing ? " trailing}" : "}");
}

namespace {

// Builds an expected message. Set trailing when the last parameter was introduced by a colon:
// "PING :abc" and "PING abc" have the same parameters and differ only in this flag.
IrcMessage Message(IrcSource source, QByteArray command, QByteArrayList params,
                   bool trailing = false, QMap<QByteArray, QByteArray> tags = {}) {
    IrcMessage message;
    message.tags = std::move(tags);
    message.source = std::move(source);
    message.command = std::move(command);
    message.params = std::move(params);
    message.trailing = trailing;
    return message;
}

// The whole parsed message is compared, so each row also proves that the fields it does not
// mention stay empty. The command comes out in upper case, runs of blanks count as one separator,
// and a colon opens the trailing text only at the start of a parameter: "X a:b c" keeps "a:b"
// whole, while "X a :b :c  d " ends in "b :c  d " with its blanks.
TEST(MessageParserTest, LinesBecomeMessages) {
    const IrcSource none;
    const IrcSource alice{"alice", "al", "host.example"};
    const struct {
        const char* description;
        QByteArray line;
        // No value is expected for a line that holds no command, such as one with only blanks,
        // tags or a source. In tag values "\:" becomes a semicolon and "\s" a blank, an unknown
        // escape like "\x" loses its backslash, and a lone backslash at the end vanishes. An entry
        // with an empty key is dropped, and of a repeated key the last value wins.
        std::optional<IrcMessage> expected;
    } cases[] = {
        {"source, target and trailing text", ":alice!al@host.example PRIVMSG #chan :hello there",
         Message(alice, "PRIVMSG", {"#chan", "hello there"}, true)},
        {"server source", ":irc.test 001 me :Welcome",
         Message({"irc.test", {}, {}}, "001", {"me", "Welcome"}, true)},
        {"nick and host without user", ":alice@host.example JOIN #c",
         Message({"alice", {}, "host.example"}, "JOIN", {"#c"})},
        {"nick and user without host", ":alice!al QUIT", Message({"alice", "al", {}}, "QUIT", {})},
        {"no source", "PING :abc", Message(none, "PING", {"abc"}, true)},
        {"lower-case command", "ping irc.test", Message(none, "PING", {"irc.test"})},
        {"source before any command", ":srv PING :x",
         Message({"srv", {}, {}}, "PING", {"x"}, true)},
        {"no parameters", ":srv QUIT", Message({"srv", {}, {}}, "QUIT", {})},
        {"only a command", "GARBAGE", Message(none, "GARBAGE", {})},
        {"parameters without trailing", ":srv 004 me srv v1 o o",
         Message({"srv", {}, {}}, "004", {"me", "srv", "v1", "o", "o"})},
        {"empty trailing",
         ":bob TOPIC #chan :", Message({"bob", {}, {}}, "TOPIC", {"#chan", ""}, true)},
        {"trailing keeps colons and blanks", "X a :b :c  d ",
         Message(none, "X", {"a", "b :c  d "}, true)},
        {"colon inside a middle parameter", "X a:b c", Message(none, "X", {"a:b", "c"})},
        {"many blanks everywhere", "  :srv   MODE   #c  +o   bob  ",
         Message({"srv", {}, {}}, "MODE", {"#c", "+o", "bob"})},
        {"tags", "@time=2026-01-01T00:00:00Z;msgid=abc :srv NOTICE me :hi",
         Message({"srv", {}, {}}, "NOTICE", {"me", "hi"}, true,
                 {{"time", "2026-01-01T00:00:00Z"}, {"msgid", "abc"}})},
        {"escaped tag value", R"(@k=a\:b\sc\\d\re\nf\xg\ PING x)",
         Message(none, "PING", {"x"}, false, {{"k", "a;b c\\d\re\nfxg"}})},
        {"tag without value, empty key and repeated key", "@a;=x;b=1;b=2 PING x",
         Message(none, "PING", {"x"}, false, {{"a", ""}, {"b", "2"}})},
        {"bytes stay as they are", ":caf\xc3\xa9 PRIVMSG #c :\xff\x01",
         Message({"caf\xc3\xa9", {}, {}}, "PRIVMSG", {"#c", "\xff\x01"}, true)},
        {"empty line", "", std::nullopt},
        {"blanks only", "   ", std::nullopt},
        {"source only", ":srv", std::nullopt},
        {"source and blanks", ":srv   ", std::nullopt},
        {"tags only", "@a=b", std::nullopt},
        {"colon alone", ":", std::nullopt},
        {"empty source parts", ":!@ PING x", Message(none, "PING", {"x"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseMessage(c.line), c.expected) << c.description;
}

// Callers may ask for parameters and tags without checking first: what is absent reads as empty.
TEST(MessageParserTest, AbsentParametersAndTagsReadEmpty) {
    const std::optional<IrcMessage> message = ParseMessage(":srv 001 me");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->param(0), "me");
    EXPECT_TRUE(message->param(1).isEmpty());
    // A negative index is treated like one past the end instead of reaching the list.
    EXPECT_TRUE(message->param(-1).isEmpty());
    EXPECT_TRUE(message->tag("time").isEmpty());
}

} // namespace
} // namespace orvex
