// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/LineTime.h"

#include <limits>

namespace orvex {
namespace {

// Lines are formatted on the UI thread only; a scope ends before the next
// message is handled.
std::optional<QDateTime>& CurrentStamp() {
    thread_local std::optional<QDateTime> stamp;
    return stamp;
}

constexpr qint64 kMsPerMinute = 60 * 1000;
constexpr qint64 kMsPerDay = 24 * 60 * kMsPerMinute;

qint64 FloorDivide(qint64 value, qint64 by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

// Asking the system for local time makes the C library look at the zone
// file again each time, once per line in a flood. Daylight saving moves a
// zone's offset from UTC on a minute's edge, so the offset of the last
// minute asked about serves every instant in it (a zone the user picks
// anew shows from the next minute).
QTime LocalTimeOfDay(qint64 msSinceEpoch) {
    thread_local qint64 minute = std::numeric_limits<qint64>::min();
    thread_local qint64 offsetMs = 0;
    const qint64 thisMinute = FloorDivide(msSinceEpoch, kMsPerMinute);
    if (thisMinute != minute) {
        offsetMs = 1000 * QDateTime::fromMSecsSinceEpoch(msSinceEpoch).offsetFromUtc();
        minute = thisMinute;
    }
    const qint64 local = msSinceEpoch + offsetMs;
    return QTime::fromMSecsSinceStartOfDay(
        static_cast<int>(local - FloorDivide(local, kMsPerDay) * kMsPerDay));
}

} // namespace

LineTimeScope::LineTimeScope(std::optional<QDateTime> sent) : outer_(CurrentStamp()) {
    CurrentStamp() = std::move(sent);
}

LineTimeScope::~LineTimeScope() {
    CurrentStamp() = outer_;
}

QTime LineTimeOfDay() {
    const std::optional<QDateTime>& stamp = CurrentStamp();
    return LocalTimeOfDay(stamp ? stamp->toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch());
}

} // namespace orvex
