#pragma once

namespace orvex {

class ClientContext;
struct IrcEvent;

// Membership and topic changes. Each reads the converted fields of the event
// and may cut its text in place.
namespace handle {

void Join(ClientContext& context, IrcEvent& event);
void QuitInChannel(ClientContext& context, IrcEvent& event);
void PartChannel(ClientContext& context, IrcEvent& event);
void Kick(ClientContext& context, IrcEvent& event);
void NickChange(ClientContext& context, IrcEvent& event);
void Topic(ClientContext& context, IrcEvent& event);
void TopicReply(ClientContext& context, IrcEvent& event);

} // namespace handle
} // namespace orvex
