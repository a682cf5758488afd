#pragma once

namespace orvex {

class IrcConnection;

// Registers the command handler map, in its fixed order: which server
// commands and replies become which events, and which are taken silently.
void RegisterCommandHandlers(IrcConnection& connection);

} // namespace orvex
