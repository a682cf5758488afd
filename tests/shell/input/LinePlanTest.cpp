// SPDX-License-Identifier: GPL-3.0-or-later
// The typed-line planner on its own: a line and the facts give the steps and
// the line's end, with no window, no connection and no settings.
#include "shell/input/LinePlan.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvex {

// Names the steps in a failure message, so a wrong row reads as a plan.
void PrintTo(const LinePlan& plan, std::ostream* out) {
    // Test failures print a plan through this function, which gtest finds by the type's namespace;
    // it has to stay outside the unnamed namespace below. The bar between words keeps blanks
    // inside an argument visible.
    const auto words = [](const QStringList& list) { return list.join(u'|').toStdString(); };
    for (const LineStep& step : plan.steps) {
        *out << "\n  " << step.index() << ": ";
        std::visit(
            [&](const auto& s) {
                using Step = std::decay_t<decltype(s)>;
                // Each branch is compiled only for its own step type, as the types have different
                // fields. The last one serves the steps that carry just a text and leaves out
                // CloseShownTab, which has none. A new step type without a text needs its own
                // branch here, or this does not compile.
                if constexpr (std::is_same_v<Step, SendCommand>)
                    *out << int(s.verb) << ' ' << words(s.arguments);
                else if constexpr (std::is_same_v<Step, SendText>)
                    *out << int(s.kind) << ' ' << words({s.target, s.text, s.shownIn});
                else if constexpr (std::is_same_v<Step, ShowOwnLine>)
                    *out << int(s.look) << ' ' << words({s.tab, s.text});
                else if constexpr (std::is_same_v<Step, AskToSendLines>)
                    *out << words(s.lines) << " to " << s.target.toStdString();
                else if constexpr (!std::is_same_v<Step, CloseShownTab>) {
                    *out << s.text.toStdString();
                }
            },
            step);
    }
    *out << "\n  end " << int(plan.end);
}

