// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/TextId.h"
#include "shell/input/TextCommandSupport.h"

#include <optional>

namespace orvex {

using Verb = SendCommand::Verb;

LinePlan WhenConnected(const LineFacts& facts, std::vector<LineStep> steps) {
    if (!facts.connected)
        return {{ShowInSystem(LoadText(TextId::NotConnected))}, LineEnd::Cleared};
    return {std::move(steps), LineEnd::Cleared};
}

LinePlan NoRoomFor(const QString& name) {
    return {{ShowInSystem(TextWith(TextId::TooManyChannels, {name}))}, LineEnd::Dropped};
}

namespace {

// "/topic #chan" asks, "/topic #chan text" sets; from any tab. The request
// is said in the channel's tab, or in "System" when it has none.
LinePlan PlanTopicOf(const LineFacts& facts, const QString& channel, const QString& text) {
    if (!text.isEmpty())
        return WhenConnected(facts, {Send(Verb::Topic, {channel, text})});
    const QString shownIn = HasTab(facts, channel) ? channel : StatusTabName.toString();
    return WhenConnected(facts, {Send(Verb::QueryTopic, {channel}),
                                 ShowInfo(shownIn, LoadText(TextId::RequestingTopic))});
}

// A private talk has no topic: the server would take the nick for a channel.
// "System" only clears the line.
std::optional<LinePlan> NoTopicHere(const TypedCommand& command) {
    if (OnStatusTab(command))
        return LinePlan{};
    if (ShownChannel(command).isEmpty()) {
        const QString& tab = command.facts.shownTab;
        return LinePlan{
            {ShowOwnLine{tab, ShowOwnLine::Look::System, LoadText(TextId::TopicNeedsChannel)}},
            LineEnd::Dropped};
    }
    return std::nullopt;
}

} // namespace

LinePlan PlanAway(const TypedCommand& command) {
    return WhenConnected(command.facts, {Send(Verb::Away, {command.argument})});
}

LinePlan PlanJoin(const TypedCommand& command) {
    if (command.argument.isEmpty())
        return Rejected();
    const QString channel = AsChannel(command.facts, command.argument);
    if (!RoomForAnotherTab(command.facts))
        return NoRoomFor(channel);
    // The tab comes with the server's JOIN, not before.
    return WhenConnected(command.facts, {Send(Verb::Join, {channel})});
}

LinePlan PlanMode(const TypedCommand& command) {
    if (command.argument.isEmpty())
        return Rejected();
    return WhenConnected(command.facts, {Send(Verb::UserMode, {command.argument})});
}

LinePlan PlanAction(const TypedCommand& command) {
    if (command.argument.isEmpty())
        return Rejected();
    if (OnStatusTab(command))
        return {{}, LineEnd::Dropped};
    const QString& tab = command.facts.shownTab;
    return WhenConnected(command.facts,
                         {SendText{MessageKind::Action, tab, command.argument, tab}});
}

LinePlan PlanNotice(const TypedCommand& command) {
    const qsizetype space = command.argument.indexOf(u' ');
    // An empty target is no more usable than a missing text.
    if (space <= 0 || space + 1 >= command.argument.size())
        return Rejected();
    const QString target = command.argument.left(space);
    const QString text = command.argument.mid(space + 1);
    return WhenConnected(command.facts,
                         {SendText{MessageKind::Notice, target, text, command.facts.shownTab}});
}

LinePlan PlanNick(const TypedCommand& command) {
    if (command.argument.isEmpty())
        return Rejected();
    // Stored once the server confirms it, like a nick set in Preferences.
    return WhenConnected(command.facts,
                         {RequestNick{command.argument}, Send(Verb::Nick, {command.argument})});
}

LinePlan PlanPart(const TypedCommand& command) {
    if (command.argument.isEmpty())
        return Rejected();
    const auto [name, typedReason] = SplitFirstWord(command.argument);
    const QString reason = ReasonText(typedReason);
    // A private talk ends here, without the server. The status tab is no
    // private talk: closing it would leave "System" lines nowhere to go.
    if (!IsChannelName(command.facts, name) && command.facts.findTab(name) > 0)
        return {{CloseTab{name}}, LineEnd::Cleared};
    if (name.isEmpty())
        return Rejected();
    // The channel's tab closes when the server's PART comes back.
    const QString channel = AsChannel(command.facts, name);
    if (reason.isEmpty())
        return WhenConnected(command.facts, {Send(Verb::Part, {channel})});
    return WhenConnected(command.facts, {Send(Verb::Raw, {"PART " + channel + " :" + reason})});
}

LinePlan PlanQuery(const TypedCommand& command) {
    const auto [nick, text] = SplitFirstWord(command.argument);
    if (nick.isEmpty() || IsChannelName(command.facts, nick))
        return Rejected();
    // A talk already open is shown again, whatever the number of tabs.
    if (!HasTab(command.facts, nick) && !RoomForAnotherTab(command.facts))
        return NoRoomFor(nick);
    std::vector<LineStep> steps{OpenTab{nick},
                                ShowInfo(nick, TextWith(TextId::NowTalkingWith, {nick}))};
    if (text.isEmpty())
        return {steps, LineEnd::Cleared};
    // The talk opens also when the text cannot go out.
    LinePlan sent =
        WhenConnected(command.facts, {SendText{MessageKind::Message, nick, text, nick}});
    sent.steps.insert(sent.steps.begin(), steps.begin(), steps.end());
    return sent;
}

LinePlan PlanTopic(const TypedCommand& command) {
    if (command.argument.isEmpty())
        return Rejected();
    const auto [first, text] = SplitFirstWord(command.argument);
    if (IsChannelName(command.facts, first))
        return PlanTopicOf(command.facts, first, text);
    if (const std::optional<LinePlan> refused = NoTopicHere(command))
        return *refused;
    return WhenConnected(command.facts,
                         {Send(Verb::Topic, {command.facts.shownTab, command.argument})});
}

LinePlan PlanTopicQuery(const TypedCommand& command) {
    if (const std::optional<LinePlan> refused = NoTopicHere(command))
        return *refused;
    const QString& tab = command.facts.shownTab;
    return WhenConnected(command.facts, {Send(Verb::QueryTopic, {tab}),
                                         ShowInfo(tab, LoadText(TextId::RequestingTopic))});
}

LinePlan PlanVersion(const TypedCommand& command) {
    const QString& nick = command.argument;
    if (nick.isEmpty())
        return Rejected();
    return WhenConnected(command.facts, {ShowInfo(command.facts.shownTab,
                                                  TextWith(TextId::RequestingVersion, {nick})),
                                         Send(Verb::Ctcp, {nick, QStringLiteral("VERSION")})});
}

LinePlan PlanWhois(const TypedCommand& command) {
    if (command.argument.isEmpty())
        return Rejected();
    return WhenConnected(command.facts, {Send(Verb::Whois, {command.argument})});
}

LinePlan PlanRaw(const TypedCommand& command) {
    return WhenConnected(command.facts, {Send(Verb::Raw, {command.line.mid(1)})});
}

} // namespace orvex
