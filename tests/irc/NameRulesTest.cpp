// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/NameRules.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(NameRules, NicksAServerMayGive) {
    const struct {
        const char* nick;
        // The limit differs per row so that the same check covers a shorter one: "nine_char" just
        // fits in 9, and "ten_chars_" is one too long.
        qsizetype maxLength;
        bool valid;
    } rows[] = {
        {"me", kLongestNick, true},
        {"[away]_bob|2", kLongestNick, true},
        {"`^{}\\", kLongestNick, true},
        {"\xc3\xa9lodie", kLongestNick, true}, // servers that allow UTF-8
        {"", kLongestNick, false},
        {"two words", kLongestNick, false},
        {"#chan", kLongestNick, false},
        {"&local", kLongestNick, false},
        {"1abc", kLongestNick, false},
        {"-dash", kLongestNick, false},
        {":colon", kLongestNick, false},
        {"a,b", kLongestNick, false},
        {"nick!user", kLongestNick, false},
        {"user@host", kLongestNick, false},
        {"irc.server.net", kLongestNick, false},
        {"wild*", kLongestNick, false},
        {"bell\x07", kLongestNick, false},
        {"nine_char", 9, true},
        {"ten_chars_", 9, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsValidNick(row.nick, row.maxLength), row.valid) << row.nick;
    // Without a second argument the limit is kLongestNick, and a nick of exactly that length still
    // passes.
    EXPECT_TRUE(IsValidNick(QByteArray(kLongestNick, 'a')));
    EXPECT_FALSE(IsValidNick(QByteArray(kLongestNick + 1, 'a')));
}

// Only names that start with # and have something after it pass. A name with & is refused, as is
// one holding a blank, comma, colon or control character, while bytes past ASCII are accepted.
TEST(NameRules, ChannelNames) {
    const struct {
        const char* name;
        bool valid;
    } rows[] = {
        {"#chan", true},  {"##c++", true},   {"#\xc3\xa9t\xc3\xa9", true},
        {"", false},      {"#", false},      {"System", false},
        {"bob", false},   {"&local", false}, {"#a b", false},
        {"#a,#b", false}, {"#a:b", false},   {"#bell\x07", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsChannelName(row.name), row.valid) << row.name;
    // The # counts towards the length, so kLongestChannel - 1 further characters fill the limit
    // exactly and one more breaks it.
    EXPECT_TRUE(IsChannelName("#" + QByteArray(kLongestChannel - 1, 'c')));
    EXPECT_FALSE(IsChannelName("#" + QByteArray(kLongestChannel, 'c')));
}

} // namespace
} // namespace orvex
