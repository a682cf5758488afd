// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/EventIntake.h"

#include "conversation/LineTime.h"
#include "conversation/TabList.h"
#include "events/ChannelEvents.h"
#include "events/ChannelReplies.h"
#include "events/ClientContext.h"
#include "events/ConnectionEvents.h"
#include "events/IgnoreList.h"
#include "events/MessageEvents.h"
#include "events/NumericReplies.h"
#include "events/ReceivedMessage.h"
#include "events/Registration.h"
#include "irc/ServerTime.h"
#include "settings/ClientSettings.h"

#include <QHash>

namespace orvex {
namespace {

using MessageHandler = void (*)(ClientContext&, const ReceivedMessage&);

// Taken, so that its text is not shown as a status line, but nothing to do:
// the end of a WHOIS and of USERS, and the presence of others.
void Taken(ClientContext&, const ReceivedMessage&) {}

struct DispatchEntry {
    const char* command;
    MessageHandler handler;
};

// Every command the client acts on. Any other shows its trailing parameter,
// when it has one, as a status line.
constexpr DispatchEntry kDispatchTable[] = {
    {"PING", handle::Ping},
    {"001", handle::Welcome},
    {"005", handle::ServerOptions},
    {"CAP", handle::Capability},
    // Presence and accounts of others (away-notify, account-notify): the
    // member list keeps nicks only, so nothing changes. A host change
    // (chghost) matters only when it is ours.
    {"AWAY", Taken},
    {"ACCOUNT", Taken},
    {"CHGHOST", handle::HostChange},
    {"AUTHENTICATE", handle::Authenticate},
    {"902", handle::LoginFailed},
    {"903", handle::LoginEnded},
    {"904", handle::LoginFailed},
    {"905", handle::LoginFailed},
    {"906", handle::LoginEnded},
    {"907", handle::LoginEnded},
    {"432", handle::NickRefused},
    {"433", handle::NickRefused},
    {"437", handle::NickRefused},
    {"PRIVMSG", handle::Privmsg},
    {"NOTICE", handle::Notice},
    {"JOIN", handle::Join},
    {"PART", handle::PartChannel},
    {"KICK", handle::Kick},
    {"QUIT", handle::Quit},
    {"NICK", handle::NickChange},
    {"MODE", handle::Mode},
    {"TOPIC", handle::Topic},
    {"332", handle::TopicReply},
    {"333", handle::TopicSetter},
    {"324", handle::ChannelModes},
    {"329", handle::ChannelCreated},
    {"INVITE", handle::Invite},
    {"353", handle::Names},
    {"366", handle::NamesEnded},
    {"375", handle::MotdSeparator},
    {"372", handle::MotdLine},
    {"376", handle::MotdEnded},
    {"422", handle::MotdEnded},
    {"394", Taken},
    {"321", handle::ListStart},
    {"322", handle::ListItem},
    {"323", handle::ListEnd},
    {"311", handle::WhoisUser},
    {"312", handle::WhoisServer},
    {"313", handle::WhoisOperator},
    {"317", handle::WhoisIdle},
    {"318", Taken},
    {"319", handle::WhoisChannels},
    {"378", handle::WhoisHost},
};

MessageHandler HandlerFor(const QByteArray& command) {
    static const QHash<QByteArray, MessageHandler> byCommand = [] {
        QHash<QByteArray, MessageHandler> table;
        for (const DispatchEntry& entry : kDispatchTable)
            table.insert(entry.command, entry.handler);
        return table;
    }();
    return byCommand.value(command, handle::StatusText);
}

} // namespace

// The tabs take the batch as one: only the lines that can still be seen when
// it ends are written, at most once a frame.
void HandleMessages(ClientContext& context, const QList<IrcMessage>& batch) {
    TabList& tabs = context.Session().Tabs();
    tabs.BeginBatch();
    for (const IrcMessage& message : batch)
        HandleMessage(context, message);
    tabs.EndBatch();
}

void HandleMessage(ClientContext& context, const IrcMessage& message) {
    const LineTimeScope sent(ServerTimeOf(message));
    const ReceivedMessage received(message, context.Settings().CodePage);
    // Messages, actions, notices and CTCP of an ignored sender go nowhere,
    // and a CTCP request gets no answer.
    const bool fromPeer = message.command == "PRIVMSG" || message.command == "NOTICE";
    if (fromPeer && IsIgnored(context.Settings(), received))
        return;
    HandlerFor(message.command)(context, received);
}

} // namespace orvex
