// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/TapAndHold.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace orvex {

TapAndHold::TapAndHold(QWidget* widget, Handler handler, std::chrono::milliseconds holdTime)
    : QObject(widget), widget_(widget), handler_(std::move(handler)) {
    holdTimer_.setSingleShot(true);
    holdTimer_.setInterval(holdTime);
    // pressPoint_ is read when the timer fires, so the report carries the point of the latest left
    // press.
    connect(&holdTimer_, &QTimer::timeout, this, [this] { Report(pressPoint_); });
    widget->installEventFilter(this);
}

TapAndHold* TapAndHold::Watch(QWidget* widget, Handler handler) {
    return Watch(
        widget, std::move(handler),
        std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval()));
}

TapAndHold* TapAndHold::Watch(QWidget* widget, Handler handler,
                              std::chrono::milliseconds holdTime) {
    // Calling an empty std::function throws, so such a handler is refused here rather than failing
    // at the first gesture.
    if (widget == nullptr || !handler)
        return nullptr;
    return new TapAndHold(widget, std::move(handler), holdTime);
}

void TapAndHold::Report(QPoint point) {
    handler_(kTapAndHoldGesture, point);
}

bool TapAndHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // Ends a left hold still being timed, so that the two buttons don't both report.
            holdTimer_.stop();
            Report(mouse->position().toPoint());
            return true;
        }
        if (mouse->button() == Qt::LeftButton) {
            pressPoint_ = mouse->position().toPoint();
            holdTimer_.start();
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint moved = mouse->position().toPoint() - pressPoint_;
        // manhattanLength() adds both axes: with a drag distance of 10, a move of (6, 4) keeps the
        // hold and (6, 5) ends it. Moving back doesn't resume it; only a new left press does.
        if (holdTimer_.isActive() && moved.manhattanLength() > QApplication::startDragDistance())
            holdTimer_.stop();
        return false;
    }
    case QEvent::MouseButtonRelease:
        // A release before the timeout leaves a plain tap; after the report, stopping has no
        // effect.
        holdTimer_.stop();
        return false;
    case QEvent::ContextMenu: {
        // A right click was already reported at its press.
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        if (menu->reason() != QContextMenuEvent::Mouse)
            Report(menu->pos());
        // Consumed for the mouse as well, otherwise the widget would still get the event and could
        // open its own menu.
        return true;
    }
    default:
        return false;
    }
}

} // namespace orvex
