// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/events/EventFixture.h"

#include "conversation/TimeFormat.h"
#include "events/ReadableReplies.h"

#include <QDateTime>
#include <QTimeZone>

namespace orvex::test {
namespace {

// A channel tab is shown: every reply still goes to "System".
class NumericRepliesTest : public EventFixture {
protected:
    void SetUp() override {
        EventFixture::SetUp();
        // A failed assertion ends the setup here, since the tests below count lines in this tab
        // and need it to exist.
        ASSERT_TRUE(context.session.Tabs().Open("#chan"));
        context.session.Tabs().Activate("#chan");
    }
};

// The rows pair complete replies with shortened ones. Where a reply is too short nothing is shown,
// but some missing values leave their gap in the sentence, as in "signon time  ." for a 317
// without a sign-on. The sign-on 1700000000 is 22:13:20 UTC on 14 November 2023, which the
// expected text builds through the same formatter, so the row does not depend on the date format.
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
        // Counted afresh for each row, so that a line straying into the channel tab is blamed on
        // the reply that caused it.
        const std::uint32_t channelLines = LinesOf("#chan");
        // An empty fragment means that no line at all is added, which is an empty list and not a
        // list holding one empty string.
        const QStringList expected =
            row.fragment.isEmpty() ? QStringList() : QStringList{row.fragment};
        EXPECT_EQ(ShownBy("System", {":irc.orvex.test " + row.reply}), expected) << row.description;
        EXPECT_EQ(LinesOf("#chan"), channelLines) << row.description;
    }
    // Writing to System must not bring its tab to the front either.
    EXPECT_EQ(context.session.Tabs().CurrentName(), "#chan");
}

} // namespace
} // namespace orvex::test

