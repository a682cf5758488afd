/*
 * Checks that each request to reset the idle time reaches the desktop's screen saver service
 * exactly once over D-Bus, and that the caller is not held up when nobody answers. The fixture
 * starts a dbus-daemon and opens two connections to it: fakes are registered on one, and the
 * object under test calls through the other. Caller and fakes share one thread, so a call is
 * counted only when events are processed after ResetIdleTime has returned. The bus tests therefore
 * time the call first, then process events, then read the counter.
 */
#include "platform/power/ScreenSaverKeepAwake.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace orvex {
namespace {

void ProcessEventsFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Gives up after ms, so a call that never arrives fails the test instead of hanging it. The final
// done() tells success from time-out.
bool ProcessEventsUntil(const std::function<bool()>& done, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

// A synchronous D-Bus call would wait up to its 25 s time-out here; an
// asynchronous one returns at once. The bound is far above "at once".
constexpr qint64 kReturnsAtOnceMs = 1000;

// The session bus of these tests points nowhere (see the test main).
TEST(ScreenSaverKeepAwake, DoesNothingWhenNoBusAnswers) {
    // Asks twice in a row, so the second request is made before any events have been processed for
    // the first. The 50 ms of events afterwards let late errors arrive while the object still
    // exists.
    const auto expectQuietReturn = [](ScreenSaverKeepAwake& keepAwake, const char* which) {
        QElapsedTimer clock;
        clock.start();
        keepAwake.ResetIdleTime();
        keepAwake.ResetIdleTime();
        EXPECT_LT(clock.elapsed(), kReturnsAtOnceMs) << which;
        ProcessEventsFor(50);
    };
    ScreenSaverKeepAwake onSessionBus;
    expectQuietReturn(onSessionBus, "session bus");
    {
        // The inner scope destroys the object before its connection is removed by name below.
        ScreenSaverKeepAwake onMissingBus(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/orvex-other-bus"), QStringLiteral("nowhere")));
        expectQuietReturn(onMissingBus, "explicit address");
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
}

// Stands in for the desktop's screen saver and counts the calls per path.
class FakeScreenSaver final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    int calls = 0;
public slots:
    void SimulateUserActivity() { ++calls; }
};

// A private session bus from dbus-daemon, with a fake service on its own
// connection, so the calls cross a real bus.
class PrivateBusTest : public ::testing::Test {
protected:
    // When this skips or fails, the test body is left out but TearDown still runs, so TearDown has
    // to cope with empty pointers and a daemon that was never started.
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        ASSERT_TRUE(dir_.isValid());
        // The socket lies in the temporary folder of this one test, so runs side by side do not
        // meet on the same bus.
        const QString address = QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("bus"));
        // With --nofork the daemon stays the direct child of daemon_, which is what lets TearDown
        // end it.
        daemon_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                               QStringLiteral("--nopidfile"), QStringLiteral("--print-address"),
                               QStringLiteral("--address=") + address});
        ASSERT_TRUE(daemon_.waitForStarted());
        // A started process may not be listening yet. The printed address is the sign that it is,
        // so connecting has to wait for it.
        ASSERT_TRUE(daemon_.waitForReadyRead(10000)) << "dbus-daemon printed no address";
        service_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("service")));
        // A second name gives a second connection; asking for "service" again would return the
        // existing one, and the calls would not pass through the daemon.
        client_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("client")));
        ASSERT_TRUE(service_->isConnected());
        ASSERT_TRUE(client_->isConnected());
    }

    void TearDown() override {
        // A connection closes only when its name is removed and the last QDBusConnection holding
        // it is gone, so the copies go first. A name left behind would give the next test a
        // connection to this test's daemon.
        service_.reset();
        client_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            daemon_.waitForFinished(5000);
        }
    }

    void Offer(FakeScreenSaver& fake, const QString& path) {
        ASSERT_TRUE(service_->registerObject(path, &fake, QDBusConnection::ExportAllSlots));
    }

    // Kept apart from Offer, so that a test can claim the name once and change the object paths
    // under it.
    void ClaimServiceName() {
        ASSERT_TRUE(service_->registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    }

    QTemporaryDir dir_;
    QProcess daemon_;
    std::unique_ptr<QDBusConnection> service_;
    std::unique_ptr<QDBusConnection> client_;
};

