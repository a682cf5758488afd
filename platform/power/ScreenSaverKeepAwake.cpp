/*
 * Asks the desktop's screen saver service to act as if the user had just been active.
 * ResetIdleTime starts one round at the preferred path, and CallAt sends the call and returns; its
 * reply handler then either remembers the path or moves on to the next one. A round ends at the
 * first success or when the paths are used up.
 */
#include "platform/power/ScreenSaverKeepAwake.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QString>
#include <array>

namespace orvex {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kMethod = QStringLiteral("SimulateUserActivity");
const std::array<QString, 2> kPaths = {QStringLiteral("/ScreenSaver"),
                                       QStringLiteral("/org/freedesktop/ScreenSaver")};
// Below the keep-awake period, so a hung service never piles up calls.
constexpr int kReplyTimeoutMs = 10000;

} // namespace

ScreenSaverKeepAwake::ScreenSaverKeepAwake(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {}

void ScreenSaverKeepAwake::ResetIdleTime() {
    if (!bus_.isConnected()) {
        return;
    }
    // One attempt for each path, so a round tries none of them twice.
    CallAt(preferredPath_, static_cast<int>(kPaths.size()));
}

void ScreenSaverKeepAwake::CallAt(int pathIndex, int attemptsLeft) {
    const QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPaths[pathIndex], kInterface, kMethod);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, pathIndex, attemptsLeft](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                if (!finished->isError()) {
                    preferredPath_ = pathIndex;
                } else if (attemptsLeft > 1) {
                    // Starting at path 1 with 2 attempts, a failure leads to (1 + 1) % 2 = 0 with
                    // 1 attempt left; a failure there ends the round and leaves preferredPath_ as
                    // it was.
                    CallAt((pathIndex + 1) % static_cast<int>(kPaths.size()), attemptsLeft - 1);
                }
            });
}

} // namespace orvex
