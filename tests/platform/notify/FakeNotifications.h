// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace orvex::test {

struct Shown {
    QString appName;
    QString summary;
    QString body;
    QStringList actions;
};

// Stands in for the desktop's notification server: it records each notice
// and can say that the user clicked one, as the real one does, by signal.
class FakeNotifications final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit FakeNotifications(QDBusConnection& bus) : bus_(bus) {}
    std::vector<Shown> shown;

    void Emit(const char* signal, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QString::fromLatin1(signal));
        message.setArguments(arguments);
        bus_.send(message);
    }
public slots:
    uint Notify(const QString& appName, uint /*replacesId*/, const QString& /*icon*/,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& /*hints*/, int /*timeout*/) {
        shown.push_back({appName, summary, body, actions});
        return static_cast<uint>(shown.size()) + 40;
    }

private:
    QDBusConnection& bus_;
};

} // namespace orvex::test
