// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvex::fuzz {

// Plays data as what a server sent through the connection's receiving path
// (the line framer and the parser, as MessageReader runs them) into a member
// list kept the way the intake keeps it, and masks every message for the raw
// log. The first byte chooses the size of the receives the rest is cut into.
// False when an outcome breaks a promise of the path: a message without a
// command, a command not upper-cased, a parameter holding an LF or NUL,
// a middle parameter holding a blank, or a member name past its length.
bool FeedServerInput(const std::uint8_t* data, std::size_t size);

} // namespace orvex::fuzz
