// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/LineTime.h"

namespace orvex {
namespace {

// Lines are formatted on the UI thread only; a scope ends before the next
// message is handled.
std::optional<QDateTime>& CurrentStamp() {
    thread_local std::optional<QDateTime> stamp;
    return stamp;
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
    return stamp ? stamp->toLocalTime().time() : QTime::currentTime();
}

} // namespace orvex
