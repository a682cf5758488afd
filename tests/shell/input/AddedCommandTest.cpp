// SPDX-License-Identifier: GPL-3.0-or-later
// The commands beyond the first grammar: messages, channel members, raw lines,
// and the two that act on the window.
#include "InputLineFixture.h"

#include <QStringList>

namespace orvex {
namespace {

using AddedCommandTest = InputLineFixture;

// Typed in "#chan" while connected as "me"; a private tab "bob" is open.
TEST_F(AddedCommandTest, GrammarOnAChannelTab) {
    // A field left out takes its default: the line is cleared, and "#chan" gains nothing. A row
    // that lists only sent lines therefore also checks that the command leaves no text in the
    // channel. A bar in the expected text is a line break, as TextOf writes it, so "hi there|"
    // must end its line.
    const CommandRow rows[] = {
        {"msg to an open private tab shows it there",
         "/msg bob hi there",
         {"PRIVMSG bob :hi there"},
         Outcome::Cleared,
         "bob",
         "hi there|"},
        {"msg to an open channel shows it there",
         "/msg #chan yo",
         {"PRIVMSG #chan :yo"},
         Outcome::Cleared,
         "#chan",
         "yo|"},
        {"msg to a channel without a tab shows it in System",
         "/msg #else hey",
         {"PRIVMSG #else :hey"},
         Outcome::Cleared,
         "System",
         "-> #else: hey|"},
        {"msg without a text", "/msg bob", {}, Outcome::Beeped},
        {"msg with nothing after the target", "/msg bob ", {}, Outcome::Beeped},
        {"Msg with a capital M", "/Msg bob x", {"PRIVMSG bob :x"}, Outcome::Cleared, "bob", "x|"},
        {"query with a text sends it",
         "/query bob again",
         {"PRIVMSG bob :again"},
         Outcome::Cleared,
         "bob",
         "again|"},
        {"names of the shown channel", "/names", {"NAMES #chan"}},
        {"names of a named channel", "/names #other", {"NAMES #other"}},
        {"part alone leaves the shown channel", "/part", {"PART #chan"}},
        {"part with a reason", "/part #chan see you", {"PART #chan :see you"}},
        {"a reason typed with its colon keeps one", "/part #chan :later", {"PART #chan :later"}},
        {"topic of a named channel", "/topic #other new one", {"TOPIC #other :new one"}},
        {"topic query of a named channel",
         "/topic #other",
         {"TOPIC #other"},
         Outcome::Cleared,
         "System",
         "* Requesting channel topic|"},
        {"topic text that is no channel stays the shown one's",
         "/topic nice day",
         {"TOPIC #chan :nice day"}},
        {"ctcp upper-cases what is asked",
         "/ctcp bob ping 123",
         {"PRIVMSG bob :\x01PING 123\x01"},
         Outcome::Cleared,
         "#chan",
         "* Sending CTCP PING to bob|"},
        {"ctcp without a request", "/ctcp bob", {}, Outcome::Beeped},
        {"invite to the shown channel", "/invite bob", {"INVITE bob #chan"}},
        {"invite to a named channel", "/invite bob #other", {"INVITE bob #other"}},
        {"invite without a nick", "/invite", {}, Outcome::Beeped},
        {"kick with a channel and a reason",
         "/kick #chan bob out you go",
         {"KICK #chan bob :out you go"}},
        {"kick in the shown channel", "/kick bob", {"KICK #chan bob"}},
        {"kick with a channel but no nick", "/kick #chan", {}, Outcome::Beeped},
        {"op several, three to a line",
         "/op a b c d",
         {"MODE #chan +ooo a b c", "MODE #chan +o d"}},
        {"deop", "/deop a", {"MODE #chan -o a"}},
        {"voice", "/voice a  b", {"MODE #chan +vv a b"}},
        {"devoice", "/devoice a", {"MODE #chan -v a"}},
        {"ban a nick bans its every mask", "/ban troll", {"MODE #chan +b troll!*@*"}},
        {"ban a mask as it is", "/ban *!*@bad.host", {"MODE #chan +b *!*@bad.host"}},
        {"unban", "/unban troll", {"MODE #chan -b troll!*@*"}},
        {"op without a nick", "/op", {}, Outcome::Beeped},
        {"quote sends the line as it is", "/quote PRIVMSG bob :x y", {"PRIVMSG bob :x y"}},
        {"raw is quote", "/raw WHO #chan", {"WHO #chan"}},
        {"quote without a line", "/quote", {}, Outcome::Beeped},
        {"an unknown command is said",
         "/mumble x",
         {},
         Outcome::Cleared,
         "System",
         "* Unknown command: /mumble|"},
        {"a mistyped known command is said too",
         "/JOIN x",
         {},
         Outcome::Cleared,
         "System",
         "* Unknown command: /JOIN|"},
    };
    // Needed before the first row: without the tab, TextOf would give its "<no tab>" placeholder,
    // and the gain would be cut at that text's length.
    list.Open("bob");
    for (const CommandRow& row : rows) {
        // An earlier row may have moved to another tab, as "/query bob" does, while rows such as
        // "/names" and "/op" take their channel from the tab shown.
        Show("#chan");
        // The tabs keep their text from row to row, so the row is judged by what its tab gains and
        // not by the whole text.
        ExpectRow(row);
    }
}

TEST_F(AddedCommandTest, MsgOpensAPrivateTabAndShowsItThere) {
    Show("#chan");
    Submit("/msg carol hello");
    EXPECT_EQ(Sent(), std::vector<std::string>{"PRIVMSG carol :hello"});
    // The tab did not exist before the message; it is both opened and brought to the front.
    EXPECT_EQ(list.CurrentName(), "carol");
    // Bars on both sides mean that the text stands on a line of its own.
    EXPECT_NE(TextOf("carol").find("|hello|"), std::string::npos) << TextOf("carol");
    // The message is shown in the new tab only, not also where it was typed.
    EXPECT_EQ(TextOf("#chan"), "");
}

TEST_F(AddedCommandTest, WithoutRoomForATabMsgStillGoesAndSaysWhere) {
    // Nine channels and the fixture's "System" make ten tabs, which fills the list.
    for (int i = 1; i < 10; ++i)
        list.Open(QString("#c%1").arg(i));
    Show("#c1");
    Submit("/msg carol hello");
    EXPECT_EQ(Sent(), std::vector<std::string>{"PRIVMSG carol :hello"});
    // Find gives -1 for a name without a tab: the message went out, but no talk was opened for it.
    EXPECT_EQ(list.Find("carol"), -1);
    // Since "System" is not the target's own tab, the line has to name the target.
    EXPECT_NE(TextOf("System").find("-> carol: hello"), std::string::npos) << TextOf("System");
}

TEST_F(AddedCommandTest, ChannelCommandsInSystemNeedAChannel) {
    // No tab is shown first, so these are typed in "System", the tab the fixture starts on. There
    // is no channel to fall back on, and each line is refused.
    for (const char* line : {"/op a", "/ban a", "/kick a", "/invite a", "/part"}) {
        Submit(line);
        EXPECT_EQ(window.input.text().toStdString(), line) << "beeped, kept: " << line;
    }
    // One beep for each of the five lines. Sent is not called until the end, so the list compared
    // there also proves that none of them wrote anything.
    EXPECT_EQ(beeps, 5);
    // NAMES is valid without a channel, and a topic that names its channel does not depend on the
    // shown tab. These two go out where the five above could not.
    Submit("/names");
    Submit("/topic #chan fresh");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"NAMES", "TOPIC #chan :fresh"}));
}

