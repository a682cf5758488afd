#pragma once

namespace orvex {

class ClientContext;
struct IrcEvent;

// The connection's own events and the status lines of the network side.
namespace handle {

// After fewer than five endings in this run the next attempt is scheduled;
// from the fifth on the user is told that no more attempts follow.
void ConnectionEnded(ClientContext& context, IrcEvent& event);
void ThreadStopping(ClientContext& context, IrcEvent& event);
void Connected(ClientContext& context, IrcEvent& event);
void StatusText(ClientContext& context, IrcEvent& event);
// The server has registered us: shown like any status line, and only now are
// the channels of the open tabs joined again, since a JOIN sent before it may
// be refused.
void Welcome(ClientContext& context, IrcEvent& event);

} // namespace handle
} // namespace orvex
