// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ConnectionEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/FailureText.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "irc/InboundMessage.h"
#include "events/Registration.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "irc/MemberList.h"
#include "irc/NameRules.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace orvex::handle {
namespace {

constexpr int kKeepAlivePeriodMs = 60000;

} // namespace

void StartAttempt(ClientContext& context) {
    const ConnectionParameters parameters = context.Settings().CurrentConnectionParameters();
    ShowInStatusTab(context, FormatSysLine(TextWith(TextId::ConnectingTo, {parameters.server})));
    context.Members().Clear();
    context.Session().BeginAttempt(parameters.nick);
    FollowCaseMapping(context);
    context.Connection().Open(parameters);
}

void Connected(ClientContext& context) {
    context.Session().SetLink(LinkState::Connected);
    ShowInStatusTab(context, FormatSysLine(TextWith(
                                 TextId::ConnectedTo,
                                 {context.Settings().CurrentConnectionParameters().server})));
    context.Beep();
    context.StartTimer(TimerId::KeepAlive, kKeepAlivePeriodMs);
}

void ConnectionEnded(ClientContext& context, const ConnectionFailure& failure) {
    const QString server = context.Settings().CurrentConnectionParameters().server;
    ShowInStatusTab(context, FormatSysLine(FailureText(server, failure)));
    const TrafficCounters& traffic = context.Connection().Traffic();
    context.Settings().SaveTrafficTotals(traffic.totalSent, traffic.totalReceived);
    context.Session().SetLink(LinkState::Offline);
    context.StopTimer(TimerId::KeepAlive);
    // A server that failed before the welcome gives way to the network's
    // next one; a refused certificate is the user's to trust for this one.
    if (!context.Session().Facts().registration.registered &&
        failure.stage != ConnectionFailure::Stage::Untrusted)
        context.Settings().UseNextServer();
    // The same user name would only be refused again; the user was told.
    if (context.Session().Facts().registration.userNameRefused)
        return;
    if (const std::optional<int> delay = context.Session().Reconnect().ConnectionEnded())
        context.StartTimer(TimerId::Reconnect, *delay);
    else
        ShowInStatusTab(context, FormatSysLine(TextWith(TextId::ConnectGivenUp, {})));
}

// Answered only now, after everything before it in the batch was handled and
// written to the views, so that a server measuring our lag sees how far
// behind the handling and the screen are.
void Ping(ClientContext& context, const inbound::Ping& ping, const Decode&) {
    context.Session().Tabs().ShowWaitingLines();
    context.Connection().SendPong(Bytes(ping.token));
}

// A numeric reply says what it says in all its fields after our nick
// ("CHANTYPES=# NICKLEN=9 are supported by this server", "3 channels
// formed"); one of a single trailing parameter says that.
void StatusText(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    if (!reply.fields.isEmpty()) {
        QStringList words;
        for (const QByteArray& field : reply.fields)
            words.append(decode(field));
        ShowInStatusTab(context, FormatSysLine(words.join(u' ')));
    } else if (reply.trailing) {
        ShowInStatusTab(context, FormatSysLine(decode(reply.target)));
    }
}

void StatusText(ClientContext& context, const inbound::Other& other, const Decode& decode) {
    if (other.trailing)
        ShowInStatusTab(context, FormatSysLine(decode(other.text)));
}

// The welcome names us as the server registered us: cut short, a fallback
// for a nick in use, or the one a /nick during registration asked for.
void Welcome(ClientContext& context, const inbound::Welcome& welcome, const Decode& decode) {
    if (!welcome.nick.isEmpty())
        TakeOwnNick(context, decode(welcome.nick));
    RegistrationDone(context);
    if (!welcome.userHost.isEmpty())
        context.Session().Facts().ownUserHost = decode(welcome.userHost);
    StatusText(context, welcome.reply, decode);
}

// The open channels are joined again only now: the server says which names
// are channels (CHANTYPES) after its welcome, and the end of its message of
// the day (or its lack, 422) ends what it says on registering. A second
// welcome or a MOTD asked for later joins nothing more.
void MotdEnded(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    if (reply.code == "422")
        StatusText(context, reply, decode);
    ConnectionFacts& facts = context.Session().Facts();
    if (!facts.registration.registered || facts.channelsRejoined)
        return;
    facts.channelsRejoined = true;
    const QStringList rejoined = context.Session().Tabs().RejoinNames(facts.server.channelTypes);
    for (const QString& channel : rejoined)
        context.Connection().SendJoin(Bytes(ConvertToWire(context, channel)));
    JoinOnConnect(context, rejoined);
    if (const QStringList commands = context.Settings().CommandsOnConnect(); !commands.isEmpty())
        context.RunConnectCommands(commands);
}

// The network's channels, each with its key, after the ones open already;
// through the connection's pacing, as the rejoins go. A blank or a comma
// would make a name or a key into several: such an entry is left out.
void JoinOnConnect(ClientContext& context, const QStringList& rejoined) {
    const auto fits = [](const QString& word) {
        return !word.contains(u' ') && !word.contains(u',');
    };
    for (const AutoJoinChannel& channel : context.Settings().ChannelsOnConnect()) {
        const bool open = std::any_of(rejoined.begin(), rejoined.end(), [&](const QString& name) {
            return IsSameName(context, name, channel.name);
        });
        if (open || !IsChannel(context, channel.name) || !fits(channel.name) ||
            !fits(channel.key))
            continue;
        QByteArray argument = ConvertToWire(context, channel.name);
        if (!channel.key.isEmpty())
            argument += ' ' + ConvertToWire(context, channel.key);
        context.Connection().SendJoin(Bytes(argument));
    }
}

void HostChange(ClientContext& context, const inbound::HostChange& change, const Decode& decode) {
    if (IsOwnNick(context, decode(change.sender)))
        context.Session().Facts().ownUserHost = decode(change.user) + u'@' + decode(change.host);
}

void ServerOptions(ClientContext& context, const inbound::ServerSupport& support,
                   const Decode& decode) {
    ApplyServerOptions(context.Session().Facts().server, support.tokens);
    FollowCaseMapping(context);
    StatusText(context, support.reply, decode);
}

} // namespace orvex::handle
