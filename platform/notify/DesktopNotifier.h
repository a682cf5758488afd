// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/notify/Notifier.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>

namespace orvex {

// Notifier through org.freedesktop.Notifications on the session bus. Calls
// are asynchronous, so a bus or a server that does not answer never holds up
// the chat; the replies and the server's signals arrive through the event
// loop of the owning thread.
class DesktopNotifier final : public QObject, public Notifier {
    Q_OBJECT

public:
    explicit DesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(),
                             QObject* parent = nullptr);

    void Show(const QString& title, const QString& body, const QString& key) override;
    void SetActivation(std::function<void(const QString& key)> activated) override;

private slots:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

private:
    QDBusConnection bus_;
    std::function<void(const QString& key)> activated_;
    QHash<uint, QString> shown_; // notice id to key, while the server shows it
};

} // namespace orvex
