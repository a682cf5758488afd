#pragma once

#include <cstddef>
#include <cstdint>

namespace orvex::fuzz {

// Plays data to a freshly connected IrcConnection as what its server sent,
// through the same path as the read loop: the framer, the parser with its
// member list and PING answers, the command handlers and the event sink.
// The first byte chooses the size of the receives the rest is cut into.
// False when an outcome breaks the connection's promises (an answer that is
// not one clean line, a member entry longer than the working copy) or the
// loopback server could not be reached.
bool FeedServerInput(const std::uint8_t* data, std::size_t size);

} // namespace orvex::fuzz
