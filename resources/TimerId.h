// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

// The main window's timers.
enum class TimerId : int {
    Reconnect = 434,      // one-shot, 6000 ms
    DeferredScroll = 435, // one-shot, 1000 ms
    KeepAlive = 436,      // repeating, 60000 ms
    NoticeSummary = 437,  // one-shot, until held desktop notices may go out
};

} // namespace orvex
