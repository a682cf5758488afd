// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/power/SleepInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <poll.h>
#include <unistd.h>

namespace orvex {
namespace {

void ProcessEventsFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool ProcessEventsUntil(const std::function<bool()>& done, int ms = 30000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// A synchronous D-Bus call would wait its 25 s time-out here, as the fake
// services answer on this very thread; an asynchronous one returns at once.
// The bound is far above "at once" on any machine and far below the time-out.
constexpr qint64 kReturnsAtOnceMs = 10000;

QDBusConnection Nowhere(const QString& name) {
    return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/orvex-") + name,
                                         name);
}

// Stands in for logind: each lock is a pipe whose write end goes to the
// caller. While the caller holds it the read end stays open; when the last
// copy is closed, the read end sees the hang-up, as logind does.
class FakeLogind final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    ~FakeLogind() override {
        for (int fd : readEnds)
            ::close(fd);
    }
    QStringList lastCall;
    std::vector<int> readEnds;

    // Whether lock `index` was given and is still held by someone.
    bool Held(std::size_t index) const {
        if (index >= readEnds.size())
            return false;
        pollfd watch{readEnds[index], POLLIN, 0};
        return ::poll(&watch, 1, 0) == 0;
    }
public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode) {
        lastCall = {what, who, why, mode};
        int ends[2];
        if (::pipe(ends) != 0)
            return {};
        readEnds.push_back(ends[0]);
        QDBusUnixFileDescriptor lock(ends[1]); // a copy of its own
        ::close(ends[1]);
        return lock;
    }
};

class FakeRequest final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    int closed = 0;
public slots:
    void Close() { ++closed; }
};

// Stands in for the desktop portal's Inhibit, which hands out a request
// object that holds the inhibition until it is closed.
class FakePortal final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
public:
    explicit FakePortal(QDBusConnection& bus) : bus_(bus) {}
    uint lastFlags = 0;
    QString lastReason;
    std::vector<std::unique_ptr<FakeRequest>> requests;
public slots:
    QDBusObjectPath Inhibit(const QString& /*window*/, uint flags, const QVariantMap& options) {
        lastFlags = flags;
        lastReason = options.value(QStringLiteral("reason")).toString();
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/t/%1").arg(requests.size());
        requests.push_back(std::make_unique<FakeRequest>());
        bus_.registerObject(path, requests.back().get(), QDBusConnection::ExportAllSlots);
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection& bus_;
};

