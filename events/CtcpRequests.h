// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/Effects.h"
#include "events/HandlerFacts.h"
#include "irc/InboundMessage.h"

#include <QString>

namespace orvex {

// A CTCP request other than ACTION, to us or to a channel: "System" says
// "* alice asked for your VERSION", and VERSION, PING, TIME and CLIENTINFO
// are answered while the rate limit allows.
Effects CtcpRequest(const inbound::Privmsg& message, const HandlerFacts& facts);

// What we answer to VERSION, without the CTCP frame: the program and the
// operating system it runs on.
QString VersionAnswerText();

} // namespace orvex
