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
    context.Session().BeginAttempt(context.Settings().Nick);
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
    if (const std::optional<int> delay = context.Session().Reconnect().ConnectionEnded())
        context.StartTimer(TimerId::Reconnect, *delay);
    else
        ShowInStatusTab(context, FormatSysLine(TextWith(TextId::ConnectGivenUp, {})));
}

// Answered only now, after everything before it in the batch was handled and
// written to the views, so that a server measuring our lag sees how far
// behind the handling and the screen are.
void Ping(ClientContext& context, const ReceivedMessage& message) {
    context.Session().Tabs().ShowWaitingLines();
    context.Connection().SendPong(Bytes(message.message().param(0)));
}

namespace {

bool IsNumeric(const QByteArray& command) {
    return command.size() == 3 && std::all_of(command.begin(), command.end(), [](char c) {
               return c >= '0' && c <= '9';
           });
}

} // namespace

// A numeric reply says what it says in all its parameters after our nick
// ("CHANTYPES=# NICKLEN=9 are supported by this server", "3 channels
// formed"); other commands in their trailing text.
void StatusText(ClientContext& context, const ReceivedMessage& message) {
    if (IsNumeric(message.message().command) && message.ParamCount() > 1) {
        QStringList words;
        for (qsizetype i = 1; i < message.ParamCount(); ++i)
            words.append(message.Param(i));
        ShowInStatusTab(context, FormatSysLine(words.join(u' ')));
    } else if (message.HasTrailing()) {
        ShowInStatusTab(context, FormatSysLine(message.Trailing()));
    }
}

// The welcome names us as the server registered us: cut short, a fallback
// for a nick in use, or the one a /nick during registration asked for; most
// servers end it with the "nick!user@host" others will see.
void Welcome(ClientContext& context, const ReceivedMessage& message) {
    if (IsValidNick(message.message().param(0)))
        TakeOwnNick(context, message.Param(0));
    RegistrationDone(context);
    const QString lastWord = message.Trailing().section(u' ', -1);
    const qsizetype bang = lastWord.indexOf(u'!');
    if (bang > 0 && lastWord.indexOf(u'@') > bang + 1)
        context.Session().Facts().ownUserHost = lastWord.mid(bang + 1);
    StatusText(context, message);
}

// The open channels are joined again only now: the server says which names
// are channels (CHANTYPES) after its welcome, and the end of its message of
// the day (or its lack, 422) ends what it says on registering. A second
// welcome or a MOTD asked for later joins nothing more.
void MotdEnded(ClientContext& context, const ReceivedMessage& message) {
    if (message.message().command == "422")
        StatusText(context, message);
    ConnectionFacts& facts = context.Session().Facts();
    if (!facts.registration.registered || facts.channelsRejoined)
        return;
    facts.channelsRejoined = true;
    for (const QString& channel : context.Session().Tabs().RejoinNames(facts.server.channelTypes))
        context.Connection().SendJoin(Bytes(ConvertToWire(context, channel)));
}

void HostChange(ClientContext& context, const ReceivedMessage& message) {
    if (message.ParamCount() >= 2 && IsOwnNick(context, message.Sender()))
        context.Session().Facts().ownUserHost = message.Param(0) + u'@' + message.Param(1);
}

void ServerOptions(ClientContext& context, const ReceivedMessage& message) {
    const IrcMessage& options = message.message();
    ApplyServerOptions(context.Session().Facts().server,
                       ServerOptionTokens(options.params, options.trailing));
    FollowCaseMapping(context);
    StatusText(context, message);
}

} // namespace orvex::handle
