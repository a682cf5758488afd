#pragma once

#include <atomic>
#include <cstdint>

namespace orvex {

// Byte counts of the traffic, written by both threads. Each is one 32-bit
// word that wraps silently, as the stored totals "send" and "recv" do.
extern std::atomic<std::uint32_t> totalSent;
extern std::atomic<std::uint32_t> totalReceived;
extern std::atomic<std::uint32_t> sessionSent;
extern std::atomic<std::uint32_t> sessionReceived;
// TickCount() of the last chunk written or read; the keep-alive reads it.
extern std::atomic<std::uint32_t> lastActivityTick;

} // namespace orvex