namespace {

using Verb = SendCommand::Verb;

// The usual outcome: the steps are carried out in this order and the input line is emptied.
LinePlan Cleared(std::vector<LineStep> steps) {
    return {std::move(steps), LineEnd::Cleared};
}
// For a line that cannot be used as typed, such as "/msg bob" without a text. The tests with a
// real input line see this as a beep, with the line kept.
const LinePlan kRejected{{}, LineEnd::Rejected};
// No step at all. Dropped can also come with steps, as when a full tab list is explained in
// "System" and the line stays.
const LinePlan kDropped{{}, LineEnd::Dropped};

LineStep Sends(Verb verb, QStringList arguments) {
    return SendCommand{verb, std::move(arguments)};
}
// The whole line is one argument and goes out as it stands, without being put together from parts.
LineStep Raw(const QString& line) {
    return SendCommand{Verb::Raw, {line}};
}
LineStep InSystem(const QString& text) {
    return ShowOwnLine{QStringLiteral("System"), ShowOwnLine::Look::System, text};
}
// Differs from InSystem in its look as well as its tab: an Info line shown in "System" is not
// equal to an InSystem line with the same text.
LineStep Info(const QString& tab, const QString& text) {
    return ShowOwnLine{tab, ShowOwnLine::Look::Info, text};
}
// An empty shownIn means that the target has no tab for the text, which then appears in "System".
LineStep Says(const QString& target, const QString& text, const QString& shownIn) {
    return SendText{MessageKind::Message, target, text, shownIn};
}

// The line is cleared although nothing was sent; the note in "System" is the only step.
const LinePlan kNotConnected = Cleared({InSystem("* Not connected to a server")});

// Open: "System", "#chan" and a private talk with "alice"; names compare
// without regard to case. Connected, on a server whose channel types are #&.
const QStringList kOpen{"System", "#chan", "alice"};

// Gives the index of the tab or -1. Ignoring case is what lets "/part ALICE" end the talk with
// "alice".
int FindOpen(const QString& name) {
    for (qsizetype i = 0; i < kOpen.size(); ++i) {
        if (kOpen[i].compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// The facts that most tests share. Those not named here, such as tabsFull and answersTextInStatus,
// keep their defaults until a test sets them.
LineFacts FactsOn(const QString& shownTab) {
    return {.shownTab = shownTab,
            .channelTypes = "#&",
            .connected = true,
            .findTab = FindOpen,
            .ignoredMasks = {"troll!*@*"}};
}

// A typed line and the complete plan expected for it.
struct Row {
    const char* what;
    QString line;
    LinePlan plan;
};

// Plans are compared whole, so an extra step, a missing one or a changed order fails the row.
// PlanTextCommand gets the command alone, which is why no plan here starts with a RecordLine.
void ExpectCommands(const LineFacts& facts, std::initializer_list<Row> rows) {
    for (const Row& row : rows)
        EXPECT_EQ(PlanTextCommand(row.line, facts), row.plan)
            << row.what << ": " << row.line.toStdString();
}

// Several rows pin down how loosely a command word is read. The away text starts at a fixed place:
// in "/awayxyz" the character at index 5 is skipped, and "yz" from index 6 on is the text. "/list"
// and "/opera" match no command and go out raw without their slash, while "/JOIN", "/join" without
// its blank and "/vers" are answered as unknown.
TEST(LinePlanTest, TheGrammarOnAChannelTab) {
    // The order of the steps counts as well: a version request is announced before it is sent, a
    // CTCP request after it. Modes are grouped by three, so "/op a b c d" gives "+ooo a b c" and
    // then "+o d". A name may be spelled in another case than its tab, and the plan keeps the
    // typed spelling, as in "/part ALICE" and "/topic #CHAN".
    ExpectCommands(
        FactsOn("#chan"),
        {
            {"away alone is the plain AWAY", "/away", Cleared({Sends(Verb::Away, {""})})},
            {"away's argument starts at 6", "/awayxyz", Cleared({Sends(Verb::Away, {"yz"})})},
            {"a capital second letter", "/Away back", Cleared({Sends(Verb::Away, {"back"})})},
            {"join adds the #", "/join test", Cleared({Sends(Verb::Join, {"#test"})})},
            {"join keeps a type the server names", "/join &here",
             Cleared({Sends(Verb::Join, {"&here"})})},
            {"a comma starts a command", ",join x", Cleared({Sends(Verb::Join, {"#x"})})},
            {"join without a channel", "/join ", kRejected},
            {"the rest of the word is case-sensitive", "/JOIN x",
             Cleared({InSystem("* Unknown command: /JOIN")})},
            {"join without its space", "/join", Cleared({InSystem("* Unknown command: /join")})},
            {"vers is neither ver nor version", "/vers bob",
             Cleared({InSystem("* Unknown command: /vers")})},
            {"mode of the own nick", "/mode +i", Cleared({Sends(Verb::UserMode, {"+i"})})},
            {"mode without modes", "/mode ", kRejected},
            {"an action to the shown tab", "/me waves",
             Cleared({SendText{MessageKind::Action, "#chan", "waves", "#chan"}})},
            {"an action without a text", "/me ", kRejected},
            {"a notice, shown where it was typed", "/notice bob hi there",
             Cleared({SendText{MessageKind::Notice, "bob", "hi there", "#chan"}})},
            {"a notice without a text", "/notice bob ", kRejected},
            {"a notice without a target", "/notice  hi", kRejected},
            {"nick asks and remembers", "/nick other",
             Cleared({RequestNick{"other"}, Sends(Verb::Nick, {"other"})})},
            {"part of a channel", "/part #chan", Cleared({Sends(Verb::Part, {"#chan"})})},
            {"part adds the #", "/part chan", Cleared({Sends(Verb::Part, {"#chan"})})},
            {"part with a reason", "/part #chan :so long", Cleared({Raw("PART #chan :so long")})},
            {"part of a private talk closes it", "/part ALICE", Cleared({CloseTab{"ALICE"}})},
            {"System is no private talk", "/part System",
             Cleared({Sends(Verb::Part, {"#System"})})},
            {"part alone leaves the shown channel", "/part",
             Cleared({Sends(Verb::Part, {"#chan"})})},
            {"part with a space and no name", "/part  x", kRejected},
            {"query opens a talk", "/query bob",
             Cleared({OpenTab{"bob"}, Info("bob", "* Now talking with bob")})},
            {"query with a text says it there", "/query bob hi",
             Cleared({OpenTab{"bob"}, Info("bob", "* Now talking with bob"),
                      Says("bob", "hi", "bob")})},
            {"query of a channel", "/query &x", kRejected},
            {"topic of the shown channel", "/topic a b",
             Cleared({Sends(Verb::Topic, {"#chan", "a b"})})},
            {"topic of a named channel", "/topic #x new",
             Cleared({Sends(Verb::Topic, {"#x", "new"})})},
            {"asking for a tab's topic says so there", "/topic #CHAN",
             Cleared({Sends(Verb::QueryTopic, {"#CHAN"}),
                      Info("#CHAN", "* Requesting channel topic")})},
            {"asking for another's says so in System", "/topic #x",
             Cleared(
                 {Sends(Verb::QueryTopic, {"#x"}), Info("System", "* Requesting channel topic")})},
            {"topic alone asks for the shown one", "/topic",
             Cleared({Sends(Verb::QueryTopic, {"#chan"}),
                      Info("#chan", "* Requesting channel topic")})},
            {"topic with a space and no text", "/topic ", kRejected},
            {"version", "/ver bob",
             Cleared({Info("#chan", "* Requesting version of bob"),
                      Sends(Verb::Ctcp, {"bob", "VERSION"})})},
            {"version without a nick", "/version ", kRejected},
            {"a CTCP request in capitals", "/ctcp bob ping 42",
             Cleared({Sends(Verb::Ctcp, {"bob", "PING 42"}),
                      Info("#chan", "* Sending CTCP PING to bob")})},
            {"a CTCP request without a request", "/ctcp bob", kRejected},
            {"whois", "/whois bob", Cleared({Sends(Verb::Whois, {"bob"})})},
            {"a message to an open tab shows there", "/msg Alice hi",
             Cleared({Says("Alice", "hi", "Alice")})},
            {"a message to a new nick opens a talk", "/msg bob hi",
             Cleared({OpenTab{"bob"}, Says("bob", "hi", "bob")})},
            {"a message to another channel shows in System", "/msg #x hi",
             Cleared({Says("#x", "hi", "")})},
            {"a message without a text", "/msg bob", kRejected},
            {"quote sends as typed", "/quote PRIVMSG x :y", Cleared({Raw("PRIVMSG x :y")})},
            {"raw with nothing to send", "/raw", kRejected},
            {"quit with a reason", "/quit for now", Cleared({QuitProgram{"for now"}})},
            {"close hands the shown tab to the window", "/close", Cleared({CloseShownTab{}})},
            {"names of the shown channel", "/names", Cleared({Raw("NAMES #chan")})},
            {"names of a named one", "/names #x more", Cleared({Raw("NAMES #x")})},
            {"invite to the shown channel", "/invite bob", Cleared({Raw("INVITE bob #chan")})},
            {"invite adds the #", "/invite bob x y", Cleared({Raw("INVITE bob #x")})},
            {"kick in the shown channel", "/kick bob :rude",
             Cleared({Raw("KICK #chan bob :rude")})},
            {"kick in a named channel", "/kick #x bob", Cleared({Raw("KICK #x bob")})},
            {"kick without a nick", "/kick #x", kRejected},
            {"op, three modes a line", "/op a b c d",
             Cleared({Sends(Verb::Mode, {"#chan", "+ooo a b c"}),
                      Sends(Verb::Mode, {"#chan", "+o d"})})},
            {"Deop by its capital", "/Deop a", Cleared({Sends(Verb::Mode, {"#chan", "-o a"})})},
            {"a ban takes masks", "/ban bob *!*@bad",
             Cleared({Sends(Verb::Mode, {"#chan", "+bb bob!*@* *!*@bad"})})},
            {"op without nicks", "/op ", kRejected},
            {"op is a whole word", "/opera", Cleared({Raw("opera")})},
            {"an unknown letter is raw", "/list", Cleared({Raw("list")})},
            {"the slash alone is an empty line", "/", Cleared({Raw("")})},
            {"a second dot is raw too", "..and so on", Cleared({Raw(".and so on")})},
        });
}

TEST(LinePlanTest, TheIgnoreListNeedsNoConnection) {
    LineFacts facts = FactsOn("#chan");
    // Only the link differs from the facts above. A row that needed it would end in the note about
    // the missing connection.
    facts.connected = false;
    // "TROLL" becomes "TROLL!*@*" and matches the listed mask without regard to case. Both steps
    // keep the typed capitals, so whatever removes the mask has to ignore case too. A mask that is
    // not listed gives only the answer and no UnignoreMask.
    ExpectCommands(
        facts,
        {
            {"the list", "/ignore", Cleared({InSystem("* Ignored: troll!*@*")})},
            {"a nick stands for its mask", "/ignore bob",
             Cleared({IgnoreMask{"bob!*@*"}, InSystem("* Ignoring bob!*@*")})},
            {"a listed mask, in any case", "/unignore TROLL",
             Cleared({UnignoreMask{"TROLL!*@*"}, InSystem("* No longer ignoring TROLL!*@*")})},
            {"a mask not listed", "/unignore x!y@z", Cleared({InSystem("* x!y@z is not ignored")})},
            {"unignore whom", "/unignore", kRejected},
        });
    // An empty list has a sentence of its own in place of "Ignored:" with nothing after it.
    facts.ignoredMasks.clear();
    EXPECT_EQ(PlanTextCommand("/ignore", facts), Cleared({InSystem("* Nobody is ignored")}));
}

// Said where it was typed; the line stays for a channel's name.
const LinePlan kNoTopicInAlice{
    {ShowOwnLine{"alice", ShowOwnLine::Look::System,
                 "* A topic belongs to a channel: /topic #channel text"}},
    LineEnd::Dropped};

TEST(LinePlanTest, WhatNeedsAChannelOrAPersonOnOtherTabs) {
    // "System" is neither a channel nor a person, and the commands differ in how they end there.
    // An action is dropped, a topic without a channel is cleared with no steps, and part, op and
    // kick are rejected. Only "/names" still has a meaning without a channel.
    ExpectCommands(FactsOn("System"),
                   {
                       {"an action to no one", "/me waves", kDropped},
                       {"a topic of no channel", "/topic new", Cleared({})},
                       {"asking for no channel's topic", "/topic", Cleared({})},
                       {"a named channel still works", "/topic #x new",
                        Cleared({Sends(Verb::Topic, {"#x", "new"})})},
                       {"part of System", "/part", kRejected},
                       {"modes without a channel", "/op bob", kRejected},
                       {"kick without a channel", "/kick bob", kRejected},
                       {"names of every visible channel", "/names", Cleared({Raw("NAMES")})},
                   });
    // In a private talk, "/part" closes the tab and sends nothing. A topic is not just refused but
    // explained in the tab where it was typed, unless the line names a channel itself.
    ExpectCommands(FactsOn("alice"),
                   {
                       {"part ends the talk", "/part", Cleared({CloseTab{"alice"}})},
                       {"a private talk is no channel", "/invite bob", kRejected},
                       {"a private talk has no topic to set", "/topic hi", kNoTopicInAlice},
                       {"nor one to ask for", "/topic", kNoTopicInAlice},
                       {"a named channel still works", "/topic #x new",
                        Cleared({Sends(Verb::Topic, {"#x", "new"})})},
                   });
}

TEST(LinePlanTest, WithoutALinkNothingLooksSentAndLocalCommandsStillWork) {
    LineFacts facts = FactsOn("#chan");
    // The facts still say that "#chan" is shown, so the lines are complete and only the link is
    // missing.
    facts.connected = false;
    // The grammar is checked before the link: "/join " is rejected and not answered with the
    // missing connection. The link is checked before anything that would look like success, so no
    // nick is remembered, no topic request is announced and "/msg" opens no tab. "/query" does
    // open its tab first, because a talk can be opened without a connection. Closing a talk and
    // quitting need none either.
    ExpectCommands(facts, {
                              {"a join", "/join x", kNotConnected},
                              {"a nick is not remembered", "/nick other", kNotConnected},
                              {"a raw line", "/list", kNotConnected},
                              {"the topic request is not said", "/topic", kNotConnected},
                              {"a query opens its talk first", "/query bob hi",
                               Cleared({OpenTab{"bob"}, Info("bob", "* Now talking with bob"),
                                        InSystem("* Not connected to a server")})},
                              {"a message opens no talk", "/msg bob hi", kNotConnected},
                              {"an unusable line is rejected first", "/join ", kRejected},
                              {"a private talk ends", "/part alice", Cleared({CloseTab{"alice"}})},
                              {"quit", "/quit", Cleared({QuitProgram{""}})},
                          });
}

TEST(LinePlanTest, TheTabLimitStopsWhatWouldOpenATab) {
    LineFacts facts = FactsOn("#chan");
    // Stands for a full tab list, whatever its limit; the three names in kOpen remain the tabs
    // that can be found.
    facts.tabsFull = true;
    // Only a tab that would be new is refused, so "alice" can still be shown. A join or a new talk
    // is stopped before anything is sent, and its line stays. A message goes out all the same,
    // with an empty shownIn to have it appear in "System". The note about the join names "#x", as
    // the # is added before the limit is checked.
    ExpectCommands(
        facts,
        {
            {"a join keeps its line",
             "/join x",
             {{InSystem("* Failed to join #x, too many channels created")}, LineEnd::Dropped}},
            {"a new talk keeps its line",
             "/query bob",
             {{InSystem("* Failed to join bob, too many channels created")}, LineEnd::Dropped}},
            {"an open talk is shown again", "/query alice",
             Cleared({OpenTab{"alice"}, Info("alice", "* Now talking with alice")})},
            {"a message without room shows in System", "/msg bob hi",
             Cleared({Says("bob", "hi", "")})},
        });
}

TEST(LinePlanTest, TypedAndPastedText) {
    const LineFacts facts = FactsOn("#chan");
    // Puts the typed text in front of a plan as its first step, since the line is remembered
    // before it is acted on. The plan is taken by value, so constants such as kRejected can be
    // passed in and stay unchanged.
    const auto recorded = [](const QString& text, LinePlan plan) {
        plan.steps.insert(plan.steps.begin(), RecordLine{text});
        return plan;
    };
    // Six lines, one more than may be sent without asking.
    const QString six = "1\n2\n3\n4\n5\n6";
    // Breaks are looked at before commands. "/names" with a break behind it is still one line and
    // is run, though it is recorded with its break. In the paste "/quit", "", "  " and "bye", the
    // two blank lines are left out and "/quit" is plain text, because more than one line was
    // given. Two blanks typed alone are said as they are. The question about six lines carries
    // them with their target, and the input line keeps its text until it is answered.
    const Row rows[] = {
        {"nothing typed", "", kDropped},
        {"plain text to the shown tab", "hi <b>",
         recorded("hi <b>", Cleared({Says("#chan", "hi <b>", "#chan")}))},
        {"blanks are said as typed", "  ", recorded("  ", Cleared({Says("#chan", "  ", "#chan")}))},
        {"a command", "/whois bob", recorded("/whois bob", Cleared({Sends(Verb::Whois, {"bob"})}))},
        {"one line with a break is a line as typed", "/names\r\n",
         recorded("/names\r\n", Cleared({Raw("NAMES #chan")}))},
        {"only breaks", "\n\n", recorded("\n\n", Cleared({}))},
        {"pasted lines, a command among them said as it is", "/quit\r\n\n  \nbye",
         recorded("/quit\r\n\n  \nbye",
                  Cleared({Says("#chan", "/quit", "#chan"), Says("#chan", "bye", "#chan")}))},
        {"more than five lines ask first", six,
         recorded(six, {{AskToSendLines{six.split(u'\n'), "#chan"}}, LineEnd::Dropped})},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PlanTypedLine(row.line, facts), row.plan) << row.what;

    // Without a shown tab the line is not even recorded. In "System" it is recorded first and then
    // rejected, whether it has one line or two.
    EXPECT_EQ(PlanTypedLine("hi", FactsOn("")), kDropped) << "no tab is shown";
    EXPECT_EQ(PlanTypedLine("hi", FactsOn("System")), recorded("hi", kRejected));
    EXPECT_EQ(PlanTypedLine("a\nb", FactsOn("System")), recorded("a\nb", kRejected));
    LineFacts desktop = FactsOn("System");
    // With this fact set, text typed in "System" is answered with a hint and cleared, where it was
    // rejected just above.
    desktop.answersTextInStatus = true;
    EXPECT_EQ(
        PlanTypedLine("hi", desktop),
        recorded("hi", Cleared({InSystem(
                           "* Not a channel: use /msg nick text or /quote for a raw line")})));
    LineFacts offline = facts;
    // The link is checked before the lines are counted, so the six lines that raised a question
    // above now give only the note.
    offline.connected = false;
    EXPECT_EQ(PlanTypedLine(six, offline), recorded(six, kNotConnected))
        << "nothing to ask while nothing can go out";
}

// The plan is made from the facts at the time of the answer, since the tab or the link may have
// gone while the question was open. No RecordLine is expected: the paste was recorded when the
// question was planned.
TEST(LinePlanTest, AnAnsweredPasteFollowsWhatHoldsAfterTheQuestion) {
    const QStringList lines{"one", "two"};
    // After a yes, each line becomes a message of its own, in the order pasted, and the limit of
    // five is not applied again.
    EXPECT_EQ(PlanAnsweredPaste(lines, FactsOn("#chan")),
              Cleared({Says("#chan", "one", "#chan"), Says("#chan", "two", "#chan")}));
    // "#gone" is not among the open tabs, so FindOpen gives -1 and none of the lines is sent.
    EXPECT_EQ(PlanAnsweredPaste(lines, FactsOn("#gone")), kRejected) << "the tab was closed";
    LineFacts offline = FactsOn("#chan");
    offline.connected = false;
    // The note appears once for the whole paste, not once for each line.
    EXPECT_EQ(PlanAnsweredPaste(lines, offline), kNotConnected);
}

} // namespace
} // namespace orvex
