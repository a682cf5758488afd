// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/WindowKeyHook.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace orvex {

WindowKeyHook::WindowKeyHook(QWidget* window, Handler handler, QObject* parent)
    : QObject(parent), window_(window), handler_(std::move(handler)) {
    // An application filter, because key events go to the focused child
    // and only reach the window itself when the child ignores them.
    QCoreApplication::instance()->installEventFilter(this);
}

bool WindowKeyHook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_)
        return false;
    return handler_(static_cast<QKeyEvent*>(event));
}

} // namespace orvex