// A server that names "+" and "!" as channel types: typed names of those types
// are channels, and a plain word still means a "#" channel.
TEST_F(AddedCommandTest, ChannelsAreKnownByTheServersTypes) {
    // Set before the first line is submitted, because the typed names are judged by these types.
    session.Facts().server.channelTypes = "#+!";
    Submit("/join +local");
    Submit("/join plain");
    Submit("/topic !abcde news");
    // "+local" has to be recognised as a channel here. Taken for a nick, it would be the one
    // kicked, and "bob off" would become the reason.
    Submit("/kick +local bob off");
    Submit("/query +local");
    // Four lines for five commands: the query of a channel sends nothing and accounts for the beep
    // below.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"JOIN +local", "JOIN #plain", "TOPIC !abcde :news",
                                                "KICK +local bob :off"}));
    EXPECT_EQ(beeps, 1) << "a channel is no nick to talk to";
}

TEST_F(AddedCommandTest, QuitAndCloseGoToTheWindow) {
    Show("#chan");
    Submit("/close");
    EXPECT_EQ(context.shownTabCloses, 1);
    Submit("/quit");
    Submit("/quit off to bed");
    // A quit without a reason hands over an empty one; otherwise the rest of the line is the
    // reason, blanks included.
    EXPECT_EQ(context.quitReasons, (QStringList{"", "off to bed"}));
    // One entry for each hand-over, the close and the two quits, each holding an input line that
    // is already empty.
    EXPECT_EQ(context.linesAtHandOver, (QStringList{"", "", ""}))
        << "the window may be gone after them: the line is ended first";
    EXPECT_EQ(window.input.text(), "");
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "the window sends the QUIT";
}

