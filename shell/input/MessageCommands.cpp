// SPDX-License-Identifier: GPL-3.0-or-later
// The text commands that send messages and raw lines, and the two that act on
// the window: /quit and /close.
#include "resources/TextId.h"
#include "shell/input/TextCommandSupport.h"

namespace orvex {
namespace {

using Verb = SendCommand::Verb;

// A message to `target` is shown in its own tab when it is open; in a new
// private tab for a nick while there is room; in "System" else.
LinePlan PlanMessageTo(const LineFacts& facts, const QString& target, const QString& text) {
    if (HasTab(facts, target))
        return WhenConnected(facts, {SendText{MessageKind::Message, target, text, target}});
    if (IsChannelName(facts, target) || !RoomForAnotherTab(facts))
        return WhenConnected(facts, {SendText{MessageKind::Message, target, text, QString()}});
    return WhenConnected(facts,
                         {OpenTab{target}, SendText{MessageKind::Message, target, text, target}});
}

} // namespace

LinePlan PlanMessage(const TypedCommand& command) {
    const auto [target, text] = SplitFirstWord(command.argument);
    if (target.isEmpty() || text.isEmpty())
        return Rejected();
    return PlanMessageTo(command.facts, target, text);
}

LinePlan PlanCtcp(const TypedCommand& command) {
    const auto [nick, request] = SplitFirstWord(command.argument);
    const auto [typedWhat, rest] = SplitFirstWord(request);
    if (nick.isEmpty() || typedWhat.isEmpty())
        return Rejected();
    const QString what = typedWhat.toUpper();
    const QString body = rest.isEmpty() ? what : what + u' ' + rest;
    // Said once it went: a request too long for the server is not sent.
    return WhenConnected(command.facts, {Send(Verb::Ctcp, {nick, body}),
                                         ShowInfo(command.facts.shownTab,
                                                  TextWith(TextId::CtcpSent, {what, nick}))});
}

// The line goes out as typed; the connection still ends it at a CR, LF or NUL.
LinePlan PlanQuote(const TypedCommand& command) {
    if (command.argument.isEmpty())
        return Rejected();
    return WhenConnected(command.facts, {Send(Verb::Raw, {command.argument})});
}

LinePlan PlanQuit(const TypedCommand& command) {
    return {{QuitProgram{command.argument}}, LineEnd::Cleared};
}

LinePlan PlanClose(const TypedCommand&) {
    return {{CloseShownTab{}}, LineEnd::Cleared};
}

} // namespace orvex
