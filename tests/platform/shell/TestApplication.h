#pragma once

#include <QApplication>
#include <QElapsedTimer>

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

} // namespace orvex
