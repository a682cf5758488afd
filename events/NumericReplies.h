// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

class ClientContext;
class ReceivedMessage;

// The MOTD, channel list and WHOIS replies. Every line goes to "System";
// replies that lack the parameters a line needs show nothing.
namespace handle {

void MotdSeparator(ClientContext& context, const ReceivedMessage& message);
void MotdLine(ClientContext& context, const ReceivedMessage& message);
void ListStart(ClientContext& context, const ReceivedMessage& message);
void ListItem(ClientContext& context, const ReceivedMessage& message);
void ListEnd(ClientContext& context, const ReceivedMessage& message);
void WhoisUser(ClientContext& context, const ReceivedMessage& message);
void WhoisServer(ClientContext& context, const ReceivedMessage& message);
void WhoisOperator(ClientContext& context, const ReceivedMessage& message);
void WhoisIdle(ClientContext& context, const ReceivedMessage& message);
void WhoisChannels(ClientContext& context, const ReceivedMessage& message);
void WhoisHost(ClientContext& context, const ReceivedMessage& message);

} // namespace handle
} // namespace orvex
