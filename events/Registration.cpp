// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/Registration.h"

#include "conversation/ChatLineFormat.h"
#include "events/ClientContext.h"
#include "events/ConnectionEvents.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "events/RunEffects.h"
#include "events/ScramLogin.h"
#include "events/StrictTransport.h"
#include "irc/InboundMessage.h"
#include "events/WireText.h"
#include "irc/Capabilities.h"
#include "irc/IrcConnection.h"
#include "irc/NickFallback.h"
#include "irc/SaslPayload.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"

namespace orvex::handle {
namespace {

constexpr QByteArrayView kSasl = "sasl";
constexpr QByteArrayView kScram = "SCRAM-SHA-256";

RegistrationState& StateOf(ClientContext& context) {
    return context.Session().Facts().registration;
}

// EXTERNAL when the slot has a client certificate and the link is TLS (the
// certificate is presented only there), else PLAIN with an account and its
// password; empty when the slot has no login.
QByteArray WantedMechanism(const ConnectionParameters& parameters) {
    // Both conditions must hold: with a certificate but no TLS the choice falls through, so a slot
    // that also has an account and password gets PLAIN.
    if (!parameters.clientCertificate.isEmpty() && parameters.tls)
        return "EXTERNAL";
    if (!parameters.account.isEmpty() && !parameters.accountPassword.isEmpty())
        return "PLAIN";
    return {};
}

// A password goes as SCRAM-SHA-256 where the server names it: the password
// itself then never crosses the link, and the server has to prove it knows
// it. A server that names no mechanisms gets PLAIN.
QByteArray MechanismOffered(const QByteArray& wanted,
                            const QMap<QByteArray, QByteArray>& offered) {
    if (wanted == "PLAIN" && offered.value(kSasl.toByteArray()).split(',').contains(kScram))
        return kScram.toByteArray();
    return wanted;
}

void SayNoLogin(ClientContext& context) {
    // Settled here so that RegistrationDone does not show the same notice again at the welcome.
    StateOf(context).loginSettled = true;
    const ConnectionParameters parameters = context.Settings().CurrentConnectionParameters();
    ShowInStatusTab(context,
                    FormatSysLine(TextWith(TextId::LoginNotOffered, {parameters.server})));
}

void RequestWanted(ClientContext& context, const QMap<QByteArray, QByteArray>& offered) {
    RegistrationState& state = StateOf(context);
    QByteArrayList wanted = kWantedCapabilities;
    const QByteArray mechanism =
        MechanismOffered(WantedMechanism(context.Settings().CurrentConnectionParameters()), offered);
    if (!state.registered && !mechanism.isEmpty() && OffersMechanism(offered, mechanism))
        wanted.append(kSasl.toByteArray());
    // One request a name at a time: a storm of NEW and DEL gets no more.
    for (const QByteArray& name : wanted) {
        if (!offered.contains(name) || state.enabled.contains(name) ||
            state.requested.contains(name))
            continue;
        context.Connection().SendCapabilityRequest(Bytes(name));
        state.requested.append(name);
    }
}

// Every request answered: the login, when the slot has one and the server
// granted it, else the end of the negotiation.
void AfterAnswers(ClientContext& context) {
    RegistrationState& state = StateOf(context);
    if (state.registered || !state.requested.isEmpty() || !state.saslMechanism.isEmpty())
        return;
    const QByteArray mechanism = MechanismOffered(
        WantedMechanism(context.Settings().CurrentConnectionParameters()), state.offered);
    // A late answer after the login ended begins no second one.
    const bool loginWanted = !mechanism.isEmpty() && !state.loginSettled;
    if (loginWanted && state.enabled.contains(kSasl.toByteArray())) {
        state.saslMechanism = mechanism;
        state.saslChallenges = 0;
        context.Connection().SendAuthenticate(Bytes(mechanism));
        return;
    }
    if (loginWanted)
        SayNoLogin(context);
    context.Connection().EndCapabilityNegotiation();
}

void EndLogin(ClientContext& context) {
    StateOf(context).saslMechanism.clear();
    StateOf(context).scram.reset();
    StateOf(context).loginSettled = true;
    context.Connection().EndCapabilityNegotiation();
}

// A refused exchange ends the login at once, without waiting for the
// server's 906: a server that is not who it claims need not answer.
void ContinueScram(ClientContext& context, const QByteArray& payload) {
    const ConnectionParameters parameters = context.Settings().CurrentConnectionParameters();
    const ScramReply reply = ContinueScramLogin(StateOf(context), payload, parameters.account,
                                                parameters.accountPassword);
    for (const QByteArray& piece : reply.send)
        context.Connection().SendAuthenticate(Bytes(piece));
    if (!reply.refused)
        return;
    ShowInStatusTab(context,
                    FormatSysLine(TextWith(TextId::ServerNotProven, {parameters.server})));
    EndLogin(context);
}

// Name by name: merging whole maps would copy all that came before for
// every line of a long listing.
void AddOffered(RegistrationState& state, const QMap<QByteArray, QByteArray>& offered) {
    for (auto each = offered.cbegin(); each != offered.cend(); ++each)
        state.offered.insert(each.key(), each.value());
}

// A listing without end would hold the registration for as long as the
// server likes; the client registers without capabilities instead.
void DropOffer(ClientContext& context) {
    RegistrationState& state = StateOf(context);
    state.offerTooLong = true;
    state.offered.clear();
    const QString server = context.Settings().CurrentConnectionParameters().server;
    ShowInStatusTab(context, FormatSysLine(TextWith(TextId::CapabilitiesTooMany, {server})));
    if (state.registered)
        return;
    state.loginSettled = true;
    context.Connection().EndCapabilityNegotiation();
}

// "* LS * :a b" is one of several lines, the last without the "*".
void Offered(ClientContext& context, const inbound::Capability& cap) {
    RegistrationState& state = StateOf(context);
    if (state.offerTooLong)
        return;
    state.offerLines += 1;
    AddOffered(state, ParseCapabilityList(cap.list));
    if (state.offerLines > kLongestCapabilityListing ||
        state.offered.size() > kMostCapabilities) {
        DropOffer(context);
        return;
    }
    if (cap.more)
        return;
    state.offerLines = 0;
    if (StrictTransportOffered(context, state.offered) || state.registered)
        return;
    RequestWanted(context, state.offered);
    AfterAnswers(context);
}

void Answered(ClientContext& context, const inbound::Capability& cap, bool granted) {
    RegistrationState& state = StateOf(context);
    const QByteArrayView list = cap.list;
    // An answer to nothing we asked for turns nothing on.
    for (const QByteArray& name : ParseCapabilityList(list).keys()) {
        if (state.requested.removeAll(name) > 0 && granted && !state.enabled.contains(name))
            state.enabled.append(name);
    }
    if (granted) {
        for (const QByteArray& name : RemovedCapabilities(list))
            state.enabled.removeAll(name);
    }
    AfterAnswers(context);
}

void NewlyOffered(ClientContext& context, const QMap<QByteArray, QByteArray>& offered) {
    if (!StrictTransportOffered(context, offered))
        RequestWanted(context, offered);
}

void Withdrawn(ClientContext& context, const inbound::Capability& cap) {
    RegistrationState& state = StateOf(context);
    for (const QByteArray& name : ParseCapabilityList(cap.list).keys()) {
        state.offered.remove(name);
        state.enabled.removeAll(name);
    }
}

} // namespace

void RegistrationDone(ClientContext& context) {
    RegistrationState& state = StateOf(context);
    state.registered = true;
    // Still unsettled at the welcome means that no login ended and no notice was shown, as when
    // the server ignored CAP.
    if (!state.loginSettled &&
        !WantedMechanism(context.Settings().CurrentConnectionParameters()).isEmpty())
        SayNoLogin(context);
}

void Capability(ClientContext& context, const inbound::Capability& cap, const Decode&) {
    const QByteArray& subcommand = cap.subcommand;
    if (subcommand == "LS")
        Offered(context, cap);
    else if (subcommand == "ACK")
        Answered(context, cap, true);
    else if (subcommand == "NAK")
        Answered(context, cap, false);
    else if (subcommand == "NEW")
        NewlyOffered(context, ParseCapabilityList(cap.list));
    else if (subcommand == "DEL")
        Withdrawn(context, cap);
}

// The password goes only to the server that asked, only during a login
// this client began, and once: a server asking again gets the login
// aborted, and says so with 906. The raw log masks every AUTHENTICATE line.
void Authenticate(ClientContext& context, const inbound::Authenticate& request, const Decode&) {
    RegistrationState& state = StateOf(context);
    const QByteArray& mechanism = state.saslMechanism;
    if (mechanism == kScram) {
        ContinueScram(context, request.payload);
        return;
    }
    if (mechanism.isEmpty() || request.payload != "+")
        return;
    IrcConnection& connection = context.Connection();
    state.saslChallenges += 1;
    if (state.saslChallenges == 2)
        connection.SendAuthenticate("*");
    if (state.saslChallenges > 1)
        return;
    if (mechanism == "EXTERNAL") {
        connection.SendAuthenticate("+");
        return;
    }
    const ConnectionParameters parameters = context.Settings().CurrentConnectionParameters();
    const QByteArray account = ConvertToWire(parameters.codePage, parameters.account);
    const QByteArray password = ConvertToWire(parameters.codePage, parameters.accountPassword);
    for (const QByteArray& piece : SaslPlainMessages(account, password))
        connection.SendAuthenticate(Bytes(piece));
}

void LoginEnded(ClientContext& context, const inbound::Numeric& reply, const Decode&) {
    RunEffects(context, StatusText(reply, FactsFor(context)));
    EndLogin(context);
}

void LoginFailed(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    const QString reason = !reply.trailing        ? QString()
                           : reply.fields.isEmpty() ? decode(reply.target)
                                                    : decode(reply.fields.last());
    ShowInStatusTab(context, FormatSysLine(TextWith(TextId::LoginFailed, {reason})));
    EndLogin(context);
}

void NickRefused(ClientContext& context, const inbound::Numeric& reply, const Decode&) {
    RunEffects(context, StatusText(reply, FactsFor(context)));
    RegistrationState& state = StateOf(context);
    const ConnectionParameters parameters = context.Settings().CurrentConnectionParameters();
    const int tries = NickTries(parameters.alternativeNicks);
    if (state.registered || state.refusedNicks >= tries)
        return;
    state.refusedNicks += 1;
    if (state.refusedNicks == tries) {
        ShowInStatusTab(context, FormatSysLine(TextWith(TextId::EveryNickRefused, {})));
        return;
    }
    ConnectionFacts& facts = context.Session().Facts();
    facts.ownNick = NextNick(parameters.nick, parameters.alternativeNicks, state.refusedNicks,
                             facts.server.nickLength);
    context.Connection().SendNick(Bytes(ConvertToWire(context, facts.ownNick)));
}

void ClosingLink(ClientContext& context, const inbound::ClosingLink& closing,
                 const Decode& decode) {
    const QString reason = decode(closing.reason);
    if (!reason.isEmpty())
        ShowInStatusTab(context, FormatSysLine(reason));
    RegistrationState& state = StateOf(context);
    const bool forUserName = reason.contains(u"username", Qt::CaseInsensitive) ||
                             reason.contains(u"user name", Qt::CaseInsensitive);
    if (state.registered || !forUserName)
        return;
    state.userNameRefused = true;
    const ConnectionParameters parameters = context.Settings().CurrentConnectionParameters();
    ShowInStatusTab(context, FormatSysLine(TextWith(TextId::UserNameRefused,
                                                    {parameters.server, parameters.user})));
}

} // namespace orvex::handle
