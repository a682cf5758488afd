// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/events/EffectsTable.h"

namespace orvex {
namespace {

using ChannelEffectsTest = EffectsTable;

// Rows do not build on one another: bob parts "#chan" in one, is kicked from it in a later one and
// still quits from it after that. Effects are listed in the order they are to happen.
TEST_F(ChannelEffectsTest, JoinsPartsKicksAndQuits) {
    // Our own join forgets the channel before adding us, so members from an earlier stay do not
    // linger. The kick of "ME" is taken as ours although the nick is "me", because nicks compare
    // without regard to case. carol shares no channel with us, so her quit has no effect at all.
    Check({
        {":alice!a@h JOIN #two",
         {AddMember{"alice", "#two"}, Info("#two", "* alice has joined #two")}},
        {":alice!a@h JOIN #elsewhere", {Info("#elsewhere", "* alice has joined #elsewhere")}},
        {":me!u@h JOIN #new",
         {ForgetChannel{"#new"}, AddMember{"me", "#new"}, OpenAndShowTab{"#new"},
          Info("#new", "* Now talking in #new")}},
        {":me!u@h PART #chan", {ForgetChannel{"#chan"}, CloseChannelTab{"#chan"}}},
        {":bob!b@h PART #chan :off to bed",
         {RemoveMember{"bob", "#chan"}, Info("#chan", "* bob has left #chan (off to bed)")}},
        {":op!o@h KICK #chan bob",
         {RemoveMember{"bob", "#chan"},
          ShowLine{"#chan", FormatSysLine("* op has kicked bob ()")}}},
        {":op!o@h KICK #chan ME :out",
         {ForgetChannel{"#chan"}, ShowLine{"#chan", FormatSysLine("* op has kicked ME (out)")},
          MarkKicked{"#chan"}}},
        // Each channel the nick shared with us, its line before its entry goes.
        {":bob!b@h QUIT :Gone <home>",
         {Info("#chan", "* bob has quit IRC (Gone <home>)"), RemoveMember{"bob", "#chan"},
          Info("#two", "* bob has quit IRC (Gone <home>)"), RemoveMember{"bob", "#two"}}},
        {":carol!c@h QUIT", {}},
        {":alice!a@h NICK :alicia",
         {RenameMember{"alice", "alicia"}, Info("#chan", "* alice changed name to alicia")}},
        {":me!u@h NICK :mine",
         {RenameMember{"me", "mine"}, OwnNickChanged{"mine"},
          Info("#chan", "* me changed name to mine"), Info("#two", "* me changed name to mine")}},
    });
}

TEST_F(ChannelEffectsTest, AJoinIntoAFullSetPartsAgain) {
    // Counting starts from the tabs already open, so the set ends at exactly MaxTabs.
    for (std::uint32_t i = session.Tabs().Count(); i < MaxTabs; ++i)
        ASSERT_TRUE(session.Tabs().Open(QString("#fill%1").arg(i)));
    // The refused join adds no member and sends a PART, or the server would keep us in a channel
    // that has no tab. The complaint goes to "System" for the same reason.
    Check({
        {":me!u@h JOIN #more",
         {ForgetChannel{"#more"}, SendPart{"#more"},
          ShowLine{"System", FormatSysLine("* Failed to join #more, too many channels created")}}},
        // An open tab is shown again, full or not.
        {":me!u@h JOIN #two",
         {ForgetChannel{"#two"}, AddMember{"me", "#two"}, OpenAndShowTab{"#two"},
          Info("#two", "* Now talking in #two")}},
    });
}

TEST_F(ChannelEffectsTest, NamesModesAndTopics) {
    // The status sign is split from the nick for the member list, "@alice" giving "@" and "alice",
    // while the shown line keeps the text as it was sent.
    const QList<inbound::NamesMember> named = {{"@", "alice"}, {"+", "bob"}};
    // Mode letters take parameters in turn under the latest sign: in "+o-v alice bob", alice gains
    // '@' and bob loses '+'. An emptied topic is stored but shows no line.
    Check({
        {":s 353 me = #chan :@alice +bob",
         {Info("#chan", "* Users on #chan: @alice +bob"), NamesBegun{"#chan"},
          AddNamedMembers{"#chan", named}}},
        {":s 353 me = #other :x", {Info("System", "* Users on #other: x")}},
        {":bob!b@h MODE #chan +o-v alice bob",
         {SetMemberStatus{"alice", "#chan", '@', true}, SetMemberStatus{"bob", "#chan", '+', false},
          Info("#chan", "* bob sets mode +o-v alice bob")}},
        {":bob!b@h MODE #elsewhere +o alice", {Info("#elsewhere", "* bob sets mode +o alice")}},
        {":me MODE me :+iw", {Info("System", "* me sets mode +iw")}},
        {":x MODE other :+i", {}},
        {":bob!b@h TOPIC #chan :a new: topic",
         {SetTopic{"#chan", "a new: topic"},
          ShowLine{"#chan", FormatTopicLine("bob sets topic: a new: topic")}}},
        {":bob!b@h TOPIC #chan :", {SetTopic{"#chan", ""}}},
        {":s 332 me #two :the topic",
         {SetTopic{"#two", "the topic"},
          ShowLine{"#two", FormatTopicLine("* Current topic is the topic")}}},
        {":s 332 me #two :", {}},
    });
    // The reply's next line adds to the list it began.
    session.Facts().namesUnderway = {"#chan"};
    // With "#chan" already underway, the reply yields no NamesBegun, the effect that came before
    // the members in the first table.
    Check(
        {{":s 353 me = #chan :carol",
          {Info("#chan", "* Users on #chan: carol"), AddNamedMembers{"#chan", {{"", "carol"}}}}}});
    // A server's own mode letter with a parameter, and a status of its own.
    ApplyServerOptions(session.Facts().server, {"CHANMODES=beI,k,jl,imnpst", "PREFIX=(Yov)!@+"});
    // PREFIX pairs letters and signs by position, so Y gives '!' and o gives '@'. The server lists
    // j in the third CHANMODES group, which takes a parameter when set: j uses up "3:5", leaving
    // alice for Y and bob for o.
    Check(
        {{":op MODE #chan +jYo 3:5 alice bob",
          {SetMemberStatus{"alice", "#chan", '!', true}, SetMemberStatus{"bob", "#chan", '@', true},
           Info("#chan", "* op sets mode +jYo 3:5 alice bob")}}});
}

} // namespace
} // namespace orvex
