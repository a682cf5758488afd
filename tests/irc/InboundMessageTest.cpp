// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/InboundMessage.h"
#include "irc/MessageParser.h"

#include <gtest/gtest.h>

#include <string>

namespace orvex::inbound {

// Shown by gtest when a row fails: which type came out.
void PrintTo(const Message& message, std::ostream* out) {
    *out << "alternative " << message.index();
}

namespace {

// Parses one raw line and types it under the given server options, so a row covers both steps at
// once. The default argument stands for a server that has announced nothing.
Message TypedLine(const std::string& line, const ServerOptions& server = {}) {
    const std::optional<IrcMessage> parsed = ParseMessage(QByteArrayView(line));
    // EXPECT, not ASSERT: gtest's fatal checks return without a value, which does not compile in a
    // function that returns a Message. The Malformed without a command below therefore stands in
    // after a failed parse, and the remaining rows still run.
    EXPECT_TRUE(parsed) << line;
    return parsed ? Typed(*parsed, server) : Message(Malformed{});
}

// Starts from default options and applies the tokens of a 005 line on top, without its closing
// "are supported" text.
ServerOptions Announced(std::initializer_list<QByteArray> tokens) {
    ServerOptions options;
    ApplyServerOptions(options, QByteArrayList(tokens));
    return options;
}

// Member order matters, since the tables fill rows by position: the line as received, without its
// line ending, then the whole message expected from it.
struct Row {
    std::string line;
    Message typed;
};

// A failing row does not stop the others. PrintTo gives only the index of the alternative, so the
// line streamed after the check is what tells which row failed.
void Check(std::initializer_list<Row> rows, const ServerOptions& server = {}) {
    for (const Row& row : rows)
        EXPECT_EQ(TypedLine(row.line, server), row.typed) << row.line;
}

// The text keeps its \x01 bytes, and the Ctcp beside it holds the command in capitals and the rest
// after the space. The closing \x01 may be absent: "\x01PING 123" still gives PING and "123". An
// empty text is valid, but a missing one makes the line Malformed under its own command.
TEST(InboundMessage, MessagesNoticesAndTheirCtcp) {
    // The "action" literals are split after \x01 because a hex escape takes in every hex digit
    // that follows: joined, the "ac" would become part of the escape.
    Check({
        {":bob!b@h PRIVMSG #chan :hi there", Privmsg{"bob", "#chan", "hi there", {}}},
        {":bob!b@h PRIVMSG me :\x01VERSION\x01",
         Privmsg{"bob", "me", "\x01VERSION\x01", Ctcp{"VERSION", {}}}},
        {":bob!b@h PRIVMSG #c :\x01"
         "action waves slowly\x01",
         Privmsg{"bob", "#c",
                 "\x01"
                 "action waves slowly\x01",
                 Ctcp{"ACTION", "waves slowly"}}},
        {":bob!b@h PRIVMSG me :\x01PING 123",
         Privmsg{"bob", "me", "\x01PING 123", Ctcp{"PING", "123"}}},
        {":bob!b@h PRIVMSG me :\x01\x01", Privmsg{"bob", "me", "\x01\x01", Ctcp{}}},
        {":bob!b@h PRIVMSG me :", Privmsg{"bob", "me", "", {}}},
        {":srv NOTICE * :*** Looking up your hostname",
         Notice{"srv", "*", "*** Looking up your hostname", {}}},
        {":bob!b@h NOTICE me :\x01VERSION Orvex 1\x01",
         Notice{"bob", "me", "\x01VERSION Orvex 1\x01", Ctcp{"VERSION", "Orvex 1"}}},
        {":bob!b@h PRIVMSG #chan", Malformed{"PRIVMSG"}},
        {":bob!b@h PRIVMSG", Malformed{"PRIVMSG"}},
        {":bob!b@h NOTICE me", Malformed{"NOTICE"}},
    });
}

// The extra account and real name of a longer JOIN are dropped, and a missing reason comes out
// empty. TOPIC with an empty text is a valid message, while TOPIC without a channel is Malformed.
// For 332 the channel is the second parameter, after our nick, and the number serves as the
// Malformed command.
TEST(InboundMessage, MembershipAndTopics) {
    Check({
        {":alice!a@h JOIN :#chan", Join{"alice", "#chan"}},
        {":alice!a@h JOIN #chan account :Real Name", Join{"alice", "#chan"}},
        {":alice!a@h PART #chan :off to bed", Part{"alice", "#chan", "off to bed"}},
        {":alice!a@h PART #chan", Part{"alice", "#chan", {}}},
        {":op!o@h KICK #chan bob :no spam", Kick{"op", "#chan", "bob", "no spam"}},
        {":op!o@h KICK #chan bob", Kick{"op", "#chan", "bob", {}}},
        {":bob!b@h QUIT :Gone", Quit{"bob", "Gone"}},
        {":bob!b@h QUIT", Quit{"bob", {}}},
        {":bob!b@h NICK :robert", NickChange{"bob", "robert"}},
        {":bob!b@h TOPIC #chan :a new: topic", Topic{"bob", "#chan", "a new: topic"}},
        {":bob!b@h TOPIC #chan :", Topic{"bob", "#chan", {}}},
        {":s 332 me #chan :the topic", TopicReply{"#chan", "the topic"}},
        // Names that do not fit, for a channel type the server lacks, or none.
        {":alice!a@h JOIN", Malformed{"JOIN"}},
        {":alice!a@h JOIN bob", Malformed{"JOIN"}},
        {":alice!a@h PART +modeless", Malformed{"PART"}},
        {":op!o@h KICK #chan", Malformed{"KICK"}},
        {":op!o@h KICK bob alice", Malformed{"KICK"}},
        {":bob!b@h NICK", Malformed{"NICK"}},
        {":bob!b@h NICK #chan", Malformed{"NICK"}},
        {":bob!b@h NICK :two words", Malformed{"NICK"}},
        {":bob!b@h TOPIC", Malformed{"TOPIC"}},
        {":s 332 me bob :x", Malformed{"332"}},
        {":s 332 me", Malformed{"332"}},
    });
    // A nick as long as the server allows, and one longer.
    Check({{":a!a@h NICK abcdefghi", NickChange{"a", "abcdefghi"}},
           {":a!a@h NICK abcdefghij", Malformed{"NICK"}}},
          Announced({"NICKLEN=9"}));
}

// Each word loses its leading prefix characters, then everything from the "!": "@+alice" gives
// "@+" and "alice", "bob!b@host" gives no prefix and "bob". The double space yields no empty
// member, yet the raw text keeps it.
TEST(InboundMessage, NamesGiveEachMembersPrefixesAndNick) {
    // Shared by two rows, as the "=" before the channel may be left out.
    const Names names{
        "#chan", "@+alice bob!b@host  %carol", {{"@+", "alice"}, {"", "bob"}, {"%", "carol"}}};
    Check({
        {":s 353 me = #chan :@+alice bob!b@host  %carol", names},
        {":s 353 me #chan :@+alice bob!b@host  %carol", names},
        {":s 353 me = #chan :", Names{"#chan", {}, {}}},
        {":s 353 me = bob :alice", Malformed{"353"}},
        {":s 353 me :alice", Malformed{"353"}},
    });
    // With PREFIX=(v)+ the "@" is no prefix, so it stays part of the nick.
    Check({{":s 353 me = &local :@alice", Names{"&local", "@alice", {{"", "@alice"}}}}},
          Announced({"CHANTYPES=&", "PREFIX=(v)+"}));
}

// Parameters are handed out left to right, so one wrong kind shifts all that follow. In "-l+b-m"
// the -l takes nothing and the mask goes to +b. By default +j takes nothing either, so +o gets
// "3:5" and "frank" appears only in the words; once CHANMODES lists j with l, +j gets "3:5" and +o
// gets "frank". A mode left without its parameter makes the whole line Malformed.
TEST(InboundMessage, ChannelModesTakeTheirParametersByTheServersKinds) {
    // Fixes the sender to "op" and takes the channel flag from a leading "#", which holds for the
    // "#c" rows; the user mode row spells out its Mode instead.
    const auto mode = [](QByteArray target, QList<ModeChange> changes, QByteArrayList words) {
        return Mode{"op", target, target.startsWith('#'), changes, words};
    };
    // Without CHANMODES: lists and the key both ways, the limit when set.
    Check({
        {":op MODE #c +ov-k alice bob key",
         mode("#c", {{'+', 'o', "alice"}, {'+', 'v', "bob"}, {'-', 'k', "key"}},
              {"+ov-k", "alice", "bob", "key"})},
        {":op MODE #c +lk-o 5 secret bob",
         mode("#c", {{'+', 'l', "5"}, {'+', 'k', "secret"}, {'-', 'o', "bob"}},
              {"+lk-o", "5", "secret", "bob"})},
        {":op MODE #c -l+b-m *!*@spam",
         mode("#c", {{'-', 'l', {}}, {'+', 'b', "*!*@spam"}, {'-', 'm', {}}},
              {"-l+b-m", "*!*@spam"})},
        {":op MODE #c :+mn", mode("#c", {{'+', 'm', {}}, {'+', 'n', {}}}, {"+mn"})},
        {":op MODE #c +jo 3:5 frank",
         mode("#c", {{'+', 'j', {}}, {'+', 'o', "3:5"}}, {"+jo", "3:5", "frank"})},
        {":me MODE me :+iw-x",
         Mode{"me", "me", false, {{'+', 'i', {}}, {'+', 'w', {}}, {'-', 'x', {}}}, {"+iw-x"}}},
        {":op MODE #c +o", Malformed{"MODE"}},
        {":op MODE #c", Malformed{"MODE"}},
        {":op MODE", Malformed{"MODE"}},
    });
    // A server that names +j (a join limit "3:5") and a prefix of its own.
    Check(
        {
            {":op MODE #c +jo 3:5 frank",
             mode("#c", {{'+', 'j', "3:5"}, {'+', 'o', "frank"}}, {"+jo", "3:5", "frank"})},
            {":op MODE #c -jY+k frank x",
             mode("#c", {{'-', 'j', {}}, {'-', 'Y', "frank"}, {'+', 'k', "x"}},
                  {"-jY+k", "frank", "x"})},
        },
        Announced({"CHANMODES=beI,k,jl,imnpst", "PREFIX=(Yov)!@+"}));
}

// The flag that ends a Numeric tells whether the last parameter came after a colon; 319 depends on
// it, as "#a" is Malformed and ":#a" is not. A "*" after the CAP subcommand sets the flag for more
// lines to come. A 001 with an unusable nick or none is still a Welcome, with an empty nick, while
// its Numeric keeps the target as sent.
TEST(InboundMessage, RegistrationAndNumerics) {
    Check({
        {"PING :irc.orvex.test", Ping{"irc.orvex.test"}},
        {"PING", Ping{}},
        {":s CAP * LS * :multi-prefix sasl", Capability{"LS", "multi-prefix sasl", true}},
        {":s CAP * ls :sasl=PLAIN", Capability{"LS", "sasl=PLAIN", false}},
        {":s CAP me ACK :-chghost", Capability{"ACK", "-chghost", false}},
        {":s CAP me", Malformed{"CAP"}},
        {"AUTHENTICATE +", Authenticate{"+"}},
        {"AUTHENTICATE", Malformed{"AUTHENTICATE"}},
        {":me!u@old CHGHOST user new.host", HostChange{"me", "user", "new.host"}},
        {":me!u@old CHGHOST user", Malformed{"CHGHOST"}},
        {":bob!b@h AWAY :gone", Presence{"bob"}},
        {":s 001 me_ :Welcome to the net me_!u@10.0.0.1",
         Welcome{"me_", "u@10.0.0.1",
                 Numeric{"001", "me_", {"Welcome to the net me_!u@10.0.0.1"}, true}}},
        {":s 001 #bad :Welcome", Welcome{{}, {}, Numeric{"001", "#bad", {"Welcome"}, true}}},
        {":s 001", Welcome{{}, {}, Numeric{"001", {}, {}, false}}},
        {":s 005 me NICKLEN=9 CHANTYPES=# :are supported",
         ServerSupport{{"NICKLEN=9", "CHANTYPES=#"},
                       Numeric{"005", "me", {"NICKLEN=9", "CHANTYPES=#", "are supported"}, true}}},
        {":s 372 me :- hello", Numeric{"372", "me", {"- hello"}, true}},
        {":s 311 me bob b host * :Bob",
         Numeric{"311", "me", {"bob", "b", "host", "*", "Bob"}, true}},
        {":s 311 me bob b", Malformed{"311"}},
        {":s 319 me bob #a", Malformed{"319"}},
        {":s 319 me bob :#a", Numeric{"319", "me", {"bob", "#a"}, true}},
        {":s ERROR :Closing link", ClosingLink{"Closing link"}},
        {":s WALLOPS x", Other{"WALLOPS", {}, false}},
    });
}

} // namespace
} // namespace orvex::inbound
