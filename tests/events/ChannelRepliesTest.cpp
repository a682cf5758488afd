// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/events/EventFixture.h"

#include "conversation/TimeFormat.h"

#include <QDateTime>

namespace orvex::test {
namespace {

// "#chan" is open and shown; "#other" has no tab.
class ChannelRepliesTest : public EventFixture {
protected:
    // The fixture's own set-up runs first, since the tabs belong to the session it prepares.
    // ASSERT_TRUE ends the set-up if the tab can't be opened, and activating "#chan" makes it the
    // shown tab that both tests start from.
    void SetUp() override {
        EventFixture::SetUp();
        ASSERT_TRUE(context.session.Tabs().Open("#chan"));
        context.session.Tabs().Activate("#chan");
    }
};

// Formats the expected time with DateTimeText and in local time, so the tables hold no written-out
// date and pass in whatever time zone the tests run.
QString Moment(qint64 seconds) {
    return DateTimeText(QDateTime::fromSecsSinceEpoch(seconds));
}

// The tab column says where to look for the line. Modes and creation time of "#other", which has
// no tab, fall back to "System", while its topic setter is dropped. A creation time that isn't a
// number is shown as it came ("soon").
TEST_F(ChannelRepliesTest, ChannelFactsReadAsSentencesWithDates) {
    const struct {
        const char* description;
        std::string reply; // after the server prefix
        const char* tab;
        QString fragment; // empty: nothing shown
    } rows[] = {
        {"modes", "324 me #chan +ntl 10", "#chan",
         FormatInfoLine("* Channel #chan modes: +ntl 10")},
        {"no modes", "324 me #chan +", "#chan", FormatInfoLine("* Channel #chan has no modes set")},
        {"modes of a channel without a tab", "324 me #other :+s", "System",
         FormatInfoLine("* Channel #other modes: +s")},
        {"modes without a mode field", "324 me #chan", "#chan", {}},
        {"creation", "329 me #chan 1798918590", "#chan",
         FormatInfoLine("* Channel #chan created on " + Moment(1798918590))},
        {"creation of a channel without a tab", "329 me #other 1798918590", "System",
         FormatInfoLine("* Channel #other created on " + Moment(1798918590))},
        {"creation that is no number", "329 me #chan soon", "#chan",
         FormatInfoLine("* Channel #chan created on soon")},
        {"topic setter", "333 me #chan opbot 1798919051", "#chan",
         FormatInfoLine("* Topic set by opbot on " + Moment(1798919051))},
        {"topic setter as a mask", "333 me #chan opbot!bot@host.example :1798919051", "#chan",
         FormatInfoLine("* Topic set by opbot on " + Moment(1798919051))},
        {"topic setter without a time", "333 me #chan opbot", "#chan", {}},
        {"topic setter of a channel without a tab", "333 me #other opbot 1798919051", "System", {}},
        {"creation of no channel", "329 me bob 1798918590", "System", {}},
    };
    for (const auto& row : rows) {
        // An empty fragment has to become an empty list. A list holding one empty string would
        // stand for one blank line shown, and would not equal the result for a reply that shows
        // nothing.
        const QStringList expected =
            row.fragment.isEmpty() ? QStringList() : QStringList{row.fragment};
        // Counted before the reply is fed, over both tabs together, so that the check below sees a
        // line wherever it lands.
        const std::uint32_t channelLines = LinesOf("#chan") + LinesOf("System");
        const QStringList shown = ShownBy(row.tab, {":irc.orvex.test " + row.reply});
        EXPECT_EQ(shown, expected) << row.description;
        // The sum grows by 1 for a row with a fragment and by 0 for one without. A reply shown in
        // its own tab and again in the other would add 2 and fail here, though ShownBy looks at a
        // single tab.
        EXPECT_EQ(LinesOf("#chan") + LinesOf("System"), channelLines + expected.size())
            << row.description << ": in one tab only";
        // "17989" begins both times used in the table, 1798918590 and 1798919051, so finding it
        // means that seconds reached the user without being turned into a date.
        for (const QString& line : shown)
            EXPECT_FALSE(line.contains("17989")) << row.description << ": a raw time";
    }
}

// Shown wherever the user is, the channel a link to this server that the
// window joins on a click.
TEST_F(ChannelRepliesTest, AnInvitationOffersToJoinFromTheShownTab) {
    // The "#" of the channel is written as %23 inside the link, because a bare "#" would start the
    // fragment part of a URL. The visible text keeps the plain name.
    const QString invitation =
        R"(<span class="info">* opbot invites you to <a href="irc://irc.orvex.test:6667/%23invite">#invite</a></span><br>)";
    const struct {
        const char* description;
        std::string line;
        QString fragment; // empty: nothing shown
    } rows[] = {
        {"channel as a middle parameter", ":opbot!o@h INVITE me #invite", invitation},
        {"channel as the trailing parameter", ":opbot!o@h INVITE me :#invite", invitation},
        {"own nick in other letters", ":opbot!o@h INVITE ME #invite", invitation},
        {"a name that is no channel has no link", ":opbot!o@h INVITE me :bob,#x",
         FormatInfoLine("* opbot invites you to bob,#x")},
        {"markup stays text", ":<b>x</b>!o@h INVITE me #a&b",
         R"(<span class="info">* &lt;<spot/>b&gt;<spot/>x&lt;<spot/>/b&gt;<spot/> invites you to <a href="irc://irc.orvex.test:6667/%23a&amp;b">#a&amp;<spot/>b</a></span><br>)"},
        {"an invitation for someone else", ":opbot!o@h INVITE bob #invite", {}},
        {"no channel", ":opbot!o@h INVITE me", {}},
        {"nameless", ":!o@h INVITE me #invite", {}},
    };
    for (const auto& row : rows) {
        const QStringList expected =
            row.fragment.isEmpty() ? QStringList() : QStringList{row.fragment};
        // "#chan" is the shown tab throughout the loop, so the invitation is expected there
        // although it names another channel.
        EXPECT_EQ(ShownBy("#chan", {row.line}), expected) << row.description;
    }
    // None of the rows above may have left a copy in "System".
    EXPECT_EQ(RecentOf("System"), QStringList{});

    // The link is built from the current server settings: with TLS on, the scheme becomes ircs and
    // the port follows the new value.
    FirstServer(context.settings.CurrentNetwork()).port = 6697;
    FirstServer(context.settings.CurrentNetwork()).tls = true;
    // Tab 0 is "System", so the same invitation must now appear there instead of in "#chan".
    context.session.Tabs().SwitchTo(0);
    EXPECT_EQ(ShownBy("System", {":opbot!o@h INVITE me #invite"}),
              QStringList{QString(invitation)
                              .replace("irc://irc.orvex.test:6667", "ircs://irc.orvex.test:6697")});
}

} // namespace
} // namespace orvex::test
