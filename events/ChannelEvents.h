// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/InboundMessage.h"

namespace orvex {

class ClientContext;
struct Decode;

// Membership and topic changes: each keeps the member list first, so that a
// line shown for a message already sees the list as the message left it,
// then shows what happened.
namespace handle {

void Join(ClientContext& context, const inbound::Join& join, const Decode& decode);
void PartChannel(ClientContext& context, const inbound::Part& part, const Decode& decode);
void Kick(ClientContext& context, const inbound::Kick& kick, const Decode& decode);
// One line in every channel the nick shared with us, in the order it joined them.
void Quit(ClientContext& context, const inbound::Quit& quit, const Decode& decode);
void NickChange(ClientContext& context, const inbound::NickChange& nick, const Decode& decode);
// The names reply is shown ("* Users on #chan: @me alice", in the channel's
// tab or else in "System") and fills the list of a channel we are in, or of
// one whose tab is open (what the Users List shows); any other is not kept.
// A reply lists every member: its first line starts the channel's list
// afresh, so that nobody stays who left unseen (a reconnect, a netsplit).
void Names(ClientContext& context, const inbound::Names& names, const Decode& decode);
// The end of a names reply (366): the next one starts afresh again.
void NamesEnded(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
// Shows every change of a channel's modes or of our own; a channel's keeps
// the members' status prefixes (+o, -v ...).
void Mode(ClientContext& context, const inbound::Mode& mode, const Decode& decode);
void Topic(ClientContext& context, const inbound::Topic& topic, const Decode& decode);
// "me #chan :topic", for a channel of any type the server names.
void TopicReply(ClientContext& context, const inbound::TopicReply& reply, const Decode& decode);

} // namespace handle
} // namespace orvex
