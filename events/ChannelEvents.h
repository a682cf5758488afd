// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/Effects.h"
#include "events/HandlerFacts.h"
#include "irc/InboundMessage.h"

namespace orvex {

// Membership and topic changes, as what they do: each keeps the member list
// first, so that a line shown for a message already sees the list as the
// message left it, then shows what happened.
namespace handle {

Effects Join(const inbound::Join& join, const HandlerFacts& facts);
Effects PartChannel(const inbound::Part& part, const HandlerFacts& facts);
Effects Kick(const inbound::Kick& kick, const HandlerFacts& facts);
// One line in every channel the nick shared with us, in the order it joined them.
Effects Quit(const inbound::Quit& quit, const HandlerFacts& facts);
Effects NickChange(const inbound::NickChange& nick, const HandlerFacts& facts);
// The names reply is shown ("* Users on #chan: @me alice", in the channel's
// tab or else in "System") and fills the list of a channel we are in, or of
// one whose tab is open (what the Users List shows); any other is not kept.
// A reply lists every member: its first line starts the channel's list
// afresh, so that nobody stays who left unseen (a reconnect, a netsplit).
Effects Names(const inbound::Names& names, const HandlerFacts& facts);
// The end of a names reply (366): the next one starts afresh again.
Effects NamesEnded(const inbound::Numeric& reply, const HandlerFacts& facts);
// Shows every change of a channel's modes or of our own; a channel's keeps
// the members' status prefixes (+o, -v ...).
Effects Mode(const inbound::Mode& mode, const HandlerFacts& facts);
Effects Topic(const inbound::Topic& topic, const HandlerFacts& facts);
// "me #chan :topic", for a channel of any type the server names.
Effects TopicReply(const inbound::TopicReply& reply, const HandlerFacts& facts);

} // namespace handle
} // namespace orvex
