// SPDX-License-Identifier: GPL-3.0-or-later
// The text commands that send messages and raw lines, and the two that act on
// the window: /quit and /close.
#include "conversation/ChatLineFormat.h"
#include "platform/shell/CommandChannel.h"
#include "resources/TextId.h"
#include "shell/input/LineOutcome.h"
#include "shell/input/OutgoingMessage.h"
#include "shell/input/TextCommandSupport.h"

#include <QLineEdit>

namespace orvex {
namespace {

// The tab a message to `target` is shown in: its own when it is open; a new
// private tab for a nick while there is room; none (then "System") else.
QString TabForSent(const TypedCommand& command, const QString& target) {
    TabSet& tabs = Tabs(command);
    if (tabs.FindTab(target) >= 0)
        return target;
    if (IsChannelName(command, target) || !tabs.CreateTab(target))
        return QString();
    tabs.ActivateTab(target);
    return target;
}

} // namespace

void RunMessage(const TypedCommand& command) {
    const auto [target, text] = SplitFirstWord(command.argument);
    if (target.isEmpty() || text.isEmpty()) {
        RejectLine(command.context);
        return;
    }
    if (!ConnectedOrReported(command.context))
        return;
    SendMessage(command.context, target, text, TabForSent(command, target));
    ClearInputLine(command.context);
}

void RunCtcp(const TypedCommand& command) {
    const auto [nick, request] = SplitFirstWord(command.argument);
    auto [what, rest] = SplitFirstWord(request);
    if (nick.isEmpty() || what.isEmpty()) {
        RejectLine(command.context);
        return;
    }
    if (!ConnectedOrReported(command.context))
        return;
    what = what.toUpper();
    const QString body = rest.isEmpty() ? what : what + u' ' + rest;
    Tabs(command).AppendToTab(command.currentTab,
                              FormatInfoLine(TextWith(TextId::CtcpSent, {what, nick})));
    Connection(command).SendPrivmsg(Bytes(Wire(command, nick)),
                                    Bytes(CtcpRequest(Wire(command, body))));
    ClearInputLine(command.context);
}

// The line goes out as typed; the connection still ends it at a CR, LF or NUL.
void RunQuote(const TypedCommand& command) {
    if (!ArgumentGiven(command) || !ConnectedOrReported(command.context))
        return;
    Connection(command).SendRaw(Bytes(Wire(command, command.argument)));
    ClearInputLine(command.context);
}

// The window may be gone when the quit returns: the line is cleared first.
void RunQuit(const TypedCommand& command) {
    ClearInputLine(command.context);
    command.context.Quit(command.argument);
}

void RunClose(const TypedCommand& command) {
    ClearInputLine(command.context);
    CommandChannel::Of(command.context.InputLine().window())->Send(CommandId::CloseCurrentTab);
}

} // namespace orvex
