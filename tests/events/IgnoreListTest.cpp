// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/IgnoreList.h"
#include "tests/events/EventFixture.h"

namespace orvex::test {
namespace {

// A star may cover several characters, including ones that also come next in the mask: in
// "a*b*c!u@h" the first star takes "X" and the second "YbZ". A question mark needs exactly one
// character, so "trll" fails where "trall" passes, and "trolley" fails because "!" must follow
// "troll" directly.
TEST(IgnoreMaskTest, GlobsMatchWholeSendersInEitherCase) {
    const struct {
        const char* mask;
        const char* sender;
        bool matches;
    } rows[] = {
        {"troll!*@*", "troll!t@host.example", true},
        {"troll!*@*", "TROLL!t@host.example", true},
        {"troll!*@*", "trolley!t@host.example", false},
        {"*!*@*.bad.example", "anyone!x@a.bad.example", true},
        {"*!*@*.bad.example", "anyone!x@bad.example", false},
        {"tr?ll!*@*", "trall!u@h", true},
        {"tr?ll!*@*", "trll!u@h", false},
        {"[x]!*@*", "[x]!u@h", true}, // brackets are themselves
        {"[x]!*@*", "x!u@h", false},
        {"a*b*c!u@h", "aXbYbZc!u@h", true},
        {"*", "", true},
        {"a", "", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MaskMatches(QString(row.mask), QString(row.sender)), row.matches)
            << row.mask << " ~ " << row.sender;
    // A bare nick is widened to cover any user and host, while text that already has an "@" is
    // kept as typed, even without a "!".
    EXPECT_EQ(FullMask("troll"), "troll!*@*");
    EXPECT_EQ(FullMask("*@bad.host"), "*@bad.host");
}

class IgnoreListTest : public EventFixture {
protected:
    // Leaves two tabs, "System" and "#chan". Written() empties the socket here so that a later
    // call returns just what the test itself caused.
    void SetUp() override {
        EventFixture::SetUp();
        ASSERT_TRUE(context.session.Tabs().Open("#chan"));
        ConnectToServer();
        Feed({":irc.orvex.test 001 me :Welcome me!u@h"});
        context.session.SetLink(LinkState::Connected);
        Written(); // the JOIN that follows the welcome
        ASSERT_TRUE(AddIgnoredMask(context.settings, "troll!*@*"));
        ASSERT_TRUE(AddIgnoredMask(context.settings, "*!*@*.spam.example"));
    }
};

// Nothing of an ignored sender shows anywhere or is answered; the same lines
// from anyone else are.
TEST_F(IgnoreListTest, AnIgnoredSenderIsNeitherShownNorAnswered) {
    // The ACTION literal is split after \x01 because a hex escape takes all hex digits that
    // follow, and would swallow the "A" and "C". "V" is no hex digit, so VERSION needs no split.
    const char* lines[] = {
        "PRIVMSG #chan :hello",
        "PRIVMSG #chan :\x01"
        "ACTION waves\x01",
        "PRIVMSG me :psst",
        "NOTICE me :notice",
        "PRIVMSG me :\x01VERSION\x01",
    };
    // "Troll" is caught by the nick mask despite its capital, and "x" by the host mask.
    for (const char* sender : {":Troll!t@home.example ", ":x!y@relay.spam.example "}) {
        for (const char* line : lines) {
            // Both tabs are summed, so a line diverted from "#chan" to "System" would be noticed
            // too.
            const std::uint32_t before = LinesOf("System") + LinesOf("#chan");
            Feed({sender + std::string(line)});
            EXPECT_EQ(LinesOf("System") + LinesOf("#chan"), before) << sender << line;
        }
    }
    EXPECT_EQ(context.session.Tabs().Count(), 2u) << "no private tab opened";
    EXPECT_EQ(context.sounds, 0);
    EXPECT_EQ(Written(), std::vector<std::string>{}) << "no CTCP answer";

    // The counterpart with a sender no mask covers: the channel gains one line and the private
    // message opens a tab.
    const std::uint32_t before = LinesOf("#chan");
    Feed({":alice!a@home.example PRIVMSG #chan :hello", ":alice!a@h PRIVMSG me :psst"});
    EXPECT_EQ(LinesOf("#chan"), before + 1);
    EXPECT_GE(context.session.Tabs().Find("alice"), 0);
}

} // namespace
} // namespace orvex::test
