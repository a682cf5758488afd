// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/Effects.h"
#include "events/HandlerFacts.h"
#include "irc/InboundMessage.h"

#include <QStringList>

namespace orvex {

class ClientContext;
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

Effects Ping(const inbound::Ping& ping, const HandlerFacts& facts);
// Any reply without a handler of its own: a numeric with all its fields
// after our nick, any other command its trailing text when it has one.
Effects StatusText(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects StatusText(const inbound::Other& other, const HandlerFacts& facts);
// The server has registered us: shown like any status line.
Effects Welcome(const inbound::Welcome& welcome, const HandlerFacts& facts);
// The end of the message of the day (376) or its lack (422, shown): once a
// registered connection, the channels of the open tabs are joined again,
// then the network's channels to join on connect, and its commands run.
Effects MotdEnded(const inbound::Numeric& reply, const HandlerFacts& facts);
// CHGHOST: a change of our own user or host changes the prefix others see.
Effects HostChange(const inbound::HostChange& change, const HandlerFacts& facts);
// The server's options (005): its case mapping decides which names are one;
// the line shows like any status line.
Effects ServerOptions(const inbound::ServerSupport& support, const HandlerFacts& facts);

} // namespace handle
} // namespace orvex
