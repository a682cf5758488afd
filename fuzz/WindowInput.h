// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvex::fuzz {

// Plays data as what a server sent through the connection's receiving path
// (the reader the connection runs) into the intake of the real main window,
// offscreen, whose handlers change its tabs and session. The first byte
// chooses the size of the receives the rest is cut into. Each input starts
// from the same state: connected as "orvex", only "System" open. False when
// an outcome breaks what no server may change: "System" first and open,
// every tab named and no name twice, at most the tab limit, a current tab
// that exists, and the stored nick still the user's.
bool FeedWindowInput(const std::uint8_t* data, std::size_t size);

} // namespace orvex::fuzz
