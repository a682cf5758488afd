// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/BackKey.h"

#include "platform/shell/CommandChannel.h"
#include "platform/shell/WindowKeyHook.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace orvex {
namespace {

constexpr char kHookName[] = "orvex-back-key";

bool HandleBackKey(QWidget* window, const QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape)
        return false;
    // A key held down sends a single backKey(): its repeats and its release are still answered
    // with true but send nothing.
    if (event->type() == QEvent::KeyPress && !event->isAutoRepeat())
        CommandChannel::Of(window)->SendBackKey();
    return true;
}

void SendKey(QWidget* target, QEvent::Type type) {
    // The event can live on the stack because sendEvent delivers it before returning and does not
    // take ownership.
    QKeyEvent event(type, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

bool TakeOverBackKey(QWidget* window, DeviceKind kind) {
    if (window == nullptr || kind != DeviceKind::Smartphone)
        return false;
    // The named child is the mark that the key is already taken over. Without the name a second
    // call would miss the hook and add another, and each press could then be reported twice.
    if (window->findChild<WindowKeyHook*>(kHookName, Qt::FindDirectChildrenOnly) == nullptr) {
        auto* hook = new WindowKeyHook(
            window, [window](QKeyEvent* event) { return HandleBackKey(window, event); }, window);
        hook->setObjectName(kHookName);
    }
    return true;
}

void PassBackKeyOn(QWidget* window) {
    if (window == nullptr)
        return;
    QWidget* target = window->focusWidget();
    if (target == nullptr)
        return;
    // Press and release go as a pair, so the control sees a complete keystroke.
    SendKey(target, QEvent::KeyPress);
    SendKey(target, QEvent::KeyRelease);
}

} // namespace orvex
