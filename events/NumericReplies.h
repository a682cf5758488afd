// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/Effects.h"
#include "events/HandlerFacts.h"
#include "irc/InboundMessage.h"

namespace orvex {

// The MOTD, channel list and WHOIS replies. Every line goes to "System";
// replies that lack the fields a line needs never get here (inbound::Typed).
namespace handle {

Effects MotdSeparator(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects MotdLine(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects ListStart(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects ListItem(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects ListEnd(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects WhoisUser(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects WhoisServer(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects WhoisOperator(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects WhoisIdle(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects WhoisChannels(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects WhoisHost(const inbound::Numeric& reply, const HandlerFacts& facts);

} // namespace handle
} // namespace orvex
