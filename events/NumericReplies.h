// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/InboundMessage.h"

namespace orvex {

class ClientContext;
struct Decode;

// The MOTD, channel list and WHOIS replies. Every line goes to "System";
// replies that lack the fields a line needs never get here (inbound::Typed).
namespace handle {

void MotdSeparator(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
void MotdLine(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
void ListStart(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
void ListItem(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
void ListEnd(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
void WhoisUser(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
void WhoisServer(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
void WhoisOperator(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
void WhoisIdle(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
void WhoisChannels(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
void WhoisHost(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);

} // namespace handle
} // namespace orvex
