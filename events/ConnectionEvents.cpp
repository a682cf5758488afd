// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ConnectionEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/FailureText.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "events/Registration.h"
#include "events/WireText.h"
#include "irc/InboundMessage.h"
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
Effects Ping(const inbound::Ping& ping, const HandlerFacts&) {
    return {AnswerPing{ping.token}};
}

// A numeric reply says what it says in all its fields after our nick
// ("CHANTYPES=# NICKLEN=9 are supported by this server", "3 channels
// formed"); one of a single trailing parameter says that.
Effects StatusText(const inbound::Numeric& reply, const HandlerFacts& facts) {
    if (!reply.fields.isEmpty()) {
        QStringList words;
        for (const QByteArray& field : reply.fields)
            words.append(facts.decode(field));
        return {ShowLine{StatusTabName.toString(), FormatSysLine(words.join(u' '))}};
    }
    if (reply.trailing)
        return {ShowLine{StatusTabName.toString(), FormatSysLine(facts.decode(reply.target))}};
    return {};
}

Effects StatusText(const inbound::Other& other, const HandlerFacts& facts) {
    if (!other.trailing)
        return {};
    return {ShowLine{StatusTabName.toString(), FormatSysLine(facts.decode(other.text))}};
}

// The welcome names us as the server registered us: cut short, a fallback
// for a nick in use, or the one a /nick during registration asked for.
Effects Welcome(const inbound::Welcome& welcome, const HandlerFacts& facts) {
    Effects effects;
    if (!welcome.nick.isEmpty())
        effects.push_back(OwnNickChanged{facts.decode(welcome.nick)});
    effects.push_back(Registered{});
    if (!welcome.userHost.isEmpty())
        effects.push_back(OwnUserHost{facts.decode(welcome.userHost)});
    for (Effect& line : StatusText(welcome.reply, facts))
        effects.push_back(std::move(line));
    return effects;
}

// The open channels are joined again only now: the server says which names
// are channels (CHANTYPES) after its welcome, and the end of its message of
// the day (or its lack, 422) ends what it says on registering. A second
// welcome or a MOTD asked for later joins nothing more.
Effects MotdEnded(const inbound::Numeric& reply, const HandlerFacts& facts) {
    Effects effects = reply.code == "422" ? StatusText(reply, facts) : Effects();
    const ConnectionFacts& connection = facts.session.Facts();
    if (connection.registration.registered && !connection.channelsRejoined)
        effects.push_back(
            RejoinChannels{facts.session.Tabs().RejoinNames(connection.server.channelTypes)});
    return effects;
}

Effects HostChange(const inbound::HostChange& change, const HandlerFacts& facts) {
    if (!facts.IsOwnNick(facts.decode(change.sender)))
        return {};
    return {OwnUserHost{facts.decode(change.user) + u'@' + facts.decode(change.host)}};
}

Effects ServerOptions(const inbound::ServerSupport& support, const HandlerFacts& facts) {
    Effects effects{TakeServerOptions{support.tokens}};
    for (Effect& line : StatusText(support.reply, facts))
        effects.push_back(std::move(line));
    return effects;
}

} // namespace orvex::handle
