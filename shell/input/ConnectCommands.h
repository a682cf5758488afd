// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace orvex {

class ClientContext;

// A network's commands on connect, in order, each as if typed in "System":
// a line beginning with "/" by the text command grammar ("/msg NickServ
// identify ...", "/mode ..."), any other sent as it is, as "/quote" sends
// one. The input line the user is typing in is left as it is.
void RunConnectCommands(ClientContext& context, const QStringList& commands);

} // namespace orvex
