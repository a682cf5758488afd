// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/IrcMessage.h"

#include <QList>

namespace orvex {

class ClientContext;

// The main window's intake of what the connection received: each message of
// the batch in the server's order, its texts converted with the CodePage
// setting of the moment, then the one handler its command has. A server PING
// is answered when the intake reaches it, so after everything the server
// sent before it has been handled.
void HandleMessages(ClientContext& context, const QList<IrcMessage>& batch);
void HandleMessage(ClientContext& context, const IrcMessage& message);

} // namespace orvex
