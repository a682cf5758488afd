// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

class ClientContext;
class ReceivedMessage;

namespace handle {

// Channel messages go to the channel's tab, private ones to the sender's
// tab (created on the first message), anything else to "System". ACTION is
// recognised in channels; other CTCP requests go to HandleCtcpRequest.
void Privmsg(ClientContext& context, const ReceivedMessage& message);
// Every notice goes to "System"; a VERSION answer reads as a sentence.
void Notice(ClientContext& context, const ReceivedMessage& message);

} // namespace handle

} // namespace orvex
