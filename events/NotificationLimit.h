// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace orvex {

// What a line that asks for a desktop notice is.
enum class NotifyKind {
    Line,        // a highlight or a private message
    FirstOfTalk, // the first line of a private talk that has just opened
};

// How many desktop notices go out: one per tab in 30 s and four a minute in
// all. What comes beyond that is counted per tab and said once in a summary
// when the tab may have a notice again, so that a flood of senders or
// highlights can neither cover the desktop nor be lost. The first line of a
// new private talk always gets one of its own (the tab limit bounds how
// many talks there are).
class NotificationLimit {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kPerTab{30};
    static constexpr std::chrono::seconds kWindow{60};
    static constexpr std::size_t kNoticesPerWindow = 4;

    // The lines of one tab held back since its last notice.
    struct Held {
        QString tab;
        int count = 0;
        QString firstText; // shown as it is when no other line follows it
        bool operator==(const Held&) const = default;
    };

    // Tests move time themselves.
    void SetClock(std::function<Clock::time_point()> now) { now_ = std::move(now); }

    // True, and counted, when the line of `tab` may be shown now; otherwise
    // it is held for the tab's summary.
    bool Admit(const QString& tab, const QString& text, NotifyKind kind);
    // The summaries that may go out now, each counted as a notice, oldest
    // held first; what still has to wait stays held.
    std::vector<Held> TakeDue();
    // How long until TakeDue has one to give; none while nothing is held.
    std::optional<std::chrono::milliseconds> NextDue() const;
    // The user has seen the window: what was held is no news.
    void Forget() { held_.clear(); }

private:
    struct Shown {
        QString tab;
        Clock::time_point at;
    };
    Clock::time_point TabFreeAt(const QString& tab) const;
    Clock::time_point WindowFreeAt() const;
    void DropOld(Clock::time_point now);

    std::function<Clock::time_point()> now_ = Clock::now;
    std::deque<Shown> shown_; // the notices of the last minute, oldest first
    std::vector<Held> held_;  // at most one per tab, oldest first
};

} // namespace orvex
