// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/InboundMessage.h"

namespace orvex {

class ClientContext;
struct Decode;

// What the server tells of a channel, as sentences: its modes, when it was
// made, who set its topic and when. Each goes to the channel's tab, or to
// "System" when it has none; replies without the fields they need never
// get here (inbound::Typed).
namespace handle {

void ChannelModes(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
void ChannelCreated(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
// Shown only in the channel's tab, beside the topic it is about.
void TopicSetter(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
// "* opbot invites you to #invite" in the shown tab, the channel a link
// that joins it.
void Invite(ClientContext& context, const inbound::Invite& invite, const Decode& decode);

} // namespace handle
} // namespace orvex
