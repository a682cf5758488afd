// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/input/LinePlan.h"

namespace orvex {

class ClientContext;

// Sends the text as lines of its kind, as many as it takes for each to stay
// within the server's limit once the server puts our prefix before it, and
// shows each part as it was sent, in order. The connection is up. False,
// with nothing sent, when the target leaves no room for a text.
bool SendAndShow(ClientContext& context, const SendText& send);

} // namespace orvex
