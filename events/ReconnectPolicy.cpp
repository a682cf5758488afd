// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ReconnectPolicy.h"

namespace orvex {

// Counts the ending before comparing, so endings one to four return 6000 and the fifth returns
// none.
std::optional<int> ReconnectPolicy::ConnectionEnded() {
    ended_ += 1;
    if (ended_ < kAutomaticAttempts)
        return kReconnectDelayMs;
    return std::nullopt;
}

} // namespace orvex
