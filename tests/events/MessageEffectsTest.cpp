// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/events/EffectsTable.h"

namespace orvex {
namespace {

using MessageEffectsTest = EffectsTable;

// Builds the fragment expected for a plain message. Rows pass true just where the line should
// stand out.
QString Said(const char* nick, const char* text, bool highlight = false) {
    return FormatMessageLine(nick, text, {.highlight = highlight});
}

// A channel line normally yields the line, its speaker and a sound. Naming the user, in either
// case of letters, adds the highlight mark and a notice; a private line gets a notice without
// being highlighted.
TEST_F(MessageEffectsTest, MessagesGoToTheirTalkWithTheirMarksAndNotices) {
    // With this tab open, bob's message is expected to take over an existing talk, while carol's
    // has to open one. A message whose sender has no nick falls back to "System" and notes no
    // speaker.
    ASSERT_TRUE(session.Tabs().Open("bob"));
    Check({
        {":alice!a@h PRIVMSG #chan :hi there",
         {ShowLine{"#chan", Said("alice", "hi there")}, NoteSpeaker{"#chan", "alice"},
          PlayNewMessageSound{}}},
        {":alice!a@h PRIVMSG #chan :hey ME, look",
         {ShowLine{"#chan", Said("alice", "hey ME, look", true)}, NoteSpeaker{"#chan", "alice"},
          MarkHighlighted{"#chan"}, NotifyUser{"#chan", "alice: hey ME, look", NotifyKind::Line},
          PlayNewMessageSound{}}},
        {":alice!a@h PRIVMSG #chan :\x01"
         "ACTION waves\x01",
         {ShowLine{"#chan", FormatActionLine("alice", "* waves")}, NoteSpeaker{"#chan", "alice"},
          PlayNewMessageSound{}}},
        // A new talk opens its tab, whose first line always gets its notice.
        {":carol!c@h PRIVMSG me :psst",
         {OpenAndShowTab{"carol"}, Info("carol", "* Now talking with carol"),
          ShowLine{"carol", Said("carol", "psst")}, NoteSpeaker{"carol", "carol"},
          NotifyUser{"carol", "carol: psst", NotifyKind::FirstOfTalk}, PlayNewMessageSound{}}},
        {":bob!b@h PRIVMSG me :again",
         {TakeOverTab{"bob"}, ShowLine{"bob", Said("bob", "again")}, NoteSpeaker{"bob", "bob"},
          NotifyUser{"bob", "bob: again", NotifyKind::Line}, PlayNewMessageSound{}}},
        {":bob!b@h PRIVMSG other :x", {Info("System", "bob:x"), PlayNewMessageSound{}}},
        {":!u@h PRIVMSG me :x", {ShowLine{"System", Said("", "x")}, PlayNewMessageSound{}}},
    });
    // Set after the first table, where the nick alone had to cause the highlight. The next line
    // does not contain the nick, so here the word alone must do it, again in other letters.
    highlightWords = "look";
    Check({{":alice!a@h PRIVMSG #two :LOOK here",
            {ShowLine{"#two", Said("alice", "LOOK here", true)}, NoteSpeaker{"#two", "alice"},
             MarkHighlighted{"#two"}, NotifyUser{"#two", "alice: LOOK here", NotifyKind::Line},
             PlayNewMessageSound{}}}});
}

TEST_F(MessageEffectsTest, AFullSetTakesANewTalkInSystem) {
    // Counting from the tabs already open fills the set exactly to MaxTabs, whatever the table
    // starts with.
    for (std::uint32_t i = session.Tabs().Count(); i < MaxTabs; ++i)
        ASSERT_TRUE(session.Tabs().Open(QString("#fill%1").arg(i)));
    // No tab is opened and no "Now talking" line is said. The speaker is noted under "System", and
    // the notice is an ordinary one, not that of a talk's first line.
    Check({{":carol!c@h PRIVMSG me :psst",
            {ShowLine{"System", Said("carol", "psst")}, NoteSpeaker{"System", "carol"},
             NotifyUser{"System", "carol: psst", NotifyKind::Line}, PlayNewMessageSound{}}}});
}

// A request is said in "System", without the new-message sound; those we
// answer are answered to a sender that is a nick, as the limit allows.
TEST_F(MessageEffectsTest, CtcpRequestsAreSaidAndAnsweredToNicksOnly) {
    // The request's name is said in capitals however it was sent, and PING returns its arguments
    // unchanged. "#a,#b" is no nick and FINGER has no answer, so both are just said; an empty
    // request gives nothing at all. A request made to a channel is still answered to bob, not to
    // the channel.
    Check({
        {":bob!b@h PRIVMSG me :\x01PING 123 456\x01",
         {Info("System", "* bob asked for your PING"), AnswerCtcp{"bob", "bob", "PING 123 456"}}},
        {":bob!b@h PRIVMSG #chan :\x01"
         "clientinfo\x01",
         {Info("System", "* bob asked for your CLIENTINFO"),
          AnswerCtcp{"bob", "bob", "CLIENTINFO ACTION CLIENTINFO PING TIME VERSION"}}},
        {":#a,#b!u@h PRIVMSG me :\x01PING 1\x01", {Info("System", "* #a,#b asked for your PING")}},
        {":bob!b@h PRIVMSG me :\x01"
         "FINGER\x01",
         {Info("System", "* bob asked for your FINGER")}},
        {":bob!b@h PRIVMSG me :\x01\x01", {}},
    });
}

// Our own lines from another client of the account (a bouncer's
// self-message) go where they were sent, as typed lines read there, with
// no highlight, notice or sound; a private one opens the partner's tab
// behind the one shown, never a tab of our own nick.
TEST_F(MessageEffectsTest, OurLinesFromAnotherClientGoToTheTabTheyWentTo) {
    ASSERT_TRUE(session.Tabs().Open("bob"));
    // The rows do not build on one another: the notice to carol is expected in "System" although
    // an earlier row opens a tab for her. "ME" is recognised as us but shown as it was written.
    // Our own CTCP request to bob leaves no trace, and a line to a channel without a tab falls
    // back to "System".
    Check({
        {":me!m@h PRIVMSG #chan :hi me", {ShowLine{"#chan", Said("me", "hi me")}}},
        {":ME!m@h PRIVMSG #chan :\x01"
         "ACTION waves\x01",
         {ShowLine{"#chan", FormatActionLine("ME", "* waves")}}},
        {":me!m@h PRIVMSG #closed :x", {ShowLine{"System", Said("me", "x")}}},
        {":me!m@h PRIVMSG carol :from the phone",
         {OpenTabBehind{"carol"}, ShowLine{"carol", Said("me", "from the phone")}}},
        {":me!m@h PRIVMSG bob :again", {TakeOverTab{"bob"}, ShowLine{"bob", Said("me", "again")}}},
        {":me!m@h PRIVMSG bob :\x01VERSION\x01", {}},
        {":me!m@h NOTICE bob :noted", {ShowLine{"bob", FormatNoticeLine("me", "noted", false)}}},
        {":me!m@h NOTICE carol :noted",
         {ShowLine{"System", FormatNoticeLine("me", "noted", false)}}},
    });
    // A note to self stays a private message.
    Check({{":me!m@h PRIVMSG me :memo",
            {OpenAndShowTab{"me"}, Info("me", "* Now talking with me"),
             ShowLine{"me", Said("me", "memo")}, NoteSpeaker{"me", "me"},
             NotifyUser{"me", "me: memo", NotifyKind::FirstOfTalk}, PlayNewMessageSound{}}}});
}

// Notices are expected to show a line and nothing more: no speaker noted, no notice to the user,
// no sound.
TEST_F(MessageEffectsTest, NoticesGoToTheirTalkAndOpenNone) {
    ASSERT_TRUE(session.Tabs().Open("bob"));
    // Covers the plain cases, which differ just in tab, nick and text; the CTCP replies below are
    // spelled out because they show as info lines or not at all.
    const auto notice = [](const char* tab, const char* nick, const char* text) {
        return Effects{ShowLine{tab, FormatNoticeLine(nick, text, false)}};
    };
    // The "@" before "#two" is skipped when looking for the tab. bob's private notice goes to his
    // open tab, but serv has none and lands in "System". A version reply is told in "System" even
    // though bob's tab is open, and one with nothing after the space is dropped.
    Check({
        {":bob!b@h NOTICE #chan :to all", notice("#chan", "bob", "to all")},
        {":bob!b@h NOTICE @#two :to ops", notice("#two", "bob", "to ops")},
        {":bob!b@h NOTICE #closed :x", notice("System", "bob", "x")},
        {":bob!b@h NOTICE me :private", notice("bob", "bob", "private")},
        {":serv!s@h NOTICE me :identify", notice("System", "serv", "identify")},
        {":bob!b@h NOTICE me :\x01VERSION Orvex 1.0\x01",
         {Info("System", "* bob is using: Orvex 1.0")}},
        {":bob!b@h NOTICE me :\x01VERSION \x01", {}},
    });
}

} // namespace
} // namespace orvex
