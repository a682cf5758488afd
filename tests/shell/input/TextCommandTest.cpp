// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputLineFixture.h"

#include "events/WireText.h"

#include <QStringList>

namespace orvex {
namespace {

using TextCommandTest = InputLineFixture;

// Every line is typed in the channel tab "#chan" while connected as "me".
TEST_F(TextCommandTest, GrammarOnAChannelTab) {
    // Each row gives the typed line, what reaches the server and what becomes of the input line;
    // some add a tab and the text it gains. In "/awayxyz" the x is character 5 and is skipped, so
    // the argument is "yz". The action text is split into two literals because the A and C of
    // ACTION are hex digits and would be read into the escape before them, while the V of VERSION
    // ends it by itself.
    const CommandRow rows[] = {
        {"away alone is the plain AWAY", "/away", {"AWAY"}, Outcome::Cleared},
        {"away with a text", "/away gone fishing", {"AWAY :gone fishing"}, Outcome::Cleared},
        {"the second character may be a capital", "/Away back", {"AWAY :back"}, Outcome::Cleared},
        {"away's argument starts at 6 whatever 5 is", "/awayxyz", {"AWAY :yz"}, Outcome::Cleared},
        {"join adds the #", "/join test", {"JOIN #test"}, Outcome::Cleared},
        {"join keeps a list as it is", "/join #a,#b", {"JOIN #a,#b"}, Outcome::Cleared},
        {"Join with a capital J", "/Join test", {"JOIN #test"}, Outcome::Cleared},
        {"the rest of the word is case-sensitive", "/JOIN test", {}, Outcome::Cleared},
        {"join without its space is dropped", "/join", {}, Outcome::Cleared},
        {"join with nothing to join", "/join ", {}, Outcome::Beeped},
        {"a comma starts a command", ",join x", {"JOIN #x"}, Outcome::Cleared},
        {"a dot starts a command", ".join x", {"JOIN #x"}, Outcome::Cleared},
        {"mode sets modes of the own nick", "/mode +i", {"MODE me +i"}, Outcome::Cleared},
        {"mode without modes", "/mode ", {}, Outcome::Beeped},
        {"me sends a CTCP action to the tab",
         "/me waves",
         {"PRIVMSG #chan :\x01"
          "ACTION waves\x01"},
         Outcome::Cleared,
         "#chan",
         "* waves|"},
        {"me without a text", "/me ", {}, Outcome::Beeped},
        {"notice splits at the first space",
         "/notice bob hello there",
         {"NOTICE bob :hello there"},
         Outcome::Cleared,
         "#chan",
         "hello there|"},
        {"notice without a text", "/notice bob", {}, Outcome::Beeped},
        {"notice with only a space after the target", "/notice bob ", {}, Outcome::Beeped},
        {"notice without a target", "/notice  hi", {}, Outcome::Beeped},
        {"nick", "/nick other", {"NICK other"}, Outcome::Cleared},
        {"nick without a nick", "/nick ", {}, Outcome::Beeped},
        {"part of a channel", "/part #chan", {"PART #chan"}, Outcome::Cleared},
        {"part of no open tab adds the #", "/part chan", {"PART #chan"}, Outcome::Cleared},
        {"part without a name", "/part ", {}, Outcome::Beeped},
        {"query without a nick", "/query ", {}, Outcome::Beeped},
        {"query of a channel", "/query #x", {}, Outcome::Beeped},
        {"topic sets the tab's topic", "/topic a b", {"TOPIC #chan :a b"}, Outcome::Cleared},
        {"topic with a space and no text", "/topic ", {}, Outcome::Beeped},
        {"topic alone asks for it",
         "/topic",
         {"TOPIC #chan"},
         Outcome::Cleared,
         "#chan",
         "* Requesting channel topic|"},
        {"version",
         "/version bob",
         {"PRIVMSG bob :\x01VERSION\x01"},
         Outcome::Cleared,
         "#chan",
         "* Requesting version of bob|"},
        {"ver is version too",
         "/ver bob",
         {"PRIVMSG bob :\x01VERSION\x01"},
         Outcome::Cleared,
         "#chan",
         "* Requesting version of bob|"},
        {"vers is neither", "/vers bob", {}, Outcome::Cleared},
        {"version without a nick", "/version ", {}, Outcome::Beeped},
        {"whois", "/Whois bob", {"WHOIS bob"}, Outcome::Cleared},
        {"whois without a nick", "/whois ", {}, Outcome::Beeped},
        {"an unknown letter is a raw command", "/list", {"list"}, Outcome::Cleared},
        {"raw keeps everything after the slash",
         "/oper admin :two words",
         {"oper admin :two words"},
         Outcome::Cleared},
        {"op is a whole word: oper is not op", "/opera", {"opera"}, Outcome::Cleared},
        {"the slash alone sends an empty line", "/", {""}, Outcome::Cleared},
        {"a second dot is raw too", "...and so on", {"..and so on"}, Outcome::Cleared},
        {"a space second is raw", "/ away", {" away"}, Outcome::Cleared},
    };
    Show("#chan");
    // The rows share one session, so a row that opened, closed or switched a tab would upset those
    // after it. "/part #chan" only sends its request and leaves the tab open.
    for (const CommandRow& row : rows)
        ExpectRow(row);
    // The two are System and "#chan".
    EXPECT_EQ(tabs.List().Count(), 2u) << "no command of the table opened or closed a tab";
}

TEST_F(TextCommandTest, PlainTextGoesToTheShownTabAndIsShownThere) {
    Show("#chan");
    // Tags, an entity and a percent sign must pass unchanged to the wire and to the view. Read as
    // markup or as a format, they would be missing from the text searched for below.
    Submit("hello <b>&amp;</b> 100%s");
    EXPECT_EQ(Sent(), std::vector<std::string>{"PRIVMSG #chan :hello <b>&amp;</b> 100%s"});
    EXPECT_EQ(TextOf("#chan").substr(0, 3), "me ");
    EXPECT_NE(TextOf("#chan").find("|hello <b>&amp;</b> 100%s|"), std::string::npos)
        << TextOf("#chan");
    EXPECT_EQ(window.input.text(), "");
}

// After a nick fallback the server relays our lines under the nick it gave
// us, and so are they shown, while the stored nick stays the user's choice.
TEST_F(TextCommandTest, OwnLinesShowTheNickOfTheSession) {
    session.Facts().ownNick = "me_";
    Show("#chan");
    Submit("hello");
    Submit("/me waves");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"PRIVMSG #chan :hello",
                                                "PRIVMSG #chan :\x01" "ACTION waves\x01"}));
    const QString shown = QString::fromStdString(TextOf("#chan"));
    // One hit for the message and one for the action. "me (" does not occur inside "me_ (", so the
    // zero below proves that the stored nick was not used.
    EXPECT_EQ(shown.count("me_ ("), 2) << shown.toStdString();
    EXPECT_EQ(shown.count("me ("), 0) << shown.toStdString();
    EXPECT_EQ(settings.Nick, "me");
}

