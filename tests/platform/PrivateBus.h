// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace orvex::test {

// A D-Bus daemon of one test's own, without service activation, so that only
// what the test starts answers on it.
class PrivateBus {
public:
    // Writes a configuration into the temporary directory, starts the daemon on it and blocks
    // until the daemon answers or the wait fails. The socket lies in that same directory, so buses
    // of parallel tests do not collide.
    PrivateBus() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !dir_.isValid())
            return;
        const QString config = dir_.filePath(QStringLiteral("bus.conf"));
        address_ = QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("bus"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                       .arg(address_)
                       .toUtf8());
        // Closing flushes the buffered text; the daemon is another process and must find the whole
        // file.
        file.close();
        // Without forking, the daemon stays the direct child of daemon_, which the destructor can
        // then stop.
        daemon_.start(daemon,
                      {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                       QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
        // A started process may not be listening yet, so the printed address serves as the ready
        // signal. Its text is not read, because the configuration already fixed the address.
        if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(30000))
            address_.clear();
    }

    ~PrivateBus() {
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            daemon_.waitForFinished(5000);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when dbus-daemon is missing or did not start.
    const QString& Address() const { return address_; }

    // A connection under `name`; QDBusConnection::disconnectFromBus(name)
    // ends it.
    QDBusConnection Connect(const QString& name) const {
        // Qt keeps connections in a process-wide table by name, so two clients of one bus need two
        // names.
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    // Declared before daemon_, so the directory is removed only after the process object is gone.
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
};

} // namespace orvex::test
