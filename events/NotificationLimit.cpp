// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/NotificationLimit.h"

#include <algorithm>

namespace orvex {

bool NotificationLimit::Admit(const QString& tab, const QString& text, NotifyKind kind) {
    const Clock::time_point now = now_();
    DropOld(now);
    const auto held = std::find_if(held_.begin(), held_.end(),
                                   [&](const Held& entry) { return entry.tab == tab; });
    const bool free = held == held_.end() && TabFreeAt(tab) <= now && WindowFreeAt() <= now;
    if (kind == NotifyKind::FirstOfTalk || free) {
        shown_.push_back({tab, now});
        return true;
    }
    if (held == held_.end())
        held_.push_back({tab, 1, text});
    else
        ++held->count;
    return false;
}

std::vector<NotificationLimit::Held> NotificationLimit::TakeDue() {
    const Clock::time_point now = now_();
    DropOld(now);
    std::vector<Held> due;
    for (auto it = held_.begin(); it != held_.end();) {
        if (TabFreeAt(it->tab) > now || WindowFreeAt() > now) {
            ++it;
            continue;
        }
        shown_.push_back({it->tab, now});
        due.push_back(std::move(*it));
        it = held_.erase(it);
    }
    return due;
}

std::optional<std::chrono::milliseconds> NotificationLimit::NextDue() const {
    if (held_.empty())
        return std::nullopt;
    const Clock::time_point now = now_();
    Clock::time_point first = Clock::time_point::max();
    for (const Held& entry : held_)
        first = std::min(first, TabFreeAt(entry.tab));
    const Clock::time_point at = std::max({first, WindowFreeAt(), now});
    // Rounded up: a timer that fires a little early would find nothing due.
    return std::chrono::ceil<std::chrono::milliseconds>(at - now);
}

// The per-tab pause is shorter than the window, so the last minute's
// notices tell both.
NotificationLimit::Clock::time_point NotificationLimit::TabFreeAt(const QString& tab) const {
    const auto last = std::find_if(shown_.rbegin(), shown_.rend(),
                                   [&](const Shown& notice) { return notice.tab == tab; });
    return last == shown_.rend() ? Clock::time_point::min() : last->at + kPerTab;
}

// Free once fewer than the allowed number lie within the last minute; the
// first lines of new talks count too, so there may be more than that.
NotificationLimit::Clock::time_point NotificationLimit::WindowFreeAt() const {
    if (shown_.size() < kNoticesPerWindow)
        return Clock::time_point::min();
    return shown_[shown_.size() - kNoticesPerWindow].at + kWindow;
}

void NotificationLimit::DropOld(Clock::time_point now) {
    while (!shown_.empty() && now - shown_.front().at >= kWindow)
        shown_.pop_front();
}

} // namespace orvex
