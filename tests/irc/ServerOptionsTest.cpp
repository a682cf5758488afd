// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/NameRules.h"
#include "irc/ServerOptions.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// Checks how the tokens a server announces about itself become ServerOptions, and how those
// options then decide what a mode, a channel name or a names entry means. Applied takes the
// options by value and returns the changed copy, so a test can build on an earlier result and
// still compare with it. Called without options it starts from the defaults.
ServerOptions Applied(std::initializer_list<QByteArray> tokens, ServerOptions options = {}) {
    ApplyServerOptions(options, QByteArrayList(tokens));
    return options;
}

TEST(ServerOptions, TokensOfTodaysServers) {
    // The doubled backslash puts the four characters \x20 into the token, which are read as a
    // blank. PREFIX pairs modes and symbols by position: q with "~" through v with "+".
    const ServerOptions options =
        Applied({"AWAYLEN=200", "CASEMAPPING=ascii", "CHANTYPES=#&!+", "CHANNELLEN=64",
                 "NETWORK=Orvex\\x20Test", "NICKLEN=30", "PREFIX=(qaohv)~&@%+", "SAFELIST"});
    EXPECT_EQ(options.caseMapping, CaseMapping::Ascii);
    EXPECT_EQ(options.channelTypes, "#&!+");
    EXPECT_EQ(options.channelLength, 64);
    EXPECT_EQ(options.nickLength, 30);
    EXPECT_EQ(options.network, "Orvex Test");
    EXPECT_EQ(options.prefixModes, "qaohv");
    EXPECT_EQ(options.prefixSymbols, "~&@%+");
}

TEST(ServerOptions, NonsenseKeepsTheOptionAndANegationRestoresTheDefault) {
    const ServerOptions said = Applied({"NICKLEN=30", "PREFIX=(ov)@+", "CASEMAPPING=ascii"});
    // A negative length, a word for a number, three modes for two symbols and a list without
    // parentheses: each is ignored, and the value said before stays.
    const ServerOptions kept = Applied({"NICKLEN=-4", "NICKLEN=x", "PREFIX=(ohv)@+", "PREFIX=ov"},
                                       said);
    EXPECT_EQ(kept, said);
    const ServerOptions reset = Applied({"-NICKLEN", "-CASEMAPPING", "-PREFIX"}, said);
    EXPECT_EQ(reset, ServerOptions());
    // A server without channel prefixes for modes says so with an empty value.
    EXPECT_EQ(Applied({"PREFIX="}).prefixSymbols, "");
}

TEST(ServerOptions, ChannelModeKindsSayWhichModesTakeAParameter) {
    const ServerOptions rfc;
    // CHANMODES has four kinds between its commas: lists (beI) and k take a parameter both ways, j
    // and l only when set, the last group never. Modes from PREFIX, such as Y, take one both ways.
    const ServerOptions announced = Applied({"CHANMODES=beI,k,jl,imnpst", "PREFIX=(Yov)!@+"});
    // The rows refer to the options and don't copy them, so both objects must outlive the table.
    const struct {
        const ServerOptions& options;
        char mode;
        bool whenSet;
        bool whenUnset;
    } rows[] = {
        {rfc, 'b', true, true},  {rfc, 'k', true, true},  {rfc, 'l', true, false},
        {rfc, 'o', true, true},  {rfc, 'v', true, true},  {rfc, 'm', false, false},
        {rfc, 'j', false, false}, // a letter named nowhere takes none
        {announced, 'j', true, false}, {announced, 'Y', true, true},
        {announced, 'q', false, false}, // no prefix mode of this server
    };
    for (const auto& row : rows) {
        EXPECT_EQ(TakesParameter(row.options, row.mode, true), row.whenSet) << row.mode;
        EXPECT_EQ(TakesParameter(row.options, row.mode, false), row.whenUnset) << row.mode;
    }
    EXPECT_EQ(StatusSymbolOf(announced, 'Y'), '!');
    EXPECT_EQ(StatusSymbolOf(rfc, 'o'), '@');
    // A mode without a status symbol gives NUL, so callers must check for it before using the
    // character.
    EXPECT_EQ(StatusSymbolOf(rfc, 'b'), '\0');
    EXPECT_EQ(Applied({"CHANMODES=b"}).setParameterModes, "") << "kinds left out are empty";
    EXPECT_EQ(Applied({"-CHANMODES"}, announced).listModes, rfc.listModes);
}

TEST(ServerOptions, TheTokensAreBetweenTheNickAndTheClosingText) {
    const QByteArrayList params = {"me", "NICKLEN=9", "CHANTYPES=#", "are supported"};
    EXPECT_EQ(ServerOptionTokens(params, true), QByteArrayList({"NICKLEN=9", "CHANTYPES=#"}));
    // The flag says whether the last parameter is closing text. With false it is kept as a token,
    // which makes three; a list with only the nick or nothing at all gives no tokens.
    EXPECT_EQ(ServerOptionTokens(params, false).size(), 3);
    EXPECT_TRUE(ServerOptionTokens({"me"}, false).isEmpty());
    EXPECT_TRUE(ServerOptionTokens({}, true).isEmpty());
}

TEST(ServerOptions, ChannelsAreKnownByTheServersTypesAndNamesEntriesGiveTheNick) {
    const ServerOptions options = Applied({"CHANTYPES=#&!+", "PREFIX=(qov)~@+"});
    for (const char* channel : {"#orvex", "&local", "!12345abc", "+modeless"})
        EXPECT_TRUE(IsChannelName(channel, options.channelTypes)) << channel;
    // What counts as a channel depends on the server: "#orvex" is none where only "&" was
    // announced.
    EXPECT_FALSE(IsChannelName("#orvex", Applied({"CHANTYPES=&"}).channelTypes));
    EXPECT_FALSE(IsChannelName("bob", options.channelTypes));
    // Leading characters are taken as prefixes as long as the server knows them as symbols, and
    // the nick ends at "!". An entry of "@" alone gives an empty nick, which callers have to
    // expect.
    const struct {
        const char* entry;
        const char* prefixes;
        const char* nick;
    } entries[] = {
        {"~@+bob", "~@+", "bob"}, {"@+bob!b@10.0.0.1", "@+", "bob"}, {"bob", "", "bob"},
        {"@", "@", ""},
        {"%bob", "", "%bob"}, // "%" is no prefix of this server, so it is part of the name
    };
    for (const auto& row : entries) {
        const NamesEntry parsed = ParseNamesEntry(options, row.entry);
        EXPECT_EQ(parsed.prefixes, row.prefixes) << row.entry;
        EXPECT_EQ(parsed.nick, row.nick) << row.entry;
    }
}

} // namespace
} // namespace orvex
