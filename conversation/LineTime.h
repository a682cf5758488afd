// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QTime>

#include <optional>

namespace orvex {

// The time the lines formatted while it lives carry: when a message was
// sent, as its server stamped it (a replayed history keeps its own times),
// shown in local time. Without a stamp, the time of formatting.
class LineTimeScope {
public:
    explicit LineTimeScope(std::optional<QDateTime> sent);
    ~LineTimeScope();
    LineTimeScope(const LineTimeScope&) = delete;
    LineTimeScope& operator=(const LineTimeScope&) = delete;

private:
    std::optional<QDateTime> outer_;
};

// The local time of day for the line being formatted.
QTime LineTimeOfDay();

} // namespace orvex