// Kept in the settings and saved at each change; no connection needed.
TEST_F(AddedCommandTest, IgnoreAddsListsAndUnignoreRemoves) {
    // The fixture has connected by now, so the link is taken down again to show that these
    // commands work without it.
    session.SetLink(LinkState::Offline);
    // The rows build on each other, so their order matters. The stored text is the whole list
    // after the row, masks separated by a blank. "TROLL" matches the mask already there without
    // regard to case: the answer repeats it as typed, but the list stays as it was.
    const struct {
        const char* line;
        const char* said; // the line "System" gains
        const char* stored;
    } rows[] = {
        {"/ignore", "* Nobody is ignored", ""},
        {"/ignore troll", "* Ignoring troll!*@*", "troll!*@*"},
        {"/ignore *!*@bad.host", "* Ignoring *!*@bad.host", "troll!*@* *!*@bad.host"},
        {"/ignore TROLL", "* Ignoring TROLL!*@*", "troll!*@* *!*@bad.host"},
        {"/ignore", "* Ignored: troll!*@*, *!*@bad.host", "troll!*@* *!*@bad.host"},
        {"/unignore troll", "* No longer ignoring troll!*@*", "*!*@bad.host"},
        {"/unignore troll", "* troll!*@* is not ignored", "*!*@bad.host"},
    };
    for (const auto& row : rows) {
        const std::string before = TextOf("System");
        Submit(row.line);
        // Position 0 means that the new text starts with the answer; finding it further on would
        // not do.
        EXPECT_EQ(TextOf("System").substr(before.size()).find(row.said), 0u)
            << row.line << ": " << TextOf("System").substr(before.size());
        EXPECT_EQ(settings.Ignore, row.stored) << row.line;
        EXPECT_EQ(window.input.text(), "") << row.line;
    }
    // The three are the two masks added and the one removed. Listing, adding a mask again and
    // removing an unknown one change nothing and save nothing.
    EXPECT_EQ(context.saved, 3) << "only the changes are saved";
    // A second settings object reads the store afresh, which proves that the list was written and
    // not only changed in memory.
    ClientSettings reloaded;
    reloaded.LoadSettings();
    EXPECT_EQ(reloaded.Ignore, "*!*@bad.host");
    Submit("/unignore");
    // The count runs from the start of the test, so this also shows that none of the rows above
    // beeped.
    EXPECT_EQ(beeps, 1);
}

// A line break pasted into a raw line makes a text of two lines, which go
// out as two messages: never as a second command.
TEST_F(AddedCommandTest, QuoteCannotSmuggleASecondLine) {
    Show("#chan");
    Submit(QString("/quote PRIVMSG bob :hi\r\nQUIT :owned"));
    // With more than one line, the text is no longer read as a command. Even its first line goes
    // to the shown channel as a message, with "/quote" still in it.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"PRIVMSG #chan :/quote PRIVMSG bob :hi",
                                                "PRIVMSG #chan :QUIT :owned"}));
}

// What cannot be cut is not sent when the server would refuse it or cut it
// on its own: the line stays to be shortened, and the tab says why. Room is
// left for our prefix as the server relays it (":me!" and the longest user
// and host while they are unknown: 80 bytes), so 430 bytes are a line's.
TEST_F(AddedCommandTest, LinesTooLongForAServerAreNotSentAndSaid) {
    Show("#chan");
    // An IRC line holds 512 bytes with its line end, so 600 characters are too many whatever the
    // command adds to them.
    const QString longText(600, u'x');
    // Each puts the long text in a part that has to stay whole. In the notice that is the target,
    // as its text is just "hi".
    const QString lines[] = {
        "/topic #chan " + longText, "/topic " + longText,   "/away " + longText,
        "/ctcp bob ping " + longText, "/quote " + longText, "/" + longText,
        "/nick " + longText,        "/join #" + longText,   "/notice " + longText + " hi",
    };
    for (const QString& line : lines) {
        const std::string before = TextOf("#chan");
        Submit(line);
        EXPECT_EQ(Sent(), std::vector<std::string>{}) << line.left(20).toStdString();
        EXPECT_EQ(window.input.text(), line) << "the line stays";
        EXPECT_EQ(TextOf("#chan").substr(before.size()).find("* Not sent: the line is longer"),
                  0u)
            << line.left(20).toStdString();
    }
    // The explanation in the tab takes the place of the beep.
    EXPECT_EQ(beeps, 0);

    // 512 bytes less 2 for the line end and 80 for the prefix leave 430. "AWAY :" takes 6 of them,
    // so 424 letters fill the line exactly.
    const QString fits(430 - 6, u'a');
    Submit("/away " + fits);
    EXPECT_EQ(Sent(), std::vector<std::string>{"AWAY :" + fits.toStdString()});
    // One letter more makes 431 bytes, the first length that is refused.
    Submit("/away " + fits + "a");
    EXPECT_EQ(Sent(), std::vector<std::string>{});

    // Our own address, once known, leaves the room it does not take.
    session.Facts().ownUserHost = "u@h";
    // The same 431 bytes fit now: with "u@h" known, the prefix needs far less than the 80 bytes
    // set aside before.
    Submit("/away " + fits + "a");
    EXPECT_EQ(Sent(), std::vector<std::string>{"AWAY :" + fits.toStdString() + "a"});
}

// Only what is asked is in capitals, and the request keeps both its markers.
TEST_F(AddedCommandTest, ACtcpRequestKeepsItsTextAsTyped) {
    Show("#chan");
    Submit("/ctcp bob action waves at You");
    Submit("/ctcp bob Ping 1 2");
    // The first literal is split after the marker because a hex escape takes all the hex digits
    // that follow, and the A and C of "ACTION" would be read as part of it. The P of "PING" is no
    // hex digit, so the second needs no split.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"PRIVMSG bob :\x01" "ACTION waves at You\x01",
                                                "PRIVMSG bob :\x01PING 1 2\x01"}));
}

} // namespace
} // namespace orvex
