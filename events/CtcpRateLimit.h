// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>

namespace orvex {

// How often CTCP requests are answered: at most once per 2 s to one sender
// and four times per 10 s in all, so that a flood of requests cannot make
// the server drop us for flooding it with answers.
class CtcpRateLimit {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kPerSender{2};
    static constexpr std::chrono::seconds kWindow{10};
    static constexpr std::size_t kAnswersPerWindow = 4;

    CtcpRateLimit() = default;

    // Tests move time themselves.
    void SetClock(std::function<Clock::time_point()> now) { now_ = std::move(now); }

    // True, and counted, when an answer to `sender` may go out now. Nicks
    // are told apart without regard to letter case.
    bool Allow(const QString& sender);

private:
    std::function<Clock::time_point()> now_ = Clock::now;
    QHash<QString, Clock::time_point> lastBySender_;
    std::deque<Clock::time_point> recent_;
};

} // namespace orvex
