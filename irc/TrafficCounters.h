// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace orvex {

// Bytes of IRC text sent and received, as the server sees them before any
// TLS framing. Each count is one 32-bit word that wraps silently, as the
// stored totals "send" and "recv" do. The connection owns one; whoever shows
// or stores the counts reads them from it.
struct TrafficCounters {
    std::uint32_t totalSent = 0;
    std::uint32_t totalReceived = 0;
    std::uint32_t sessionSent = 0;
    std::uint32_t sessionReceived = 0;

    void AddSent(std::uint32_t bytes) {
        totalSent += bytes;
        sessionSent += bytes;
    }
    void AddReceived(std::uint32_t bytes) {
        totalReceived += bytes;
        sessionReceived += bytes;
    }
};

} // namespace orvex
