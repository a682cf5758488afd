// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace orvex {

// One QApplication for the whole test program (offscreen platform).
inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "platform_shell_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr)
        new QApplication(argc, argv);
}

// Runs the event loop until `done` holds or `limitMs` passed; returns done().
inline bool ProcessEventsUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// How long a test waits for an event before it calls it lost; only ever
// spent in full when a test fails.
inline constexpr int kEventLimitMs = 30000;

// Runs the event loop until a timer started now has fired. Every timer due
// before it has fired by then, however slow the machine, so a check that
// something did not happen waits on an event rather than on the clock.
inline void ProcessEventsPast(std::chrono::milliseconds time) {
    QObject context; // a timer that never fired must not outlive this frame
    bool fired = false;
    QTimer::singleShot(time, Qt::PreciseTimer, &context, [&fired] { fired = true; });
    ProcessEventsUntil([&fired] { return fired; }, kEventLimitMs);
}

} // namespace orvex
