// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/events/EventFixture.h"

#include "conversation/TimeFormat.h"

#include <QDateTime>
#include <QTimeZone>

namespace orvex::test {
namespace {

// A channel tab is shown: every reply still goes to "System".
class NumericRepliesTest : public EventFixture {
protected:
    void SetUp() override {
        EventFixture::SetUp();
        ASSERT_TRUE(context.session.Tabs().Open("#chan"));
        context.session.Tabs().Activate("#chan");
    }
};

TEST_F(NumericRepliesTest, RepliesAreCutIntoTheirLines) {
    const struct {
        const char* description;
        std::string reply; // after the server prefix
        QString fragment;  // empty: nothing shown
    } rows[] = {
        {"MOTD start", "375 me :- irc.orvex.test Message of the day -", FormatSysLine("--------")},
        {"MOTD line", "372 me :- Be nice: really", FormatSysLine("- Be nice: really")},
        {"MOTD line without colon", "372 me hello", FormatSysLine("me hello")},
        {"MOTD line too short", "372 me", {}},
        {"MOTD end has no event", "376 me :End of MOTD command", {}},
        {"list start", "321 me Channel :Users  Name", FormatInfoLine("* Listing channels :")},
        {"list entry with topic", "322 me #chan 5 :all about <tea>",
         FormatInfoLine("#chan 5 (all about <tea>)")},
        {"list entry with empty topic", "322 me #quiet 1 :", FormatInfoLine("#quiet 1 ")},
        {"list entry without topic", "322 me #quiet 1", FormatInfoLine("#quiet 1")},
        {"list end", "323 me :End of LIST", FormatInfoLine("- End of channel list")},
        {"whois user", "311 me bob ~bob host.example * :Bob Bobson",
         FormatInfoLine("- bob is ~bob host.example *  (Bob Bobson).")},
        {"whois user without full name", "311 me bob ~bob host.example",
         FormatInfoLine("- bob is ~bob host.example ( ).")},
        {"whois user too short", "311 me bob ~bob", {}},
        {"whois server", "312 me bob irc.orvex.test :Orvex test server",
         FormatInfoLine("- bob is on server irc.orvex.test (Orvex test server).")},
        {"whois server too short", "312 me bob", {}},
        {"whois operator word for word", "313 me bob :is an IRC operator",
         FormatInfoLine("me bob :is an IRC operator")},
        {"whois idle", "317 me bob 12 1700000000 :seconds idle, signon time",
         FormatInfoLine("- bob is idle for 12, signon time " +
                        DateTimeText(QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20),
                                               QTimeZone::utc())) +
                        ".")},
        {"whois sign-on that is no number", "317 me bob 12 soon :seconds idle, signon time",
         FormatInfoLine("- bob is idle for 12, signon time soon.")},
        {"whois idle without sign-on", "317 me bob 12",
         FormatInfoLine("- bob is idle for 12, signon time  .")},
        {"whois idle too short", "317 me bob", {}},
        {"whois channels", "319 me bob :@#chan +#two",
         FormatInfoLine("- bob is joined to: @#chan +#two.")},
        {"whois channels without colon", "319 me bob #chan", {}},
        {"whois host", "378 me bob :is connecting from *@host.example 127.0.0.1",
         FormatInfoLine("- bob - is connecting from *@host.example 127.0.0.1.")},
        {"whois host without wording", "378 me bob", FormatInfoLine("- bob -  .")},
        {"whois host too short", "378 me", {}},
        {"end of whois", "318 me bob :End of WHOIS list", {}},
    };
    for (const auto& row : rows) {
        const std::uint32_t channelLines = LinesOf("#chan");
        const QStringList expected =
            row.fragment.isEmpty() ? QStringList() : QStringList{row.fragment};
        EXPECT_EQ(ShownBy("System", {":irc.orvex.test " + row.reply}), expected) << row.description;
        EXPECT_EQ(LinesOf("#chan"), channelLines) << row.description;
    }
    EXPECT_EQ(context.session.Tabs().CurrentName(), "#chan");
}

} // namespace
} // namespace orvex::test
