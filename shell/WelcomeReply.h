#pragma once

namespace orvex {

class IrcConnection;
struct IrcEvent;

// A server that registers a client only after a check of its own (a PING it
// must answer, a look-up) refuses the JOIN lines sent right behind the
// registration lines, so the channels are joined again when the welcome
// reply (001) says the registration is complete.
//
// Adds the welcome reply to the connection's handler map; call before the
// network thread starts. The reply is still shown as a status line.
void WatchForWelcome(IrcConnection& connection);

// After the event was handled: true when it was the welcome reply.
bool TakeWelcomeSeen(const IrcEvent& event);

} // namespace orvex
