// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace orvex {

// Milliseconds since an arbitrary start, as a 32-bit count that wraps after
// about 49.7 days. Compare ticks by unsigned difference, never by "<".
std::uint32_t TickCount();

// Replaces the clock behind TickCount, so that tests can move time instead
// of waiting for it. nullptr restores the steady clock.
using TickSource = std::uint32_t (*)();
void SetTickSource(TickSource source);

} // namespace orvex
