// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/power/SleepInhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace orvex {
namespace {

const QString kWho = QStringLiteral("Orvex");
const QString kWhy = QStringLiteral("Connected to an IRC server");

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindInterface = QStringLiteral("org.freedesktop.login1.Manager");

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInterface = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint kPortalSuspendFlag = 4;

// A service that hangs must not keep the request pending for long: until it
// ends, a new hold cannot be asked for.
constexpr int kReplyTimeoutMs = 10000;

} // namespace

SleepInhibitor::SleepInhibitor(QDBusConnection systemBus, QDBusConnection sessionBus,
                               QObject* parent)
    : QObject(parent), systemBus_(std::move(systemBus)), sessionBus_(std::move(sessionBus)) {}

// The descriptor closes with its member; a portal request is closed here,
// though the portal also drops it when this process leaves the bus.
SleepInhibitor::~SleepInhibitor() {
    Release();
}

// Only a change asks the bus anything, so a service that refused is not
// asked again until the next connection.
void SleepInhibitor::SetHeld(bool held) {
    if (held == wanted_)
        return;
    wanted_ = held;
    if (pending_)
        return;
    if (held)
        AskLogind();
    else
        Release();
}

void SleepInhibitor::AskLogind() {
    if (!systemBus_.isConnected()) {
        AskPortal();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kLogindService, kLogindPath,
                                                       kLogindInterface, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << kWho << kWhy << QStringLiteral("block");
    Await(new QDBusPendingCallWatcher(systemBus_.asyncCall(call, kReplyTimeoutMs), this),
          &SleepInhibitor::TakeLogindReply);
}

void SleepInhibitor::AskPortal() {
    if (!sessionBus_.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                       kPortalInterface, QStringLiteral("Inhibit"));
    call << QString() << kPortalSuspendFlag << QVariantMap{{QStringLiteral("reason"), kWhy}};
    Await(new QDBusPendingCallWatcher(sessionBus_.asyncCall(call, kReplyTimeoutMs), this),
          &SleepInhibitor::TakePortalReply);
}

// The watcher is a child of this object, so a reply that arrives after the
// inhibitor is gone reaches nobody.
void SleepInhibitor::Await(QDBusPendingCallWatcher* watcher,
                           void (SleepInhibitor::*take)(QDBusPendingCallWatcher*)) {
    pending_ = true;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, take](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                pending_ = false;
                (this->*take)(finished);
            });
}

void SleepInhibitor::TakeLogindReply(QDBusPendingCallWatcher* reply) {
    const QDBusPendingReply<QDBusUnixFileDescriptor> lock = *reply;
    if (lock.isError() || !lock.value().isValid()) {
        if (wanted_)
            AskPortal();
        return;
    }
    logindLock_ = lock.value();
    if (!wanted_)
        Release();
}

void SleepInhibitor::TakePortalReply(QDBusPendingCallWatcher* reply) {
    const QDBusPendingReply<QDBusObjectPath> request = *reply;
    if (request.isError())
        return;
    portalRequest_ = request.value();
    if (!wanted_)
        Release();
}

void SleepInhibitor::Release() {
    logindLock_ = QDBusUnixFileDescriptor();
    if (portalRequest_.path().isEmpty())
        return;
    sessionBus_.send(QDBusMessage::createMethodCall(kPortalService, portalRequest_.path(),
                                                    kRequestInterface, QStringLiteral("Close")));
    portalRequest_ = QDBusObjectPath();
}

} // namespace orvex
