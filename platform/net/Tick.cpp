// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/net/Tick.h"

#include <atomic>
#include <chrono>

namespace orvex {
namespace {

std::atomic<TickSource> tickSource{nullptr};

std::uint32_t SteadyTick() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    // Keeps the low 32 bits: 4294967295 ms is the highest count, and one millisecond later it is
    // 0.
    return static_cast<std::uint32_t>(ms);
}

} // namespace

std::uint32_t TickCount() {
    // Loaded once, so a change to nullptr between the test and the call cannot lead to a null
    // call.
    const TickSource source = tickSource.load();
    return source ? source() : SteadyTick();
}

void SetTickSource(TickSource source) {
    tickSource.store(source);
}

} // namespace orvex
