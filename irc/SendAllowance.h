// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace orvex {

// What servers let a client send before they drop it for "Excess Flood": a
// burst of a few lines, then about one every two seconds. The allowance
// fills again while nothing is sent, up to the burst. Times are ticks in
// milliseconds (TickCount), compared by unsigned difference.
class SendAllowance {
public:
    static constexpr std::int64_t kBurstLines = 5;
    static constexpr std::int64_t kLineIntervalMs = 2000;

    // The whole burst may go from `now` on.
    void Fill(std::uint32_t now);
    // Whether a line may go at `now`; when it may, it is counted.
    bool TryTake(std::uint32_t now);
    // A line that goes whatever the allowance: it uses what is left, so the
    // lines that wait do not wait longer for it than for a line of theirs.
    void Take(std::uint32_t now);
    // Milliseconds from `now` until a line may go; 0 when one may now.
    std::int64_t WaitFrom(std::uint32_t now) const;

private:
    std::int64_t CreditAt(std::uint32_t now) const;

    std::int64_t creditMs_ = kBurstLines * kLineIntervalMs;
    std::uint32_t lastTick_ = 0;
};

} // namespace orvex
