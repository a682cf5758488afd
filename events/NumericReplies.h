#pragma once

namespace orvex {

class ClientContext;
struct IrcEvent;

// The MOTD, channel list and WHOIS replies. Every line goes to "System";
// replies that lack the blanks or colon a line needs show nothing.
namespace handle {

void MotdSeparator(ClientContext& context, IrcEvent& event);
void MotdLine(ClientContext& context, IrcEvent& event);
void ListStart(ClientContext& context, IrcEvent& event);
void ListItem(ClientContext& context, IrcEvent& event);
void ListEnd(ClientContext& context, IrcEvent& event);
void WhoisUser(ClientContext& context, IrcEvent& event);
void WhoisServer(ClientContext& context, IrcEvent& event);
void WhoisOperator(ClientContext& context, IrcEvent& event);
void WhoisIdle(ClientContext& context, IrcEvent& event);
void WhoisChannels(ClientContext& context, IrcEvent& event);
void WhoisHost(ClientContext& context, IrcEvent& event);

} // namespace handle
} // namespace orvex
