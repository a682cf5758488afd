/*
 * Defines the process-wide byte counts and activity tick, each atomic and starting at zero.
 */
#include "irc/TrafficCounters.h"

namespace orvex {

std::atomic<std::uint32_t> totalSent{0};
std::atomic<std::uint32_t> totalReceived{0};
std::atomic<std::uint32_t> sessionSent{0};
std::atomic<std::uint32_t> sessionReceived{0};
std::atomic<std::uint32_t> lastActivityTick{0};

} // namespace orvex
