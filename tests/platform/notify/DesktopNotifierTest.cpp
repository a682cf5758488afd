// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/notify/DesktopNotifier.h"

#include "tests/platform/PrivateBus.h"
#include "tests/platform/notify/FakeNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace orvex::test {
namespace {

// The fake service lives on this thread, so calls to it are delivered only while events are
// processed here. The last call of done() gives the result, whether the loop ended by success or
// by the deadline.
bool ProcessEventsUntil(const std::function<bool()>& done, int ms = 30000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Runs a fake notification server on one connection of a private bus, while the notifier under
// test uses another. A skip in SetUp leaves out the test body but not TearDown.
class DesktopNotifierTest : public testing::Test {
protected:
    void SetUp() override {
        if (bus_.Address().isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        service_ = bus_.Connect(u"notify-service"_s);
        ASSERT_TRUE(service_.registerService(u"org.freedesktop.Notifications"_s));
        ASSERT_TRUE(service_.registerObject(u"/org/freedesktop/Notifications"_s, &fake_,
                                            QDBusConnection::ExportAllSlots));
    }
    // Qt keeps connections by name until they are disconnected, so both names are given up here
    // for the next test to open them on its own bus.
    void TearDown() override {
        QDBusConnection::disconnectFromBus(u"notify-service"_s);
        QDBusConnection::disconnectFromBus(u"notify-client"_s);
    }

    PrivateBus bus_;
    // Starts as an unconnected placeholder and gets the real connection in SetUp. It must be
    // declared before fake_, which keeps a reference to it and so sends through whatever SetUp
    // assigned.
    QDBusConnection service_{u"none"_s};
    FakeNotifications fake_{service_};
};

TEST_F(DesktopNotifierTest, ShowsTheNoticeAsTextAndActivatingItGivesItsKeyBack) {
    DesktopNotifier notifier(bus_.Connect(u"notify-client"_s));
    QStringList activated;
    notifier.SetActivation([&](const QString& key) { activated << key; });
    notifier.Show(u"#chan"_s, u"alice: <b>me</b> & you"_s, u"#chan"_s);
    notifier.Show(u"bob"_s, u"bob: psst"_s, u"bob"_s);
    // The fake numbers notices from 41, so "#chan" becomes 41 and "bob" becomes 42; the signals
    // below use these ids.
    ASSERT_TRUE(ProcessEventsUntil([&] { return fake_.shown.size() == 2; }));
    EXPECT_EQ(fake_.shown[0].appName, u"Orvex"_s);
    EXPECT_EQ(fake_.shown[0].summary, u"#chan"_s);
    EXPECT_EQ(fake_.shown[0].body, u"alice: &lt;b&gt;me&lt;/b&gt; &amp; you"_s)
        << "markup from the network stays text";
    EXPECT_TRUE(fake_.shown[0].actions.contains(u"default"_s));

    // Of these three signals only the last may report a key: 99 was never handed out, and "other"
    // is not the action of a click on the notice itself.
    fake_.Emit("ActionInvoked", {uint{99}, u"default"_s}); // another client's notice
    fake_.Emit("ActionInvoked", {uint{42}, u"other"_s});
    fake_.Emit("ActionInvoked", {uint{42}, u"default"_s});
    ASSERT_TRUE(ProcessEventsUntil([&] { return !activated.isEmpty(); }));
    // A closed notice is forgotten: a late click on it does nothing.
    fake_.Emit("NotificationClosed", {uint{41}, uint{2}});
    fake_.Emit("ActionInvoked", {uint{41}, u"default"_s});
    // This click also serves as a marker. Messages from one sender arrive in order, so once it is
    // reported the late click on 41 has been handled too; had that one counted, "#chan" would
    // stand in the list. It also shows that a click does not make the notifier forget 42.
    fake_.Emit("ActionInvoked", {uint{42}, u"default"_s});
    ASSERT_TRUE(ProcessEventsUntil([&] { return activated.size() == 2; }));
    EXPECT_EQ(activated, (QStringList{u"bob"_s, u"bob"_s}));
}

TEST(DesktopNotifier, WithoutABusOrAServerNothingHappensAndNothingWaits) {
    const QString noBus = u"notify-nowhere"_s;
    DesktopNotifier nowhere(
        QDBusConnection::connectToBus(u"unix:path=/nonexistent/orvex-notify"_s, noBus));
    // The bound of one second lies far below the 25 s a blocking D-Bus call may wait by default,
    // so a Show that waited for an answer would fail here.
    QElapsedTimer took;
    took.start();
    nowhere.Show(u"t"_s, u"b"_s, u"k"_s);
    EXPECT_LT(took.elapsed(), 1000);
    QDBusConnection::disconnectFromBus(noBus);

    PrivateBus bus;
    // The skip comes only now, so the half without a bus is checked even where dbus-daemon is not
    // installed.
    if (bus.Address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    DesktopNotifier unserved(bus.Connect(u"notify-alone"_s));
    took.restart();
    unserved.Show(u"t"_s, u"b"_s, u"k"_s);
    EXPECT_LT(took.elapsed(), 1000) << "the call is not waited for";
    QDBusConnection::disconnectFromBus(u"notify-alone"_s);
}

} // namespace
} // namespace orvex::test
