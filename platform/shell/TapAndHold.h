// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

namespace orvex {

// The report of a tap-and-hold: the user asks for a context menu.
inline constexpr int kTapAndHoldGesture = 1000;

// Watches one widget for the context-menu gesture: a left press held still
// for the hold time (the platform's long-press time by default), a right
// click, or the keyboard's menu key. Each calls the handler once with
// kTapAndHoldGesture and the point in the widget's coordinates; a shorter
// tap, or a press that moves away, reports nothing and is left to the
// widget. The widget's own context menu is suppressed. For a scroll area
// (a text browser), watch its viewport. Owned by the widget.
class TapAndHold : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(int gesture, QPoint point)>;

    static TapAndHold* Watch(QWidget* widget, Handler handler);
    static TapAndHold* Watch(QWidget* widget, Handler handler, std::chrono::milliseconds holdTime);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TapAndHold(QWidget* widget, Handler handler, std::chrono::milliseconds holdTime);
    void Report(QPoint point);

    QWidget* widget_;
    Handler handler_;
    QTimer holdTimer_;
    QPoint pressPoint_;
};

} // namespace orvex
