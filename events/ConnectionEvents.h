// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/InboundMessage.h"

#include <QStringList>

namespace orvex {

class ClientContext;
struct Decode;
struct ConnectionFailure;

// The connection's own events and the status lines of the server.
namespace handle {

// One attempt: says so in "System", forgets the member list and the facts of
// the last connection, counts as connecting and opens the connection with the
// settings of this moment.
void StartAttempt(ClientContext& context);
void Connected(ClientContext& context);
// Says why, once, then the retry policy: after fewer than five endings in
// this run the next attempt is scheduled; from the fifth on the user is told
// that no more attempts follow.
void ConnectionEnded(ClientContext& context, const ConnectionFailure& failure);

void Ping(ClientContext& context, const inbound::Ping& ping, const Decode& decode);
// Any reply without a handler of its own: a numeric with all its fields
// after our nick, any other command its trailing text when it has one.
void StatusText(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
void StatusText(ClientContext& context, const inbound::Other& other, const Decode& decode);
// The server has registered us: shown like any status line.
void Welcome(ClientContext& context, const inbound::Welcome& welcome, const Decode& decode);
// The end of the message of the day (376) or its lack (422, shown): once a
// registered connection, the channels of the open tabs are joined again,
// then the network's channels to join on connect, and its commands run.
void MotdEnded(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
// Joins the current network's channels that are not among `rejoined`.
void JoinOnConnect(ClientContext& context, const QStringList& rejoined);
// CHGHOST: a change of our own user or host changes the prefix others see.
void HostChange(ClientContext& context, const inbound::HostChange& change,
                const Decode& decode);
// The server's options (005): its case mapping decides which names are one;
// the line shows like any status line.
void ServerOptions(ClientContext& context, const inbound::ServerSupport& support,
                   const Decode& decode);

} // namespace handle
} // namespace orvex
