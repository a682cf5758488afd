// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

class ClientContext;
class ReceivedMessage;

// Membership and topic changes: each keeps the member list first, so that a
// line shown for a message already sees the list as the message left it,
// then shows what happened.
namespace handle {

void Join(ClientContext& context, const ReceivedMessage& message);
void PartChannel(ClientContext& context, const ReceivedMessage& message);
void Kick(ClientContext& context, const ReceivedMessage& message);
// One line in every channel the nick shared with us, in the order it joined them.
void Quit(ClientContext& context, const ReceivedMessage& message);
void NickChange(ClientContext& context, const ReceivedMessage& message);
// The names reply is shown ("* Users on #chan: @me alice", in the channel's
// tab or else in "System") and fills the list of a channel we are in, or of
// one whose tab is open (what the Users List shows); any other is not kept.
// A reply lists every member: its first line starts the channel's list
// afresh, so that nobody stays who left unseen (a reconnect, a netsplit).
void Names(ClientContext& context, const ReceivedMessage& message);
// The end of a names reply (366): the next one starts afresh again.
void NamesEnded(ClientContext& context, const ReceivedMessage& message);
// A channel's mode change keeps the members' status prefixes (+o, -v ...).
void ChannelMode(ClientContext& context, const ReceivedMessage& message);
// Follows a channel's modes as ChannelMode does and shows every change of a
// channel's modes or of our own.
void Mode(ClientContext& context, const ReceivedMessage& message);
void Topic(ClientContext& context, const ReceivedMessage& message);
void TopicReply(ClientContext& context, const ReceivedMessage& message);

} // namespace handle
} // namespace orvex
