// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/Effects.h"
#include "events/HandlerFacts.h"
#include "irc/InboundMessage.h"

namespace orvex {

namespace handle {

// Channel messages go to the channel's tab, private ones to the sender's
// tab (created on the first message), anything else, and a message without
// a sender's nick, to "System". ACTION is recognised in channels; other CTCP
// requests go to CtcpRequest.
Effects Privmsg(const inbound::Privmsg& message, const HandlerFacts& facts);
// A notice to a channel goes to the channel's tab, a private one to the
// sender's tab when it is open; the rest, and every VERSION answer (which
// reads as a sentence), to "System". No notice opens a tab.
Effects Notice(const inbound::Notice& message, const HandlerFacts& facts);

} // namespace handle

} // namespace orvex
