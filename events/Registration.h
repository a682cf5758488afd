// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/InboundMessage.h"

namespace orvex {

class ClientContext;
struct Decode;

// Registration as servers of today speak it: the capabilities asked for and
// granted, the account login (SASL PLAIN or EXTERNAL) and a nick that is
// taken. Whatever goes wrong, registration goes on: without the
// capabilities, without the login (said in "System"), or waiting for a
// /nick once every fallback nick was refused.
namespace handle {

// The welcome came: a slot with a login that the server never took (it
// knows no CAP or no SASL) hears so now.
void RegistrationDone(ClientContext& context);
// CAP LS, ACK, NAK, NEW and DEL.
void Capability(ClientContext& context, const inbound::Capability& cap, const Decode& decode);
// The server's "+" asks for the login.
void Authenticate(ClientContext& context, const inbound::Authenticate& request,
                  const Decode& decode);
// 903: logged in; 906 aborted, 907 already logged in.
void LoginEnded(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
// 902, 904, 905: the login was refused.
void LoginFailed(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
// 432, 433, 437 before the welcome: the next nick; after it the reply only
// says so.
void NickRefused(ClientContext& context, const inbound::Numeric& reply, const Decode& decode);
// ERROR: the server closes the link; before the welcome, for the user name
// it may say so ("Invalid username"), and the same name is not tried again.
void ClosingLink(ClientContext& context, const inbound::ClosingLink& closing,
                 const Decode& decode);

} // namespace handle
} // namespace orvex