// A private bus from dbus-daemon, with the fake services on a connection of
// their own, so the calls and the descriptor cross a real bus.
class PrivateBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        ASSERT_TRUE(dir_.isValid());
        const QString address = QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("bus"));
        daemon_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                               QStringLiteral("--nopidfile"), QStringLiteral("--print-address"),
                               QStringLiteral("--address=") + address});
        ASSERT_TRUE(daemon_.waitForStarted());
        ASSERT_TRUE(daemon_.waitForReadyRead(30000)) << "dbus-daemon printed no address";
        service_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("service")));
        client_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("client")));
        ASSERT_TRUE(service_->isConnected());
        ASSERT_TRUE(client_->isConnected());
    }

    void TearDown() override {
        service_.reset();
        client_.reset();
        for (const char* name : {"service", "client", "no-system", "no-session"})
            QDBusConnection::disconnectFromBus(QString::fromLatin1(name));
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            daemon_.waitForFinished(5000);
        }
    }

    void OfferLogind(FakeLogind& fake) {
        ASSERT_TRUE(service_->registerObject(QStringLiteral("/org/freedesktop/login1"), &fake,
                                             QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service_->registerService(QStringLiteral("org.freedesktop.login1")));
    }

    void OfferPortal(FakePortal& fake) {
        ASSERT_TRUE(service_->registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                             &fake, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service_->registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    QTemporaryDir dir_;
    QProcess daemon_;
    std::unique_ptr<QDBusConnection> service_;
    std::unique_ptr<QDBusConnection> client_;
};

TEST_F(PrivateBusTest, LogindLockIsHeldWhileConnectedAndClosedOnDisconnect) {
    FakeLogind logind;
    OfferLogind(logind);
    SleepInhibitor inhibitor(*client_, Nowhere(QStringLiteral("no-session")));

    QElapsedTimer clock;
    clock.start();
    inhibitor.SetHeld(true);
    EXPECT_LT(clock.elapsed(), kReturnsAtOnceMs);
    ASSERT_TRUE(ProcessEventsUntil([&] { return logind.Held(0); }));
    EXPECT_EQ(logind.lastCall,
              QStringList({"sleep", "Orvex", "Connected to an IRC server", "block"}));
    inhibitor.SetHeld(true);
    ProcessEventsFor(100);
    EXPECT_EQ(logind.readEnds.size(), 1u) << "holding again asks for no second lock";

    inhibitor.SetHeld(false);
    EXPECT_TRUE(ProcessEventsUntil([&] { return !logind.Held(0); })) << "closed on disconnect";

    // A connection that ends before logind has answered: the lock that
    // arrives late is closed at once.
    inhibitor.SetHeld(true);
    inhibitor.SetHeld(false);
    ASSERT_TRUE(ProcessEventsUntil([&] { return logind.readEnds.size() == 2; }));
    EXPECT_TRUE(ProcessEventsUntil([&] { return !logind.Held(1); }));

    inhibitor.SetHeld(true);
    ASSERT_TRUE(ProcessEventsUntil([&] { return logind.Held(2); }));
}

TEST_F(PrivateBusTest, TheLockEndsWithTheInhibitor) {
    FakeLogind logind;
    OfferLogind(logind);
    {
        SleepInhibitor inhibitor(*client_, Nowhere(QStringLiteral("no-session")));
        inhibitor.SetHeld(true);
        ASSERT_TRUE(ProcessEventsUntil([&] { return logind.Held(0); }));
    }
    EXPECT_TRUE(ProcessEventsUntil([&] { return !logind.Held(0); }));
}

TEST_F(PrivateBusTest, ThePortalStandsInWhereLogindDoesNotAnswer) {
    struct Case {
        const char* description;
        bool systemBusConnected; // connected, but without logind on it
    };
    for (const Case& c : {Case{"no system bus", false}, Case{"no logind on it", true}}) {
        FakePortal portal(*service_);
        OfferPortal(portal);
        SleepInhibitor inhibitor(
            c.systemBusConnected ? *client_ : Nowhere(QStringLiteral("no-system")), *client_);
        inhibitor.SetHeld(true);
        ASSERT_TRUE(ProcessEventsUntil([&] { return portal.requests.size() == 1; }))
            << c.description;
        EXPECT_EQ(portal.lastFlags, 4u) << "suspend only, never idle or the screen saver";
        EXPECT_EQ(portal.lastReason, QStringLiteral("Connected to an IRC server"));
        ProcessEventsFor(50);
        EXPECT_EQ(portal.requests[0]->closed, 0) << c.description;
        inhibitor.SetHeld(false);
        EXPECT_TRUE(ProcessEventsUntil([&] { return portal.requests[0]->closed == 1; }))
            << c.description;
        service_->unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        service_->unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop/request/t/0"));
        service_->unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
}

// The session bus of these tests points nowhere (see the test main).
TEST(SleepInhibitor, DoesNothingWithoutABus) {
    SleepInhibitor inhibitor(Nowhere(QStringLiteral("no-system")),
                             Nowhere(QStringLiteral("no-session")));
    QElapsedTimer clock;
    clock.start();
    for (bool held : {true, false, true})
        inhibitor.SetHeld(held);
    EXPECT_LT(clock.elapsed(), kReturnsAtOnceMs);
    ProcessEventsFor(50);
    QDBusConnection::disconnectFromBus(QStringLiteral("no-system"));
    QDBusConnection::disconnectFromBus(QStringLiteral("no-session"));
}

} // namespace
} // namespace orvex

#include "SleepInhibitorTest.moc"
