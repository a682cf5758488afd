// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/SendAllowance.h"

#include <algorithm>

namespace orvex {

void SendAllowance::Fill(std::uint32_t now) {
    creditMs_ = kBurstLines * kLineIntervalMs;
    lastTick_ = now;
}

std::int64_t SendAllowance::CreditAt(std::uint32_t now) const {
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    const std::uint32_t elapsed = now - lastTick_;
    return std::min(kBurstLines * kLineIntervalMs, creditMs_ + std::int64_t(elapsed));
}

bool SendAllowance::TryTake(std::uint32_t now) {
    // Credit and tick move together even when the line is refused, so no elapsed time is counted
    // twice. A full 10000 ms covers five lines at once; a sixth waits 2000 ms.
    creditMs_ = CreditAt(now);
    lastTick_ = now;
    if (creditMs_ < kLineIntervalMs)
        return false;
    creditMs_ -= kLineIntervalMs;
    return true;
}

void SendAllowance::Take(std::uint32_t now) {
    creditMs_ = std::max<std::int64_t>(0, CreditAt(now) - kLineIntervalMs);
    lastTick_ = now;
}

std::int64_t SendAllowance::WaitFrom(std::uint32_t now) const {
    return std::max<std::int64_t>(0, kLineIntervalMs - CreditAt(now));
}

} // namespace orvex
