// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/events/EventFixture.h"

namespace orvex::test {
namespace {

// "#chan" and "#two" are open behind the shown "System".
class ChannelEventsTest : public EventFixture {
protected:
    // The base opens its part first, which fixes the order the tests index by: "System" is 0,
    // "#chan" 1 and "#two" 2.
    void SetUp() override {
        EventFixture::SetUp();
        OpenBehindSystem({"#chan", "#two"});
    }

    // count includes the tabs already open: with three there, a count of 9 adds "#fill3" to
    // "#fill8". If that many are open already, none is added. "System" is shown at the end either
    // way.
    void FillTabsUpTo(std::uint32_t count) {
        for (std::uint32_t i = context.session.Tabs().Count(); i < count; ++i)
            ASSERT_TRUE(context.session.Tabs().Open(QString("#fill%1").arg(i)));
        context.session.Tabs().SwitchTo(0);
    }
};

// One case: the line to feed, the tab to look at and the fragment it should gain there.
struct ShownRow {
    const char* description;
    std::string line;
    const char* tab;
    QString fragment; // empty: nothing is shown in that tab
};

class ShownTable : public ChannelEventsTest {
protected:
    // Rows run in order on one session, so state carries over from one to the next, as when carol
    // joins in one row and leaves in a later one. Each row is compared with what its own line
    // added, not with the tab's whole content.
    void Check(std::initializer_list<ShownRow> rows) {
        for (const ShownRow& row : rows) {
            // An empty fragment becomes an empty list rather than a list of one empty string, so a
            // row expecting nothing fails if even a blank line is shown.
            const QStringList expected =
                row.fragment.isEmpty() ? QStringList() : QStringList{Untimed(row.fragment)};
            EXPECT_EQ(ShownBy(row.tab, {row.line}), expected) << row.description;
        }
    }
};

TEST_F(ShownTable, OtherUsersJoinPartAndQuit) {
    // A quit names no channel and is shown where the member list has the nick, so bob must be in
    // "#two" before the last row makes him quit.
    Feed({":bob!b@h JOIN #two"});
    Check({
        {"join with a colon", ":alice!a@h JOIN :#chan", "#chan",
         FormatInfoLine("* alice has joined #chan")},
        {"join without a colon", ":carol!c@h JOIN #chan", "#chan",
         FormatInfoLine("* carol has joined #chan")},
        {"part with a reason", ":alice!a@h PART #chan :off to bed", "#chan",
         FormatInfoLine("* alice has left #chan (off to bed)")},
        {"part alone", ":carol!c@h PART #chan", "#chan", FormatInfoLine("* carol has left #chan")},
        {"part with a trailing blank", ":carol!c@h PART #chan ", "#chan",
         FormatInfoLine("* carol has left #chan")},
        {"part with the channel as trailing parameter", ":carol!c@h PART :#chan", "#chan",
         FormatInfoLine("* carol has left #chan")},
        {"quit with a message", ":bob!b@h QUIT :Gone <home>", "#two",
         FormatInfoLine("* bob has quit IRC (Gone <home>)")},
    });
    Feed({":dave!d@h JOIN #two"});
    // A missing quit message leaves a blank between the brackets, "( )", whereas a kick without a
    // reason shows "()".
    Check({{"quit without a message", ":dave!d@h QUIT", "#two",
            FormatInfoLine("* dave has quit IRC ( )")}});
}

TEST_F(ShownTable, JoinForAChannelWithoutTabShowsNothing) {
    // The three tabs are counted together, so the line fails the test whichever of them it strays
    // into.
    const std::uint32_t before = LinesOf("System") + LinesOf("#chan") + LinesOf("#two");
    Feed({":alice!a@h JOIN :#closed"});
    EXPECT_EQ(LinesOf("System") + LinesOf("#chan") + LinesOf("#two"), before);
    EXPECT_EQ(context.session.Tabs().Count(), 3u);
}

TEST_F(ShownTable, KicksAndTopics) {
    // The "%s" must come through as plain text, and in "a new: topic" the second colon belongs to
    // the topic, since the first one already began the trailing parameter.
    Check({
        {"kick with a reason", ":op!o@h KICK #chan bob :no %s here", "#chan",
         FormatSysLine("* op has kicked bob (no %s here)")},
        {"kick without a reason", ":op!o@h KICK #chan bob", "#chan",
         FormatSysLine("* op has kicked bob ()")},
        {"kick without a victim", ":op!o@h KICK #chan", "#chan", {}},
        {"topic change", ":bob!b@h TOPIC #chan :a new: topic", "#chan",
         FormatTopicLine("bob sets topic: a new: topic")},
        {"cleared topic", ":bob!b@h TOPIC #chan :", "#chan", {}},
        {"topic without colon", ":bob!b@h TOPIC #chan", "#chan", {}},
        {"current topic", ":irc.orvex.test 332 me #two :the topic", "#two",
         FormatTopicLine("* Current topic is the topic")},
        {"current topic, empty", ":irc.orvex.test 332 me #two :", "#two", {}},
        {"names of an open channel", ":irc.orvex.test 353 me = #two :@op bob", "#two",
         FormatInfoLine("* Users on #two: @op bob")},
    });
    // Both tabs exist, so the difference lies in the name: "&local" is a channel although it lacks
    // the '#', while "bob" is a private tab and shows no topic.
    ASSERT_TRUE(context.session.Tabs().Open("&local"));
    ASSERT_TRUE(context.session.Tabs().Open("bob"));
    context.session.Tabs().SwitchTo(0);
    Check({
        {"current topic of a channel of another type", ":irc.orvex.test 332 me &local :x",
         "&local", FormatTopicLine("* Current topic is x")},
        {"current topic of what is no channel", ":irc.orvex.test 332 me bob :x", "bob", {}},
    });
}

TEST_F(ShownTable, ModeChangesOfAChannelAndOfOurOwn) {
    // Our own user modes belong to no channel and are shown in "System". The last row differs from
    // that one in its target, which is not our nick.
    Check({
        {"a member's status", ":bob!b@h MODE #chan +o alice", "#chan",
         FormatInfoLine("* bob sets mode +o alice")},
        {"several changes with their parameters", ":bob!b@h MODE #chan -v+b frank *!*@spam",
         "#chan", FormatInfoLine("* bob sets mode -v+b frank *!*@spam")},
        {"a channel mode as the trailing parameter", ":irc.orvex.test MODE #two :+mn", "#two",
         FormatInfoLine("* irc.orvex.test sets mode +mn")},
        {"our own user modes", ":me MODE me :+iw", "System", FormatInfoLine("* me sets mode +iw")},
        {"someone else's user modes are none of ours", ":x MODE other :+i", "System", {}},
    });
    const std::uint32_t before = LinesOf("System") + LinesOf("#chan") + LinesOf("#two");
    Feed({":bob!b@h MODE #closed +o alice"});
    EXPECT_EQ(LinesOf("System") + LinesOf("#chan") + LinesOf("#two"), before)
        << "a channel without a tab";
}

TEST_F(ChannelEventsTest, KickOfTheUserMarksTheTabAndKeepsItOpen) {
    Feed({":op!o@h KICK #chan bob :bye"});
    EXPECT_FALSE(context.session.Tabs().IsKicked("#chan")) << "someone else was kicked";
    // The two kicks differ only in their victim. Unlike our own PART, a kick leaves the tab at its
    // index, so the line that tells of it can still be read there.
    Feed({":op!o@h KICK #chan me :bye"});
    EXPECT_TRUE(context.session.Tabs().IsKicked("#chan"));
    EXPECT_EQ(context.session.Tabs().Find("#chan"), 1);
    EXPECT_EQ(RecentOf("#chan").last(), FormatSysLine("* op has kicked me (bye)"));
}

TEST_F(ChannelEventsTest, OwnJoinCreatesAndShowsTheTabOrFindsTheOpenOne) {
    // Indexes 0 to 2 are taken, so the new tab must come at 3.
    Feed({":me!u@h JOIN :#new"});
    ASSERT_EQ(context.session.Tabs().Find("#new"), 3);
    EXPECT_EQ(context.session.Tabs().CurrentName(), "#new");
    EXPECT_EQ(RecentOf("#new"), QStringList{FormatInfoLine("* Now talking in #new")});

    // A reconnect's rejoin: the open tab is shown again, no second one.
    Feed({":me!u@h JOIN #CHAN"});
    // "#CHAN" finds the tab "#chan", as channel names compare without regard to case. The tab
    // keeps its own spelling, while the line shows the one the server sent.
    EXPECT_EQ(context.session.Tabs().Count(), 4u);
    EXPECT_EQ(context.session.Tabs().CurrentName(), "#chan");
    EXPECT_EQ(RecentOf("#chan").last(), FormatInfoLine("* Now talking in #CHAN"));
}

TEST_F(ChannelEventsTest, OwnJoinWithTenTabsPartsAgainButKeepsOpenTabs) {
    ConnectToServer();
    // Takes out what connecting wrote, so the later reads hold nothing but what the joins caused.
    Written();
    // Nine tabs leave one free place: "#tenth" takes it and "#eleventh" is refused.
    FillTabsUpTo(9);
    Feed({":me!u@h JOIN :#tenth"});
    EXPECT_EQ(context.session.Tabs().Count(), 10u);
    EXPECT_EQ(context.session.Tabs().CurrentName(), "#tenth");

    context.session.Tabs().SwitchTo(0);
    EXPECT_EQ(ShownBy("System", {":me!u@h JOIN :#eleventh"}),
              QStringList{FormatSysLine("* Failed to join #eleventh, too many channels created")});
    EXPECT_EQ(context.session.Tabs().Find("#eleventh"), -1);
    // The PART must go with the refusal, or the server would go on sending us the lines of a
    // channel that has no tab.
    EXPECT_EQ(Written(), std::vector<std::string>{"PART #eleventh"});

    // The server confirming a rejoin of an open tab is no reason to leave.
    Feed({":me!u@h JOIN :#chan"});
    EXPECT_EQ(context.session.Tabs().CurrentName(), "#chan");
    EXPECT_TRUE(Written().empty());

    // A server joining us to channel after channel grows nothing.
    EXPECT_FALSE(context.members.HasChannel("#eleventh"));
    // Taken once the set is full, so the joins below are all refused. If each left even one member
    // entry behind, the count would end 5000 higher.
    const qsizetype entries = context.members.EntryCount();
    for (int i = 0; i < 5000; ++i)
        Feed({":me!u@h JOIN :#more" + std::to_string(i)});
    EXPECT_EQ(context.members.EntryCount(), entries);
    EXPECT_EQ(context.session.Tabs().Count(), 10u);
}

TEST_F(ChannelEventsTest, OwnPartClosesTheTabAndShowsSystemWithoutALine) {
    // "#two" is made the shown tab, so the test covers closing a tab that is not shown: "#two"
    // moves from index 2 to 1, yet "System" is what is shown afterwards.
    context.session.Tabs().SwitchTo(2);
    const std::uint32_t systemLines = LinesOf("System");
    Feed({":me!u@h PART #chan :leaving"});
    EXPECT_EQ(context.session.Tabs().Find("#chan"), -1);
    EXPECT_EQ(context.session.Tabs().NameAt(1), "#two");
    EXPECT_EQ(context.session.Tabs().CurrentName(), "System");
    EXPECT_EQ(context.session.Tabs().CurrentIndex(), 0u);
    EXPECT_EQ(LinesOf("System"), systemLines);
    EXPECT_TRUE(RecentOf("#two").isEmpty());
}

// The line goes to the channels the member list has for the new nick, and
// to no private tab of the old nick.
TEST_F(ChannelEventsTest, NickChangeIsShownInTheNicksChannelsOnly) {
    // This private tab bears the old nick. Its lines are counted with those of "System" below, and
    // neither may grow.
    ASSERT_TRUE(context.session.Tabs().Open("bob"));
    context.session.Tabs().SwitchTo(0);
    Feed({":bob!b@h JOIN #chan", ":bob!b@h JOIN #two"});
    const std::uint32_t before = LinesOf("System") + LinesOf("bob");
    // The second row starts from the nick the first one gave. If the member entries did not follow
    // that change, robert would be in no channel and his line would show nowhere.
    const std::pair<const char*, const char*> rows[] = {
        {":bob!b@h NICK :robert", "* bob changed name to robert"},
        {":robert!b@h NICK bobby", "* robert changed name to bobby"},
    };
    for (const auto& [line, expected] : rows) {
        Feed({line});
        EXPECT_EQ(RecentOf("#chan").last(), FormatInfoLine(expected)) << line;
        EXPECT_EQ(RecentOf("#two").last(), FormatInfoLine(expected)) << line;
    }
    EXPECT_EQ(LinesOf("System") + LinesOf("bob"), before);
    EXPECT_EQ(context.settings.Nick, "me") << "someone else's change";
}

// What the nick list shows: the status of each member from the names reply,
// then as modes give and take it; list and key modes take their parameter
// without touching anybody's status.
TEST_F(ChannelEventsTest, NamesAndModesKeepEachMembersStatusPrefixes) {
    // Our own join comes first, since names of a channel we are not in are not kept. "@+carol"
    // carries two signs, and both have to be stored.
    Feed({":me!u@h JOIN #chan", ":s 353 me = #chan :me @alice +bob @+carol %dave ~erin frank",
          ":bob!b@h JOIN #two"});
    // Looks in "#chan" alone, so a status given in "#two" must not appear in its answer.
    const auto prefixes = [&](const char* nick) {
        return context.members.PrefixesOf(nick, "#chan");
    };
    EXPECT_EQ(context.members.NicksIn("#chan"),
              (QByteArrayList{"me", "alice", "bob", "carol", "dave", "erin", "frank"}));
    EXPECT_EQ(prefixes("alice"), "@");
    EXPECT_EQ(prefixes("carol"), "@+");
    EXPECT_EQ(prefixes("dave"), "%");
    EXPECT_EQ(prefixes("erin"), "~");
    EXPECT_EQ(prefixes("frank"), "");
    // Each row starts from what the earlier ones left. frank goes from "" to "+", then "@+", then
    // "@"; the '@' stands first although the '+' was given first.
    const struct {
        const char* line;
        const char* nick;
        const char* after;
    } rows[] = {
        {":alice!a@h MODE #chan +v frank", "frank", "+"},
        {":alice!a@h MODE #chan +o frank", "frank", "@+"},
        {":alice!a@h MODE #chan -v+b frank *!*@spam", "frank", "@"},
        {":alice!a@h MODE #chan +bo *!*@spam bob", "bob", "@+"},
        {":alice!a@h MODE #chan +lk-o 5 secret bob", "bob", "+"},
        {":alice!a@h MODE #chan -l+o bob", "bob", "@+"},
        {":alice!a@h MODE #chan -o+m-v carol carol", "carol", ""},
        {":alice!a@h MODE #chan +o nobody", "alice", "@"},
        {":alice!a@h MODE #two +o bob", "bob", "@+"}, // only #chan's list is read
    };
    // A wrongly assigned parameter shows up as a wrong prefix. In "+lk-o 5 secret bob", l takes
    // "5" and k takes "secret", so o gets bob and he drops from "@+" to "+". In "-l+o bob", l
    // takes nothing when removed, so bob is still there for o and regains his '@'.
    for (const auto& row : rows) {
        Feed({row.line});
        EXPECT_EQ(prefixes(row.nick), row.after) << row.line;
    }
    // Status is kept per channel: bob has "@" here and "@+" in "#chan". The mode for "nobody" must
    // not create a member either.
    EXPECT_EQ(context.members.PrefixesOf("bob", "#two"), "@");
    EXPECT_FALSE(context.members.NicksIn("#chan").contains("nobody"));
    Feed({":frank!f@h NICK franky"});
    EXPECT_EQ(prefixes("franky"), "@") << "a new nick keeps its status";
}

// A rejoin (after a reconnect, or a JOIN the server repeats) and a names
// reply each list the channel afresh: nobody stays who left unseen.
TEST_F(ChannelEventsTest, AJoinAndEachNamesReplyStartTheMembersAfresh) {
    // carol joins after the 366 that ends the names reply, so she is added to the finished list.
    Feed({":me!u@h JOIN #chan", ":s 353 me = #chan :me @alice bob", ":s 366 me #chan :End",
          ":carol!c@h JOIN #chan", ":me!u@h JOIN #two", ":carol!c@h JOIN #two"});
    ASSERT_EQ(context.members.NicksIn("#chan"), (QByteArrayList{"me", "alice", "bob", "carol"}));

    // Our own join empties the list at once, before any names arrive. alice, bob and carol go, and
    // we are the one entry left.
    Feed({":me!u@h JOIN #chan"});
    EXPECT_EQ(context.members.NicksIn("#chan"), QByteArrayList{"me"}) << "the rejoin";
    Feed({":s 353 me = #chan :@me", ":s 366 me #chan :End"});
    EXPECT_EQ(context.members.NicksIn("#chan"), QByteArrayList{"me"});

    // A reply in several lines adds up; the next reply starts again.
    Feed({":s 353 me = #chan :@me alice", ":s 353 me = #chan :bob", ":s 366 me #CHAN :End"});
    EXPECT_EQ(context.members.NicksIn("#chan"), (QByteArrayList{"me", "alice", "bob"}));
    // The reply before this one was ended under the name "#CHAN". If that did not match "#chan",
    // this line would add dave to alice and bob instead of starting a new list.
    Feed({":s 353 me = #chan :@me dave", ":s 366 me #chan :End"});
    EXPECT_EQ(context.members.NicksIn("#chan"), (QByteArrayList{"me", "dave"}));
    EXPECT_EQ(context.members.PrefixesOf("me", "#chan"), "@");
    EXPECT_EQ(context.members.NicksIn("#two"), (QByteArrayList{"me", "carol"}))
        << "other channels keep theirs";
}

// A mode's parameter goes to the letter the server's CHANMODES gives it, or
// by RFC 2811 where the server names none.
TEST_F(ChannelEventsTest, ModeParametersFollowTheServersChannelModes) {
    Feed({":me!u@h JOIN #chan", ":s 353 me = #chan :me frank erin"});
    // No CHANMODES has come yet. o takes frank, v takes erin and k takes the last word, as a key
    // has a parameter even when it is removed.
    Feed({":op!o@h MODE #chan +ov-k frank erin key"});
    EXPECT_EQ(context.members.PrefixesOf("frank", "#chan"), "@");
    EXPECT_EQ(context.members.PrefixesOf("erin", "#chan"), "+");
    // The server now lists j in the third group, so "+j" takes "3:5" and o is left with erin. Were
    // j thought to take none, o would be given "3:5" and erin would stay at "+".
    Feed({":s 005 me CHANMODES=beI,k,jl,imnpst :are supported by this server",
          ":op!o@h MODE #chan +jo 3:5 erin"});
    EXPECT_EQ(context.members.PrefixesOf("erin", "#chan"), "@+");
    EXPECT_EQ(RecentOf("#chan").last(), Untimed(FormatInfoLine("* op sets mode +jo 3:5 erin")));
}

// Tabs left behind by a hand-over to another server become this server's
// when it uses their names: our own join, a private message.
TEST_F(ChannelEventsTest, ATabLeftBehindIsTakenOverByAJoinOrAPrivateMessage) {
    OpenBehindSystem({"bob", "carol"});
    context.session.Tabs().LeaveBehind();
    // Of the four tabs, "#chan" is taken by our join and "bob" by his message. carol's join of
    // "#two" claims neither that channel nor the tab with her nick, because a join is not a
    // private message.
    Feed({":me!u@h JOIN #chan", ":bob!b@h PRIVMSG me :hi again", ":carol!c@h JOIN #two"});
    EXPECT_FALSE(context.session.Tabs().IsLeftBehind("#chan"));
    EXPECT_FALSE(context.session.Tabs().IsLeftBehind("bob"));
    EXPECT_TRUE(context.session.Tabs().IsLeftBehind("#two")) << "only our own join takes it";
    EXPECT_TRUE(context.session.Tabs().IsLeftBehind("carol"));
}

TEST_F(ChannelEventsTest, TheTopicIsKeptWithItsTabAndClearedWithIt) {
    // The 332 reply and a TOPIC line store into the same place, so the later one wins. After
    // clearing, the topic reads as empty, just like that of "#two", which had none.
    Feed({":s 332 me #chan :first topic"});
    EXPECT_EQ(context.session.Tabs().TopicOf("#chan"), "first topic");
    Feed({":bob!b@h TOPIC #chan :second"});
    EXPECT_EQ(context.session.Tabs().TopicOf("#chan"), "second");
    Feed({":bob!b@h TOPIC #chan :"});
    EXPECT_EQ(context.session.Tabs().TopicOf("#chan"), "");
    EXPECT_EQ(context.session.Tabs().TopicOf("#two"), "");
}

TEST_F(ChannelEventsTest, OwnNickChangeIsStoredOnlyWhenTheUserAskedForIt) {
    // Puts us in "#chan", since a nick change is shown in the channels the member list has for the
    // nick.
    Feed({":me!u@h JOIN #chan"});
    // Nobody asked for this nick, so it changes the session's own nick but neither the setting nor
    // the saved file.
    Feed({":me!u@h NICK :forced"});
    EXPECT_EQ(context.session.Facts().ownNick, "forced");
    EXPECT_EQ(context.settings.Nick, "me") << "the server's choice holds for the session";
    EXPECT_EQ(context.saved, 0);
    // A tab that opens and is shown is the mark of our own join, so this proves that "forced" is
    // now compared as our nick.
    Feed({":forced!u@h JOIN #three"});
    EXPECT_EQ(context.session.Tabs().CurrentName(), "#three") << "the session's nick is ours";

    // Sets up the user's request. When the change to that nick arrives, it is copied to the
    // settings and saved once.
    context.session.Facts().requestedNick = "myself";
    Feed({":forced!u@h NICK :myself"});
    EXPECT_EQ(context.settings.Nick, "myself");
    EXPECT_EQ(context.saved, 1);
    EXPECT_EQ(RecentOf("#chan").last(), FormatInfoLine("* forced changed name to myself"));
    // A second settings object loads from storage, so the check does not rest on what the first
    // one holds in memory.
    ClientSettings stored;
    ASSERT_TRUE(stored.LoadSettings());
    EXPECT_EQ(stored.Nick, "myself");
}

// What a server names must be a channel of ours before a tab closes or is
// marked, a channel name before one opens, and a nick before it is taken.
TEST_F(ChannelEventsTest, NoServerLineClosesOpensOrRenamesWhatItShouldNot) {
    ASSERT_TRUE(context.session.Tabs().Open("bob"));
    context.session.Tabs().Activate("#two");
    // Sets the nick limit the length cases below rely on, and makes us and bob members of "#chan",
    // so that the refused lines have real entries they could damage.
    Feed({":irc.orvex.test 005 me NICKLEN=16 :are supported", ":me!u@h JOIN #chan",
          ":bob!b@h JOIN #chan"});
    // The shown tab's name comes first, then the tabs in order, with "!" after a kicked one. One
    // comparison thus catches a tab opened, closed, moved, marked or brought to the front.
    const auto tabState = [this] {
        const TabList& tabs = context.session.Tabs();
        QStringList state{tabs.CurrentName()};
        for (std::uint32_t i = 0; i < tabs.Count(); ++i)
            state << tabs.At(i).name + (tabs.At(i).wasKicked ? "!" : "");
        return state;
    };
    // Our join above brought "#chan" to the front. "#two" is shown instead because no line below
    // names it, so any switch of tabs changes the state.
    context.session.Tabs().Activate("#two");
    const QStringList before = tabState();
    const std::uint32_t linesBefore = LinesOf("System") + LinesOf("#chan") + LinesOf("bob");
    // Each line is fed and checked alone, so a failure names its cause. Among the refused names,
    // "#a,#b" and "#a b" are not single channels, "#" has nothing after its sign, "1abc" starts
    // with a digit, and "seventeen_chars_x" is one letter over the limit of 16.
    for (const std::string line : {
             ":me!u@h PART System",
             ":me!u@h PART :system",
             ":me!u@h PART bob",
             ":me!u@h PART #elsewhere",
             ":me!u@h PART",
             ":bob!b@h PART System :bye",
             ":me!u@h JOIN :",
             ":me!u@h JOIN",
             ":me!u@h JOIN bob",
             ":me!u@h JOIN :#a b",
             ":me!u@h JOIN #a,#b",
             ":me!u@h JOIN #",
             ":bob!b@h KICK System me :gone",
             ":bob!b@h KICK bob me",
             ":me!u@h NICK :",
             ":me!u@h NICK",
             ":me!u@h NICK :#chan",
             ":me!u@h NICK :1abc",
             ":me!u@h NICK :two words",
             ":me!u@h NICK :seventeen_chars_x",
             ":bob!b@h NICK :",
             ":bob!b@h NICK :#bob",
             ":s 353 me = #never :bob carol",
             ":s 353 me = System :bob",
             ":s 353 me = bob :carol",
             ":carol!c@h JOIN System",
         }) {
        Feed({line});
        EXPECT_EQ(tabState(), before) << line;
        EXPECT_EQ(context.session.Facts().ownNick, "me") << line;
        EXPECT_EQ(context.settings.Nick, "me") << line;
    }
    EXPECT_EQ(context.saved, 0);
    // Only the names of "#never" are said, in System, as a /names of it would.
    EXPECT_EQ(LinesOf("System") + LinesOf("#chan") + LinesOf("bob"), linesBefore + 1);
    EXPECT_EQ(RecentOf("System").last(), Untimed(FormatInfoLine("* Users on #never: bob carol")));
    // bob keeps his nick and his one channel: the bad NICK lines did not rename him, and the names
    // replies did not add him elsewhere. The two entries counted next are ours and his in "#chan".
    EXPECT_EQ(context.members.ChannelsOf("bob"), QByteArrayList{"#chan"});
    EXPECT_EQ(context.members.EntryCount(), 2) << "names of channels we are not in are not kept";
    Feed({":me!u@h NICK :sixteen_chars_xx"});
    EXPECT_EQ(context.session.Facts().ownNick, "sixteen_chars_xx") << "NICKLEN itself is allowed";
}

} // namespace
} // namespace orvex::test
