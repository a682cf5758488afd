// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/ProtocolLog.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// Checks what the raw protocol log may show and which log levels are on by default. Each table row
// pairs a line with its expected masked form: PASS and AUTHENTICATE lose all arguments, OPER keeps
// the account name, and only a leading command word counts, in either case.
TEST(ProtocolLogTest, SecretsNeverReachTheRawLog) {
    const struct {
        QByteArray line, logged;
    } rows[] = {
        {"PASS sesame", "PASS ****"},
        {"pass :open sesame", "PASS ****"},
        {"AUTHENTICATE PLAIN", "AUTHENTICATE ****"},
        {"AUTHENTICATE dXNlcgB1c2VyAHNlY3JldA==", "AUTHENTICATE ****"},
        {"OPER admin hunter2", "OPER admin ****"},
        {"PRIVMSG #c :PASS is a word", "PRIVMSG #c :PASS is a word"},
        {"NICK me", "NICK me"},
        {"PASS", "PASS"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MaskedForLog(row.line), row.logged) << row.line.constData();
}

TEST(ProtocolLogTest, QuietUnlessAskedFor) {
    EXPECT_FALSE(ircLog().isDebugEnabled());
    EXPECT_FALSE(ircRawLog().isDebugEnabled());
    EXPECT_TRUE(ircRawLog().isWarningEnabled());
}

} // namespace
} // namespace orvex
