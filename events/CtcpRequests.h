// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace orvex {

class ClientContext;
class ReceivedMessage;

// A message text framed as CTCP ("\x01WORD argument\x01") that is no ACTION.
bool IsCtcpRequest(const QByteArray& text);

// A CTCP request other than ACTION, to us or to a channel: "System" says
// "* alice asked for your VERSION", and VERSION, PING, TIME and CLIENTINFO
// are answered while the rate limit allows.
void HandleCtcpRequest(ClientContext& context, const ReceivedMessage& message);

// What we answer to VERSION, without the CTCP frame: the program and the
// operating system it runs on.
QString VersionAnswerText();

} // namespace orvex
