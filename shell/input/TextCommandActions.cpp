// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/TextCommands.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"
#include "shell/input/InputLine.h"
#include "shell/input/LineOutcome.h"
#include "shell/input/OutgoingMessage.h"
#include "shell/input/TextCommandSupport.h"

namespace orvex {
namespace {

constexpr char kCtcpDelimiter = '\x01';

} // namespace

bool RoomForAnotherTab(const TypedCommand& command, const QString& name) {
    if (!Tabs(command).List().IsFull())
        return true;
    AppendSysLine(command.context, TextWith(TextId::TooManyChannels, {name}));
    return false;
}

QByteArray CtcpRequest(const QByteArray& body) {
    return kCtcpDelimiter + body + kCtcpDelimiter;
}

bool ArgumentGiven(const TypedCommand& command) {
    if (!command.argument.isEmpty())
        return true;
    RejectLine(command.context);
    return false;
}

namespace {

// "/topic #chan" asks, "/topic #chan text" sets; from any tab.
void RunTopicOf(const TypedCommand& command, const QString& channel, const QString& text) {
    if (!ConnectedOrReported(command.context))
        return;
    const QByteArray wireChannel = Wire(command, channel);
    if (text.isEmpty()) {
        Connection(command).QueryTopic(Bytes(wireChannel));
        const QString line = FormatInfoLine(LoadText(TextId::RequestingTopic));
        if (!Tabs(command).AppendToTab(channel, line))
            ShowInStatusTab(command.context, line);
    } else {
        Connection(command).SendTopic(Bytes(wireChannel), Bytes(Wire(command, text)));
    }
    ClearInputLine(command.context);
}

} // namespace

void RunAway(const TypedCommand& command) {
    if (!ConnectedOrReported(command.context))
        return;
    Connection(command).SendAway(Bytes(Wire(command, command.argument)));
    ClearInputLine(command.context);
}

void RunJoin(const TypedCommand& command) {
    if (!ArgumentGiven(command))
        return;
    const QString channel = AsChannel(command, command.argument);
    if (!RoomForAnotherTab(command, channel) || !ConnectedOrReported(command.context))
        return;
    // The tab comes with the server's JOIN, not before.
    Connection(command).SendJoin(Bytes(Wire(command, channel)));
    ClearInputLine(command.context);
}

void RunMode(const TypedCommand& command) {
    if (!ArgumentGiven(command) || !ConnectedOrReported(command.context))
        return;
    Connection(command).SendUserMode(Bytes(Wire(command, command.argument)));
    ClearInputLine(command.context);
}

void RunAction(const TypedCommand& command) {
    if (!ArgumentGiven(command))
        return;
    if (OnStatusTab(command) || !ConnectedOrReported(command.context))
        return;
    const QString& nick = command.context.Settings().Nick;
    for (const QString& part :
         SendInParts(command.context, MessageKind::Action, command.currentTab, command.argument))
        Tabs(command).AppendToTab(command.currentTab,
                                  FormatActionLine(nick, QStringLiteral("* ") + part));
    ClearInputLine(command.context);
}

void RunNotice(const TypedCommand& command) {
    const qsizetype space = command.argument.indexOf(u' ');
    // An empty target is no more usable than a missing text.
    if (space <= 0 || space + 1 >= command.argument.size()) {
        RejectLine(command.context);
        return;
    }
    if (!ConnectedOrReported(command.context))
        return;
    const QString target = command.argument.left(space);
    const QString text = command.argument.mid(space + 1);
    for (const QString& part : SendInParts(command.context, MessageKind::Notice, target, text))
        Tabs(command).AppendToTab(command.currentTab, FormatNoticeLine(target, part, true));
    ClearInputLine(command.context);
}

void RunNick(const TypedCommand& command) {
    if (!ArgumentGiven(command) || !ConnectedOrReported(command.context))
        return;
    // Stored once the server confirms it, like a nick set in Preferences.
    command.context.Session().Facts().requestedNick = command.argument;
    Connection(command).SendNick(Bytes(Wire(command, command.argument)));
    ClearInputLine(command.context);
}

void RunPart(const TypedCommand& command) {
    if (!ArgumentGiven(command))
        return;
    const auto [name, typedReason] = SplitFirstWord(command.argument);
    const QString reason = ReasonText(typedReason);
    // A private talk ends here, without the server. The status tab is no
    // private talk: closing it would leave "System" lines nowhere to go.
    const bool privateTab = !IsChannelName(command, name) && Tabs(command).FindTab(name) > 0;
    if (privateTab) {
        Tabs(command).CloseTab(name);
        Tabs(command).ActivateTab(StatusTabName.toString());
        ClearInputLine(command.context);
        return;
    }
    if (name.isEmpty()) {
        RejectLine(command.context);
        return;
    }
    if (!ConnectedOrReported(command.context))
        return;
    // The channel's tab closes when the server's PART comes back.
    const QByteArray channel = Wire(command, AsChannel(command, name));
    if (reason.isEmpty())
        Connection(command).SendPart(Bytes(channel));
    else
        Connection(command).SendRaw(Bytes("PART " + channel + " :" + Wire(command, reason)));
    ClearInputLine(command.context);
}

void RunQuery(const TypedCommand& command) {
    const auto [nick, text] = SplitFirstWord(command.argument);
    if (nick.isEmpty() || IsChannelName(command, nick)) {
        RejectLine(command.context);
        return;
    }
    // A talk already open is shown again, whatever the number of tabs.
    if (Tabs(command).FindTab(nick) < 0 && !RoomForAnotherTab(command, nick))
        return;
    Tabs(command).CreateTab(nick);
    Tabs(command).ActivateTab(nick);
    Tabs(command).AppendToTab(nick, FormatInfoLine(TextWith(TextId::NowTalkingWith, {nick})));
    if (!text.isEmpty()) {
        if (!ConnectedOrReported(command.context))
            return;
        SendMessage(command.context, nick, text, nick);
    }
    ClearInputLine(command.context);
}

void RunTopic(const TypedCommand& command) {
    if (!ArgumentGiven(command))
        return;
    const auto [first, text] = SplitFirstWord(command.argument);
    if (IsChannelName(command, first)) {
        RunTopicOf(command, first, text);
        return;
    }
    if (!OnStatusTab(command)) {
        if (!ConnectedOrReported(command.context))
            return;
        Connection(command).SendTopic(Bytes(Wire(command, command.currentTab)),
                                      Bytes(Wire(command, command.argument)));
    }
    ClearInputLine(command.context);
}

void RunTopicQuery(const TypedCommand& command) {
    if (!OnStatusTab(command)) {
        if (!ConnectedOrReported(command.context))
            return;
        Connection(command).QueryTopic(Bytes(Wire(command, command.currentTab)));
        Tabs(command).AppendToTab(command.currentTab,
                                  FormatInfoLine(LoadText(TextId::RequestingTopic)));
    }
    ClearInputLine(command.context);
}

void RunVersion(const TypedCommand& command) {
    const QString& nick = command.argument;
    if (!ArgumentGiven(command) || !ConnectedOrReported(command.context))
        return;
    Tabs(command).AppendToTab(command.currentTab,
                              FormatInfoLine(TextWith(TextId::RequestingVersion, {nick})));
    Connection(command).SendPrivmsg(Bytes(Wire(command, nick)), Bytes(CtcpRequest("VERSION")));
    ClearInputLine(command.context);
}

void RunWhois(const TypedCommand& command) {
    if (!ArgumentGiven(command) || !ConnectedOrReported(command.context))
        return;
    Connection(command).SendWhois(Bytes(Wire(command, command.argument)));
    ClearInputLine(command.context);
}

void RunRaw(const TypedCommand& command) {
    if (!ConnectedOrReported(command.context))
        return;
    Connection(command).SendRaw(Bytes(Wire(command, command.line.mid(1))));
    ClearInputLine(command.context);
}

} // namespace orvex