TEST_F(TextCommandTest, TheStatusTabTakesNoTextAndNoActions) {
    // No tab has been shown yet, so the line is typed in System.
    Submit("hello");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(window.input.text(), "hello") << "the line stays for another tab";

    Submit("/me waves");
    // The counter runs on through the test: still 1 means that the action added no beep.
    EXPECT_EQ(beeps, 1) << "an action in System does nothing at all";
    EXPECT_EQ(window.input.text(), "/me waves");

    // Unlike plain text and actions, a topic command is cleared here, yet nothing is sent and
    // System shows no line about it.
    for (const char* topic : {"/topic", "/topic new"}) {
        Submit(topic);
        EXPECT_EQ(window.input.text(), "") << topic;
    }
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_EQ(TextOf("System"), "");
}

TEST_F(TextCommandTest, PartOfAnOpenPrivateTabClosesItWithoutTheServer) {
    Show("bob");
    // The tab is found without regard to letter case, and System takes its place as the shown tab.
    Submit("/part Bob");
    EXPECT_EQ(list.Find("bob"), -1);
    EXPECT_EQ(list.CurrentName(), "System");
    EXPECT_EQ(window.input.text(), "");

    // The status tab is no private talk: it stays, and the name is a channel.
    Submit("/part system");
    // The tab keeps index 0, and "system" is treated like any name without a tab: it gets its #
    // and goes to the server.
    EXPECT_EQ(list.Find("System"), 0);
    EXPECT_EQ(Sent(), std::vector<std::string>{"PART #system"});
}

