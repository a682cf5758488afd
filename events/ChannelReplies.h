// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/Effects.h"
#include "events/HandlerFacts.h"
#include "irc/InboundMessage.h"

namespace orvex {

// What the server tells of a channel, as sentences: its modes, when it was
// made, who set its topic and when. Each goes to the channel's tab, or to
// "System" when it has none; replies without the fields they need never
// get here (inbound::Typed).
namespace handle {

Effects ChannelModes(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects ChannelCreated(const inbound::Numeric& reply, const HandlerFacts& facts);
// Shown only in the channel's tab, beside the topic it is about.
Effects TopicSetter(const inbound::Numeric& reply, const HandlerFacts& facts);
// "* opbot invites you to #invite" in the shown tab, the channel a link
// that joins it.
Effects Invite(const inbound::Invite& invite, const HandlerFacts& facts);

} // namespace handle
} // namespace orvex
