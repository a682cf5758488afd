// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/Effects.h"
#include "events/HandlerFacts.h"
#include "irc/InboundMessage.h"

#include <QString>

namespace orvex {

// A length of time as a person says it, in its two largest units: "31 s",
// "5 min 3 s", "2 h 5 min", "3 d 4 h".
QString DurationText(qint64 seconds);

// The desktop's readable form of the server's replies (ClientSession::
// ReadableReplies): a WHOIS gathered into one block for the shown tab, LIST
// into the channel list, and any other reply with each of its words once.
namespace handle::readable {

// 311: starts the nick's block afresh with who the nick is.
Effects WhoisUser(const inbound::Numeric& reply, const HandlerFacts& facts);
// 312, 317, 319, 330 and the WHOIS parts servers add (313, 378, 671, ...):
// one line of the block each.
Effects WhoisPart(const inbound::Numeric& reply, const HandlerFacts& facts);
// 318: the block, in the shown tab.
Effects WhoisEnd(const inbound::Numeric& reply, const HandlerFacts& facts);
// 301: a line of the nick's WHOIS under way; else (the answer to a message
// to someone away) in the nick's tab when it has one, else in the shown tab.
Effects Away(const inbound::Numeric& reply, const HandlerFacts& facts);

Effects ListItem(const inbound::Numeric& reply, const HandlerFacts& facts);
Effects ListEnd(const inbound::Numeric& reply, const HandlerFacts& facts);

// Any other reply to "System": its trailing text, after the words before it
// that it does not already say ("me 4 4 :Current local users 4, max 4"
// reads "Current local users 4, max 4", "me 3 :channels formed" "3 channels
// formed").
Effects StatusText(const inbound::Numeric& reply, const HandlerFacts& facts);

} // namespace handle::readable
} // namespace orvex
