#pragma once

#include "platform/power/KeepAwake.h"

#include <QDBusConnection>
#include <QObject>

namespace orvex {

// KeepAwake through the desktop's org.freedesktop.ScreenSaver service. The
// call is asynchronous; when no bus or no such service answers, nothing
// happens. Desktops register the service at /ScreenSaver or at
// /org/freedesktop/ScreenSaver; the path that answered is tried first next
// time. Replies arrive through the Qt event loop of the owning thread.
class ScreenSaverKeepAwake final : public QObject, public KeepAwake {
public:
    explicit ScreenSaverKeepAwake(QDBusConnection bus = QDBusConnection::sessionBus(),
                                  QObject* parent = nullptr);

    void ResetIdleTime() override;

private:
    void CallAt(int pathIndex, int attemptsLeft);

    QDBusConnection bus_;
    int preferredPath_ = 0;
};

} // namespace orvex
