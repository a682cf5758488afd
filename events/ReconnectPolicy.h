// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace orvex {

// Whether an ended connection is tried again. Endings are counted over the
// whole run and never reset, not even by a connection that came up, so a
// server that lets us in and drops us at once cannot keep us retrying.
class ReconnectPolicy {
public:
    static constexpr std::uint32_t kAutomaticAttempts = 5;
    static constexpr int kReconnectDelayMs = 6000;

    // Counts one ending; the wait before the next attempt, or none once the
    // policy has given up (from the fifth ending on).
    std::optional<int> ConnectionEnded();
    std::uint32_t EndedConnections() const { return ended_; }

private:
    std::uint32_t ended_ = 0;
};

} // namespace orvex
