// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/CtcpRateLimit.h"

namespace orvex {

bool CtcpRateLimit::Allow(const QString& sender) {
    const Clock::time_point now = now_();
    while (!recent_.empty() && now - recent_.front() >= kWindow)
        recent_.pop_front();
    // Senders answered longer ago than their pause are forgotten, so that a
    // flood from ever new nicks cannot grow the table.
    lastBySender_.removeIf([now](const auto& entry) { return now - entry.value() >= kPerSender; });
    const QString key = sender.toCaseFolded();
    if (recent_.size() >= kAnswersPerWindow || lastBySender_.contains(key))
        return false;
    recent_.push_back(now);
    lastBySender_.insert(key, now);
    return true;
}

} // namespace orvex