TEST_F(TextCommandTest, QueryOpensAndShowsATabWithoutTheServer) {
    // The percent sign would show if the nick were ever used as a format, in the tab's name or in
    // its first line.
    Submit("/query 50%s");
    ASSERT_EQ(list.CurrentName(), "50%s");
    EXPECT_EQ(TextOf("50%s"), "* Now talking with 50%s|") << "the nick is taken as it is";
    EXPECT_EQ(window.input.text(), "");
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(TextCommandTest, TenTabsRefuseJoinAndQueryAndKeepTheLine) {
    // Nine channels and System make ten tabs, the most there may be.
    for (int i = 1; i < 10; ++i)
        list.Open(QString("#c%1").arg(i));
    Show("#c1");
    Submit("/join more");
    Submit("/query bob");
    // The refusal is told in System instead of by a beep. Join names the channel with the #
    // already added, query the bare nick.
    EXPECT_EQ(TextOf("System"), "* Failed to join #more, too many channels created|"
                                "* Failed to join bob, too many channels created|");
    EXPECT_EQ(window.input.text(), "/query bob");
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_EQ(tabs.List().Count(), 10u);
}

TEST_F(TextCommandTest, OutgoingTextUsesTheCodePageOfTheSettings) {
    settings.CurrentNetwork().codePage = 1251;
    Show(QString::fromUtf8("#тест"));
    Submit(QString::fromUtf8("привет"));
    // The channel name is converted as well as the text, one byte for each Cyrillic letter.
    EXPECT_EQ(Sent(), std::vector<std::string>{"PRIVMSG #\xF2\xE5\xF1\xF2 :"
                                               "\xEF\xF0\xE8\xE2\xE5\xF2"});
}

TEST(ConvertToWireTest, ConvertsTheWholeText) {
    const QString euros(600, QChar(0x20AC));
    const QByteArray utf8 = ConvertToWire(65001, euros);
    // The euro sign takes three bytes in UTF-8, so 600 of them make 1800. The last three bytes are
    // checked too, as a cut at the end could leave half a character.
    EXPECT_EQ(utf8.size(), 1800);
    EXPECT_EQ(utf8.right(3), QByteArray("\xE2\x82\xAC"));
    EXPECT_EQ(ConvertToWire(1251, QString::fromUtf8("ёЁ")), QByteArray("\xB8\xA8"));
}

TEST_F(TextCommandTest, HistoryKeepsTheLastTenLinesWhateverBecameOfThem) {
    Show("#chan");
    // Eleven lines for ten places: "first" drops out, which is why mid(1) is expected. "/join " is
    // the line that beeps and "/msg bob hi" the one that is dropped.
    const QStringList lines = {"first", "/join ", "/msg bob hi", "four", "five",  "six",
                               "seven", "eight",  "nine",        "ten",  "eleven"};
    for (const QString& line : lines)
        Submit(line);
    EXPECT_EQ(history, lines.mid(1)) << "the beeped and the dropped line are kept too";
    // Item 0 is the newest line, which is the last entry of the history.
    EXPECT_EQ(window.FindMenuItem(CommandId::LastMessage0)->text(), "eleven")
        << "the menu follows each change";

    window.input.clear();
    SubmitInputLine(inputLine);
    EXPECT_EQ(history, lines.mid(1)) << "an empty line is not a line";
}

// Without a welcome the prefix the server will put before the line is not
// known: room is left for the longest one a server shows.
TEST_F(TextCommandTest, ALongLineGoesInPartsThatFitWithThePrefix) {
    SetUpInputLine(window.input, DeviceKind::PocketPC);
    Show("#chan");
    Submit(QString(600, u'x'));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    const std::string frame = "PRIVMSG #chan :";
    // The part up to the @ has 16 characters, then come 63 for the host and 1 for the blank after
    // the prefix, 80 together. An IRC line holds 510 bytes before its line end, so with the 15 of
    // the frame 415 are left for text, and the second part carries the other 185.
    const std::size_t allowance = std::string(":me!~1234567890@").size() + 63 + 1;
    EXPECT_EQ(sent[0], frame + std::string(510 - allowance - frame.size(), 'x'));
    // Taking both frames off must leave all 600 characters, so nothing is lost or doubled at the
    // cut.
    EXPECT_EQ(sent[0].size() + sent[1].size() - 2 * frame.size(), 600u);
    EXPECT_EQ(history.last().size(), 600) << "the line as typed";
    for (const std::string& line : sent) {
        EXPECT_NE(TextOf("#chan").find('|' + line.substr(frame.size()) + '|'), std::string::npos)
            << "each part is shown as sent";
    }

    // The prefix is now ":me!u@h " with 8 characters, which leaves 510 - 8 - 15 = 487 for text.
    // The 480 fit in one message, though they would not fit in the 415 of before.
    session.Facts().ownUserHost = "u@h";
    Submit(QString(480, u'y'));
    EXPECT_EQ(Sent(), std::vector<std::string>{frame + std::string(480, 'y')})
        << "a known prefix leaves more room";
}

} // namespace
} // namespace orvex
