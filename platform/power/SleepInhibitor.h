// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/power/KeepAwake.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QObject>

class QDBusPendingCallWatcher;

namespace orvex {

// KeepAwake through a "sleep" inhibitor: logind's Inhibit on the system bus,
// whose descriptor holds the lock until it is closed; where logind does not
// answer, the desktop portal's Inhibit on the session bus, held until its
// request is closed. Without either bus nothing happens. Every call is
// asynchronous; replies arrive through the Qt event loop of the owning
// thread, and a hold given back while its request is still on the way is
// released as soon as it arrives.
class SleepInhibitor final : public QObject, public KeepAwake {
public:
    explicit SleepInhibitor(QDBusConnection systemBus = QDBusConnection::systemBus(),
                            QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                            QObject* parent = nullptr);
    ~SleepInhibitor() override;

    void SetHeld(bool held) override;

private:
    void AskLogind();
    void AskPortal();
    void Await(QDBusPendingCallWatcher* watcher,
               void (SleepInhibitor::*take)(QDBusPendingCallWatcher*));
    void TakeLogindReply(QDBusPendingCallWatcher* reply);
    void TakePortalReply(QDBusPendingCallWatcher* reply);
    void Release();

    QDBusConnection systemBus_;
    QDBusConnection sessionBus_;
    bool wanted_ = false;
    bool pending_ = false;
    QDBusUnixFileDescriptor logindLock_;
    QDBusObjectPath portalRequest_;
};

} // namespace orvex