TEST_F(PrivateBusTest, EachResetReachesTheServiceOnceOnWhicheverPathItOffers) {
    struct Case {
        const char* description;
        bool atShortPath;
        bool atLongPath;
    };
    const std::vector<Case> cases = {
        {"both paths", true, true},
        {"only /ScreenSaver", true, false},
        {"only /org/freedesktop/ScreenSaver", false, true},
    };
    // The name stays claimed through all cases; only the paths change, so an unanswered path
    // cannot be mistaken for a missing service.
    ClaimServiceName();
    for (const Case& c : cases) {
        FakeScreenSaver atShort;
        FakeScreenSaver atLong;
        if (c.atShortPath) {
            Offer(atShort, QStringLiteral("/ScreenSaver"));
        }
        if (c.atLongPath) {
            Offer(atLong, QStringLiteral("/org/freedesktop/ScreenSaver"));
        }
        // Made anew for each case, so nothing it may have learned about the paths of one case
        // carries over to the next.
        ScreenSaverKeepAwake keepAwake(*client_);
        for (int tick = 1; tick <= 3; ++tick) {
            QElapsedTimer clock;
            clock.start();
            keepAwake.ResetIdleTime();
            EXPECT_LT(clock.elapsed(), kReturnsAtOnceMs) << c.description;
            // The sum is compared with the tick, whichever path was used: after the second reset
            // it must be 2. A reset sent to both paths would bring it to 2 on the first tick
            // already.
            EXPECT_TRUE(ProcessEventsUntil([&] { return atShort.calls + atLong.calls == tick; }))
                << c.description << ", tick " << tick;
        }
        // Late duplicates would show up here.
        ProcessEventsFor(100);
        EXPECT_EQ(atShort.calls, c.atShortPath ? 3 : 0) << c.description;
        // Tests atShortPath on purpose, since the short path wins where both exist: "both paths"
        // gives 3 and 0, and only the third case gives 0 and 3.
        EXPECT_EQ(atLong.calls, c.atShortPath ? 0 : 3) << c.description;
        // Both paths are cleared whatever was offered. The short path left over from the second
        // case would otherwise spoil the third, which must find only the long one.
        service_->unregisterObject(QStringLiteral("/ScreenSaver"));
        service_->unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
    }
}

// Takes the call and never answers it, like a desktop that has hung.
class HungScreenSaver final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    int calls = 0;
public slots:
    void SimulateUserActivity() {
        ++calls;
        // Tells Qt not to send its automatic reply when the slot returns. As no reply is sent
        // later either, the caller's request stays open.
        setDelayedReply(true);
    }
};

TEST_F(PrivateBusTest, ReturnsAtOnceWhenTheServiceNeverAnswers) {
    ClaimServiceName();
    HungScreenSaver hung;
    ASSERT_TRUE(service_->registerObject(QStringLiteral("/ScreenSaver"), &hung,
                                         QDBusConnection::ExportAllSlots));
    ScreenSaverKeepAwake keepAwake(*client_);
    QElapsedTimer clock;
    clock.start();
    keepAwake.ResetIdleTime();
    EXPECT_LT(clock.elapsed(), kReturnsAtOnceMs);
    EXPECT_TRUE(ProcessEventsUntil([&] { return hung.calls == 1; }));
    // 100 ms is far less than the D-Bus time-out, so the first call is still pending when the
    // counter is read again. Only the short path is registered, so a repeat sent there would raise
    // the count to 2.
    ProcessEventsFor(100);
    EXPECT_EQ(hung.calls, 1) << "no second call while the first is still unanswered";
}

} // namespace
} // namespace orvex

#include "ScreenSaverKeepAwakeTest.moc"
