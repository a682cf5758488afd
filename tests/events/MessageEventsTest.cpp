// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/events/EventFixture.h"

#include "events/MessageEvents.h"
#include "resources/Version.h"

#include <QSysInfo>

namespace orvex::test {
namespace {

// "#chan" and the private talk "bob" are open behind the shown "System".
class MessageEventsTest : public EventFixture {
protected:
    void SetUp() override {
        EventFixture::SetUp();
        OpenBehindSystem({"#chan", "bob"});
    }

    std::uint32_t AllLines() const {
        std::uint32_t lines = 0;
        for (std::uint32_t i = 0; i < context.session.Tabs().Count(); ++i)
            lines += context.tabs.PaneAt(i).view.linesSinceReset;
        return lines;
    }
};

TEST_F(MessageEventsTest, MessagesAreRoutedByTarget) {
    const struct {
        const char* description;
        std::string line;
        const char* tab;
        QString fragment; // empty: dropped
    } rows[] = {
        {"channel message", ":alice!a@h PRIVMSG #chan :hello there", "#chan",
         FormatMessageLine("alice", "hello there")},
        {"values stay values", ":alice!a@h PRIVMSG #chan :%s %1 <b>&nbsp;", "#chan",
         FormatMessageLine("alice", "%s %1 <b>&nbsp;")},
        {"channel action",
         ":alice!a@h PRIVMSG #chan :\x01"
         "ACTION waves\x01",
         "#chan", FormatActionLine("alice", "* waves")},
        {"action without closing delimiter",
         ":alice!a@h PRIVMSG #chan :\x01"
         "ACTION nods",
         "#chan", FormatActionLine("alice", "* nods")},
        {"one-word message without colon", ":alice!a@h PRIVMSG #chan hi", "#chan",
         FormatMessageLine("alice", "hi")},
        {"private message to an open talk", ":bob!b@h PRIVMSG me :psst", "bob",
         FormatMessageLine("bob", "psst")},
        {"private action is not an action",
         ":bob!b@h PRIVMSG me :\x01"
         "ACTION hugs\x01",
         "bob",
         FormatMessageLine("bob", "\x01"
                                  "ACTION hugs\x01")},
        {"own nick in other letters, as the server compares nicks", ":bob!b@h PRIVMSG ME :hi",
         "bob", FormatMessageLine("bob", "hi")},
        {"server-wide message", ":oper!o@h PRIVMSG $*.test :maintenance", "System",
         FormatInfoLine("oper:maintenance")},
        {"channel without tab", ":alice!a@h PRIVMSG #elsewhere :lost", "#elsewhere", {}},
        {"empty source", ": PRIVMSG me :x", "System", FormatMessageLine("", "x")},
        {"source without a nick", ":!u@h PRIVMSG me :x", "System", FormatMessageLine("", "x")},
        {"no source at all", "PRIVMSG me :x", "System", FormatMessageLine("", "x")},
        {"channel message without a nick", ":!u@h PRIVMSG #chan :x", "System",
         FormatMessageLine("", "x")},
    };
    int sounds = 0;
    for (const auto& row : rows) {
        const std::uint32_t before = AllLines();
        const QStringList expected =
            row.fragment.isEmpty() ? QStringList() : QStringList{Untimed(row.fragment)};
        EXPECT_EQ(ShownBy(row.tab, {row.line}), expected) << row.description;
        EXPECT_EQ(AllLines(), before + expected.size()) << row.description << ": other tabs";
        EXPECT_EQ(context.sounds, ++sounds) << row.description;
    }
    EXPECT_EQ(context.session.Tabs().Count(), 3u);
    EXPECT_EQ(context.session.Tabs().CurrentName(), "System");
}

TEST_F(MessageEventsTest, FirstPrivateMessageOpensAndShowsTheSendersTab) {
    Feed({":carol!c@h PRIVMSG me :hi"});
    ASSERT_EQ(context.session.Tabs().Find("carol"), 3);
    EXPECT_EQ(context.session.Tabs().CurrentName(), "carol");
    EXPECT_EQ(RecentOf("carol"), (QStringList{FormatInfoLine("* Now talking with carol"),
                                              Untimed(FormatMessageLine("carol", "hi"))}));

    context.session.Tabs().SwitchTo(0);
    EXPECT_EQ(ShownBy("carol", {":CAROL!c@h PRIVMSG me :again"}),
              QStringList{Untimed(FormatMessageLine("CAROL", "again"))});
    EXPECT_EQ(context.session.Tabs().Count(), 4u);
    EXPECT_EQ(context.session.Tabs().CurrentName(), "System") << "a known talk is not brought up";
    EXPECT_EQ(context.notified, (QStringList{"carol|carol: hi|first", "carol|CAROL: again"}))
        << "the line that opened the talk is its first; notices go by the tab's name";
}

// On the desktop the user may be typing in another tab: it stays shown, and
// the new talk is marked and notified.
TEST_F(MessageEventsTest, AFirstPrivateMessageOpensItsTabBehindWhenTheSessionSaysSo) {
    context.session.SetOpensTalksBehind(true);
    context.session.Tabs().Activate("#chan");
    Feed({":carol!c@h PRIVMSG me :hi"});
    const int carol = context.session.Tabs().Find("carol");
    ASSERT_GE(carol, 0);
    EXPECT_EQ(context.session.Tabs().CurrentName(), "#chan");
    EXPECT_FALSE(context.session.Tabs().At(static_cast<std::uint32_t>(carol)).isCurrent);
    EXPECT_TRUE(context.session.Tabs().At(static_cast<std::uint32_t>(carol)).hasUnread);
    EXPECT_EQ(RecentOf("carol"), (QStringList{FormatInfoLine("* Now talking with carol"),
                                              Untimed(FormatMessageLine("carol", "hi"))}));
    EXPECT_EQ(context.notified, QStringList{"carol|carol: hi|first"});
}

TEST_F(MessageEventsTest, WithTenTabsANewTalkGoesToSystem) {
    for (int i = 3; i < 10; ++i)
        ASSERT_TRUE(context.session.Tabs().Open(QString("#c%1").arg(i)));
    context.session.Tabs().SwitchTo(0);
    EXPECT_EQ(ShownBy("System", {":dave!d@h PRIVMSG me :anyone?"}),
              QStringList{Untimed(FormatMessageLine("dave", "anyone?"))});
    EXPECT_EQ(context.session.Tabs().Find("dave"), -1);
    EXPECT_EQ(context.sounds, 1);
}

TEST_F(MessageEventsTest, LinesNamingTheUserStandOutAndPrivateOnesAlwaysReachTheDesktop) {
    context.settings.HighlightWords = "release, deploy";
    context.session.Facts().ownNick = "Me[1]";
    context.members.SetCaseMapping(CaseMapping::Rfc1459);
    context.session.Tabs().Open("Me{1}-fan");
    context.session.Tabs().SwitchTo(0);
    const struct {
        const char* description;
        std::string line;
        const char* tab;
        QString fragment;
        const char* notified; // empty: nothing
    } rows[] = {
        {"own nick by the server's case mapping", ":alice!a@h PRIVMSG #chan :me{1}: look", "#chan",
         FormatMessageLine("alice", "me{1}: look", {.highlight = true}),
         "#chan|alice: me{1}: look"},
        {"a highlight word, formatting stripped for the desktop",
         ":alice!a@h PRIVMSG #chan :the Release is out", "#chan",
         FormatMessageLine("alice", "the Release is out", {.highlight = true}),
         "#chan|alice: the Release is out"},
        {"an action naming the user",
         ":alice!a@h PRIVMSG #chan :"
         "ACTION pokes me[1]",
         "#chan", FormatActionLine("alice", "* pokes me[1]", {.highlight = true}),
         "#chan|* pokes me[1]"},
        {"part of a longer word", ":alice!a@h PRIVMSG #chan :releases and Me[1]x", "#chan",
         FormatMessageLine("alice", "releases and Me[1]x"), ""},
        {"a private message without the nick", ":bob!b@h PRIVMSG Me[1] :psst", "bob",
         FormatMessageLine("bob", "psst"), "bob|bob: psst"},
    };
    for (const auto& row : rows) {
        context.notified.clear();
        EXPECT_EQ(ShownBy(row.tab, {row.line}), QStringList{Untimed(row.fragment)})
            << row.description;
        const QStringList notified =
            *row.notified ? QStringList{QString::fromUtf8(row.notified)} : QStringList();
        EXPECT_EQ(context.notified, notified) << row.description;
    }
    const auto highlighted = [&](const char* tab) {
        const TabList& tabs = context.session.Tabs();
        return tabs.At(static_cast<std::size_t>(tabs.Find(tab))).hasHighlight;
    };
    EXPECT_TRUE(highlighted("#chan"));
    EXPECT_FALSE(highlighted("bob"));
    context.session.Tabs().Activate("#chan");
    EXPECT_FALSE(highlighted("#chan")) << "shown, the tab is read";
    Feed({":alice!a@h PRIVMSG #chan :me[1] again"});
    EXPECT_FALSE(highlighted("#chan")) << "the shown tab needs no mark";
    context.notified.clear();
    Feed({":alice!a@h PRIVMSG #elsewhere :me[1] there"});
    EXPECT_EQ(context.notified, QStringList{}) << "no notice of a line no tab shows";
}

// The program and the system by name, no kernel numbers; the sender's name
// is not valid UTF-8, and the answer goes back to its bytes.
TEST_F(MessageEventsTest, PrivateVersionRequestIsAnsweredWithOneNoticeAndOneSystemLine) {
    ConnectToServer();
    Written();
    const std::uint32_t before = AllLines();
    Feed({":al\xE9x!a@h PRIVMSG me :\x01VERSION\x01"});
    EXPECT_EQ(Written(), std::vector<std::string>{"NOTICE al\xE9x :\x01VERSION Orvex " +
                                                  std::string(ProgramVersion) + " on " +
                                                  QSysInfo::prettyProductName().toStdString() +
                                                  "\x01"});
    EXPECT_EQ(AllLines(), before + 1);
    EXPECT_TRUE(RecentOf("System").last().contains(" asked for your VERSION"));
    EXPECT_EQ(context.sounds, 0);
    EXPECT_EQ(context.session.Tabs().Count(), 3u);
}

// Each request is said in "System", to us or to a channel; what is known is
// answered, to the sender.
TEST_F(MessageEventsTest, CtcpRequestsAreSaidAndAnswered) {
    ConnectToServer();
    Written();
    CtcpRateLimit::Clock::time_point now{};
    context.session.CtcpAnswers().SetClock([&now] { return now; });
    const struct {
        std::string line;
        const char* said;
        std::string answer; // after "NOTICE <sender> :\x01"; empty: none
    } rows[] = {
        {":a!u@h PRIVMSG me :\x01PING 1700000000 123\x01", "* a asked for your PING",
         "PING 1700000000 123\x01"},
        {":b!u@h PRIVMSG me :\x01ping\x01", "* b asked for your PING", "PING\x01"},
        {":c!u@h PRIVMSG #chan :\x01"
         "CLIENTINFO\x01", "* c asked for your CLIENTINFO",
         "CLIENTINFO ACTION CLIENTINFO PING TIME VERSION\x01"},
        {":d!u@h PRIVMSG me :\x01TIME\x01", "* d asked for your TIME", "TIME "},
        {":e!u@h PRIVMSG me :\x01" "FINGER\x01", "* e asked for your FINGER", ""},
    };
    for (const auto& row : rows) {
        now += std::chrono::seconds(3); // clear of the rate limit
        const std::uint32_t before = AllLines();
        EXPECT_EQ(ShownBy("System", {row.line}),
                  QStringList{Untimed(FormatInfoLine(QString::fromLatin1(row.said)))})
            << row.line;
        EXPECT_EQ(AllLines(), before + 1) << row.line;
        const std::vector<std::string> written = Written();
        if (row.answer.empty()) {
            EXPECT_EQ(written, std::vector<std::string>{}) << row.line;
            continue;
        }
        ASSERT_EQ(written.size(), 1u) << row.line;
        const std::string sender = row.line.substr(1, 1);
        EXPECT_EQ(written[0].rfind("NOTICE " + sender + " :\x01" + row.answer, 0), 0u)
            << written[0];
    }
    EXPECT_EQ(context.sounds, 0);
}

// A burst of 50 requests gets four answers at most; one sender gets one per
// 2 s, and the whole four per 10 s.
TEST_F(MessageEventsTest, CtcpAnswersAreRateLimited) {
    ConnectToServer();
    Written();
    CtcpRateLimit::Clock::time_point now{};
    context.session.CtcpAnswers().SetClock([&now] { return now; });
    const auto answersTo = [&](int count, bool oneSender) {
        for (int i = 0; i < count; ++i) {
            const std::string nick = oneSender ? "flood" : "f" + std::to_string(i);
            Feed({":" + nick + "!u@h PRIVMSG me :\x01VERSION\x01"});
        }
        return Written().size();
    };
    EXPECT_EQ(answersTo(50, true), 1u);
    now += std::chrono::milliseconds(1999);
    EXPECT_EQ(answersTo(50, true), 0u);
    now += std::chrono::milliseconds(1);
    EXPECT_EQ(answersTo(50, true), 1u);
    EXPECT_EQ(answersTo(50, false), 2u) << "four in ten seconds, two already given";
    now += std::chrono::seconds(10);
    EXPECT_EQ(answersTo(50, false), 4u);
    EXPECT_TRUE(context.connection.IsConnected());
}

// A request whose source is no nick by the server's rules is said, but the
// answer would go to channels or to nobody, so there is none.
TEST_F(MessageEventsTest, CtcpRequestsFromWhatIsNoNickGetNoAnswer) {
    ConnectToServer();
    Feed({":irc.orvex.test 005 me CHANTYPES=#+ NICKLEN=9 :are supported"});
    Written();
    CtcpRateLimit::Clock::time_point now{};
    context.session.CtcpAnswers().SetClock([&now] { return now; });
    const struct {
        std::string source;
        bool answered;
    } rows[] = {
        {"#probe,#other!u@h", false}, {"+local!u@h", false},   {"irc.orvex.test", false},
        {"ninechars!u@h", true},      {"tenletters!u@h", false}, {"9lives!u@h", false},
        {"fine!u@h", true},
    };
    for (const auto& row : rows) {
        now += std::chrono::seconds(3); // clear of the rate limit
        Feed({":" + row.source + " PRIVMSG me :\x01VERSION\x01"});
        EXPECT_TRUE(RecentOf("System").last().contains(" asked for your VERSION")) << row.source;
        const std::vector<std::string> written = Written();
        const std::string nick = row.source.substr(0, row.source.find('!'));
        EXPECT_EQ(written.size(), row.answered ? 1u : 0u) << row.source;
        for (const std::string& line : written)
            EXPECT_EQ(line.rfind("NOTICE " + nick + " :\x01VERSION ", 0), 0u) << line;
    }
}

// A notice shows with the talk it belongs to when that tab is open, else in
// "System", and never opens a tab.
TEST_F(MessageEventsTest, NoticesGoToTheirTalksTabAndOpenNone) {
    const struct {
        const char* description;
        std::string line;
        const char* tab;
        QString fragment; // empty: nothing shown
    } rows[] = {
        {"notice from a user with a private tab", ":bob!b@h NOTICE me :hello <you>", "bob",
         FormatNoticeLine("bob", "hello <you>", false)},
        {"own nick in other letters", ":bob!b@h NOTICE ME :again", "bob",
         FormatNoticeLine("bob", "again", false)},
        {"notice from a user without a tab", ":carol!c@h NOTICE me :hi",
         "System", FormatNoticeLine("carol", "hi", false)},
        {"service answer", ":NickServ!s@services NOTICE me :This nick is registered", "System",
         FormatNoticeLine("NickServ", "This nick is registered", false)},
        {"server notice without source", "NOTICE AUTH :*** Looking up your hostname", "System",
         FormatNoticeLine("", "*** Looking up your hostname", false)},
        {"server notice before registration", ":irc.orvex.test NOTICE * :*** Checking ident",
         "System", FormatNoticeLine("irc.orvex.test", "*** Checking ident", false)},
        {"notice to a channel", ":bob!b@h NOTICE #chan :all of you", "#chan",
         FormatNoticeLine("bob", "all of you", false)},
        {"notice to a channel's operators", ":ChanServ!s@services NOTICE @#chan :ops only",
         "#chan", FormatNoticeLine("ChanServ", "ops only", false)},
        {"notice to a channel without a tab", ":bob!b@h NOTICE #elsewhere :hm", "System",
         FormatNoticeLine("bob", "hm", false)},
        {"notice with a nameless sender", ":!u@h NOTICE me :who?", "System",
         FormatNoticeLine("", "who?", false)},
        {"version answer", ":bob!b@h NOTICE me :\x01VERSION Chatter 2.1 (%s)\x01", "System",
         FormatInfoLine("* bob is using: Chatter 2.1 (%s)")},
        {"version answer with nothing in it", ":bob!b@h NOTICE me :\x01VERSION \x01", "System",
         {}},
        {"bare version marker is a plain notice", ":bob!b@h NOTICE me :\x01VERSION\x01", "bob",
         FormatNoticeLine("bob", "\x01VERSION\x01", false)},
    };
    for (const auto& row : rows) {
        const std::uint32_t before = AllLines();
        const QStringList expected =
            row.fragment.isEmpty() ? QStringList() : QStringList{Untimed(row.fragment)};
        EXPECT_EQ(ShownBy(row.tab, {row.line}), expected) << row.description;
        EXPECT_EQ(AllLines(), before + expected.size()) << row.description << ": other tabs";
    }
    EXPECT_EQ(context.sounds, 0);
    EXPECT_EQ(context.session.Tabs().Count(), 3u);
    EXPECT_EQ(context.session.Tabs().CurrentName(), "System");

    context.session.Tabs().LeaveBehind();
    for (const char* line : {":bob!b@h NOTICE me :another bob", ":bob!b@h NOTICE #chan :hm"}) {
        const std::uint32_t before = AllLines();
        EXPECT_EQ(ShownBy("System", {line}).size(), 1) << line << ": tabs of another server";
        EXPECT_EQ(AllLines(), before + 1) << line;
    }
}

} // namespace
} // namespace orvex::test