namespace orvex::test {
namespace {

// The desktop's form: a WHOIS shows as one block in the shown tab when it
// ends, and other replies say each word once.
class ReadableRepliesTest : public NumericRepliesTest {
protected:
    void SetUp() override {
        // The base setup comes first because it opens and activates #chan, the shown tab where
        // these tests expect their blocks.
        NumericRepliesTest::SetUp();
        context.session.SetReadableReplies(true);
    }
};

TEST_F(ReadableRepliesTest, AWhoisIsOneBlockInTheShownTabWhenItEnds) {
    const QString signOn =
        DateTimeText(QDateTime(QDate(2027, 1, 2), QTime(19, 24), QTimeZone::utc()));
    // The same instant as signOn, sent as seconds since 1970 the way the server gives it, so the
    // text and the number cannot drift apart.
    const qint64 signOnSeconds =
        QDateTime(QDate(2027, 1, 2), QTime(19, 24), QTimeZone::utc()).toSecsSinceEpoch();
    const std::uint32_t systemLines = LinesOf("System");
    // Seven replies add up to seven lines in the order they came, and 318 releases them. User and
    // host are joined with @, the space after +#two is dropped, and the away reply becomes part of
    // the block instead of a line of its own.
    EXPECT_EQ(ShownBy("#chan", {":irc.orvex.test 311 me bob ~bob host.example * :Bob Bobson",
                                ":irc.orvex.test 319 me bob :@#chan +#two ",
                                ":irc.orvex.test 312 me bob irc.orvex.test :Orvex test server",
                                ":irc.orvex.test 313 me bob :is an IRC operator",
                                ":irc.orvex.test 330 me bob bobacct :is logged in as",
                                ":irc.orvex.test 301 me bob :gone fishing",
                                ":irc.orvex.test 317 me bob 31 " + std::to_string(signOnSeconds) +
                                    " :seconds idle, signon time",
                                ":irc.orvex.test 318 me bob :End of WHOIS list"}),
              (QStringList{FormatInfoLine("* bob is ~bob@host.example (Bob Bobson)"),
                           FormatInfoLine("- channels: @#chan +#two"),
                           FormatInfoLine("- server: irc.orvex.test (Orvex test server)"),
                           FormatInfoLine("- is an IRC operator"),
                           FormatInfoLine("- account: bobacct"),
                           FormatInfoLine("- away: gone fishing"),
                           FormatInfoLine("- idle 31 s, signed on " + signOn)}));
    EXPECT_EQ(LinesOf("System"), systemLines);
    // The end must also remove the collected record, or a later WHOIS could meet leftovers of this
    // one.
    EXPECT_TRUE(context.session.Facts().whoisUnderway.isEmpty());

    // Nothing shows before the end; a new user line starts the block afresh.
    EXPECT_EQ(ShownBy("#chan", {":irc.orvex.test 311 me Bob ~b h * :B",
                                ":irc.orvex.test 317 me BOB 4000"}),
              QStringList());
    // The new 311 throws away the unfinished record, so the 4000 seconds of idle time fed before
    // leave no idle line. The empty full name drops its brackets, and BOB ends the block begun for
    // bob because nicks are compared without case.
    EXPECT_EQ(ShownBy("#chan", {":irc.orvex.test 311 me bob ~bob h :",
                                ":irc.orvex.test 318 me BOB :End of WHOIS list"}),
              (QStringList{FormatInfoLine("* bob is ~bob@h")}));
}

// A duration shows at most its two largest units and cuts off the rest: 90061 s is one day, one
// hour, one minute and one second, and reads "1 d 1 h". For numerics without a form of their own,
// leading numbers are dropped when the text repeats them, as with 4 4, and kept when it does not,
// as with the 3 of "3 channels formed".
TEST_F(ReadableRepliesTest, TimesReadInUnitsAndRepliesSayEachWordOnce) {
    const struct {
        qint64 seconds;
        QString text;
    } durations[] = {{0, "0 s"},       {59, "59 s"},          {60, "1 min 0 s"},
                     {3599, "59 min 59 s"}, {3600, "1 h 0 min"}, {86399, "23 h 59 min"},
                     {90061, "1 d 1 h"}};
    for (const auto& row : durations)
        EXPECT_EQ(DurationText(row.seconds), row.text) << row.seconds;

    const struct {
        const char* description;
        std::string reply;
        QString fragment; // in "System"; empty: nothing
    } rows[] = {
        {"counts the text repeats", "265 me 4 4 :Current local users 4, max 4",
         FormatSysLine("Current local users 4, max 4")},
        {"a count the text does not say", "254 me 3 :channels formed",
         FormatSysLine("3 channels formed")},
        {"tokens before the text", "005 me CHANTYPES=# NICKLEN=9 :are supported by this server",
         FormatSysLine("CHANTYPES=# NICKLEN=9 are supported by this server")},
        {"only a trailing text", "250 :Highest connection count", FormatSysLine("Highest connection count")},
        {"no text", "999 me", {}},
    };
    for (const auto& row : rows) {
        const QStringList expected = row.fragment.isEmpty() ? QStringList() : QStringList{row.fragment};
        EXPECT_EQ(ShownBy("System", {":irc.orvex.test " + row.reply}), expected) << row.description;
    }
}

// An away reply outside a WHOIS goes to the nick's tab, else the shown one.
TEST_F(ReadableRepliesTest, AnAwayReplyGoesWhereTheTalkIs) {
    ASSERT_TRUE(context.session.Tabs().Open("bob"));
    // With #chan in front, Bob's reply landing in the bob tab shows that an existing tab of the
    // nick, matched without case, wins over the shown one. Carol has no tab, so hers falls back to
    // #chan.
    context.session.Tabs().Activate("#chan");
    EXPECT_EQ(ShownBy("bob", {":irc.orvex.test 301 me Bob :at lunch"}),
              (QStringList{FormatInfoLine("* Bob is away: at lunch")}));
    EXPECT_EQ(ShownBy("#chan", {":irc.orvex.test 301 me carol :in a meeting"}),
              (QStringList{FormatInfoLine("* carol is away: in a meeting")}));
}

// LIST goes into the session's channel list, formatting stripped, and the
// first entry after an end begins a new listing.
TEST_F(ReadableRepliesTest, ListRepliesFillTheChannelList) {
    const std::uint32_t systemLines = LinesOf("System");
    // The literal is split after the first \x02, the bold code, because a hex escape takes in as
    // many hex digits as follow and would swallow the a of "all". The second one is ended by the
    // space.
    Feed({":irc.orvex.test 321 me Channel :Users  Name", ":irc.orvex.test 322 me #tea 5 :\x02" "all\x02 about tea",
          ":irc.orvex.test 322 me #quiet 1 :", ":irc.orvex.test 322 me #bare"});
    // Held by reference, so the checks after later feeds see the session's current listing without
    // fetching it again.
    const ChannelListing& listing = context.session.Listing();
    EXPECT_FALSE(listing.Complete());
    Feed({":irc.orvex.test 323 me :End of LIST"});
    EXPECT_TRUE(listing.Complete());
    // Entries keep the order of arrival. A missing count reads as 0, and a missing topic looks the
    // same as an empty one.
    EXPECT_EQ(listing.Entries(), (QList<ListedChannel>{{"#tea", 5, "all about tea"},
                                                       {"#quiet", 1, ""},
                                                       {"#bare", 0, ""}}));
    // In this mode the listing adds nothing to System, unlike the plain form, where its start,
    // entries and end are lines there.
    EXPECT_EQ(LinesOf("System"), systemLines);
    const std::uint64_t generation = listing.Generation();
    // No 321 comes first this time: the 322 after a finished listing is enough to drop the three
    // old entries, and the generation must grow so that the change can be noticed.
    Feed({":irc.orvex.test 322 me #new 2 :x", ":irc.orvex.test 323 me :End of LIST"});
    EXPECT_EQ(listing.Entries(), (QList<ListedChannel>{{"#new", 2, "x"}}));
    EXPECT_GT(listing.Generation(), generation);
    // An end with no entries before it is a complete, empty listing, so #new must not remain from
    // the previous one.
    Feed({":irc.orvex.test 323 me :End of LIST"});
    EXPECT_TRUE(listing.Entries().isEmpty());
}

} // namespace
} // namespace orvex::test
