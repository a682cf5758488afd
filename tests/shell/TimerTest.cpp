// The timers through their handlers, with the tick moved instead of waited.
#include "irc/TrafficCounters.h"
#include "tests/shell/WindowFixture.h"

#include <QElapsedTimer>

#include <condition_variable>
#include <mutex>

namespace orvex::test {
namespace {

class TimerTest : public WindowFixture {
protected:
    // Connected to a stand-in server that reads what the client writes.
    void BuildConnected(DeviceKind kind = DeviceKind::PocketPC) {
        StoredSettings stored;
        stored.port = listener.port();
        Build(kind, stored);
        window->RunCommand(CommandId::Connect);
        std::optional<LineSocket> accepted = AcceptServing(listener);
        ASSERT_TRUE(accepted);
        server = std::move(*accepted);
        ASSERT_TRUE(ProcessEventsUntil([&] { return window->flags.isConnected; }));
        ASSERT_TRUE(server.WaitForLine("USER"));
    }

    LoopbackListener listener;
    LineSocket server;
};

// Close to the wrap of the 32-bit tick, so that the arithmetic must wrap too.
constexpr std::uint32_t kStart = 0xFFFFFFFFu - 50000u;

TEST_F(TimerTest, KeepAlivePingsAfterTwoMinutesAndDisconnectsAfterThree) {
    BuildConnected();
    EXPECT_TRUE(window->IsTimerActive(ClientTimer::KeepAlive));
    UseTestTick(kStart);
    lastActivityTick = kStart;

    testTick = kStart + 120000;
    window->RunTimer(TimerId::KeepAlive);
    EXPECT_FALSE(server.WaitForLine("PING", std::chrono::milliseconds(100))) << "not yet";

    testTick = kStart + 120001;
    window->RunTimer(TimerId::KeepAlive);
    EXPECT_EQ(server.ReadLine(), "PING 127.0.0.1");
    EXPECT_EQ(lastActivityTick.load(), kStart + 120001) << "the PING is traffic too";

    testTick = kStart + 120001 + 180001;
    window->RunTimer(TimerId::KeepAlive);
    EXPECT_FALSE(window->flags.isConnected);
    EXPECT_TRUE(TabShows("System", "* You are now disconnected from server"));
    EXPECT_TRUE(server.WaitForClose());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->flags.failedAttempts, 0u) << "a dead line is no failed attempt";
    EXPECT_FALSE(window->IsTimerActive(ClientTimer::Reconnect));
}

TEST_F(TimerTest, FiveEndingsGiveFourRetriesThenTheGiveUpLine) {
    RefusingPort refusing;
    StoredSettings stored;
    stored.port = refusing.port();
    Build(DeviceKind::PocketPC, stored);
    window->RunCommand(CommandId::Connect);
    for (std::uint32_t ending = 1; ending <= 5; ++ending) {
        ASSERT_TRUE(ProcessEventsUntil([&] { return window->flags.failedAttempts == ending; }))
            << ending;
        if (ending == 5)
            break;
        EXPECT_TRUE(window->IsTimerActive(ClientTimer::Reconnect)) << ending;
        EXPECT_EQ(window->TimerInterval(ClientTimer::Reconnect), 6000);
        window->RunTimer(TimerId::Reconnect);
        EXPECT_FALSE(window->IsTimerActive(ClientTimer::Reconnect)) << "one-shot";
        EXPECT_TRUE(window->flags.isConnecting);
    }
    EXPECT_TRUE(TabShows("System", "* Unable to connect to server, given up trying"));
    EXPECT_FALSE(window->IsTimerActive(ClientTimer::Reconnect));
}

TEST_F(TimerTest, DisconnectStopsAPendingReconnect) {
    RefusingPort refusing;
    StoredSettings stored;
    stored.port = refusing.port();
    Build(DeviceKind::PocketPC, stored);
    window->RunCommand(CommandId::Connect);
    ASSERT_TRUE(ProcessEventsUntil([&] { return window->flags.failedAttempts == 1; }));
    ASSERT_TRUE(window->IsTimerActive(ClientTimer::Reconnect));
    window->RunCommand(CommandId::Disconnect);
    EXPECT_FALSE(window->IsTimerActive(ClientTimer::Reconnect));
}

TEST_F(TimerTest, KeepAwakeRunsOnPocketPcOnlyWhileConnectedWithPreventSuspend) {
    Build(DeviceKind::Smartphone);
    EXPECT_FALSE(window->IsTimerActive(ClientTimer::KeepAwake));
    window.reset();

    Build(DeviceKind::PocketPC);
    EXPECT_TRUE(window->IsTimerActive(ClientTimer::KeepAwake));
    EXPECT_EQ(window->TimerInterval(ClientTimer::KeepAwake), 20000);
    window->RunTimer(TimerId::KeepAwake);
    EXPECT_EQ(keepAwakeCalls, 0) << "not connected";
    window->flags.isConnected = true;
    window->RunTimer(TimerId::KeepAwake);
    EXPECT_EQ(keepAwakeCalls, 1);
    window->Settings().PreventSuspend = 0;
    window->RunTimer(TimerId::KeepAwake);
    EXPECT_EQ(keepAwakeCalls, 1) << "PreventSuspend clear";
    window->flags.isConnected = false;
}

TEST_F(TimerTest, NewMessageSoundFollowsTheSoundSettings) {
    Build();
    struct Case {
        std::uint32_t newMsgSound;
        const char* sndFile;
        QStringList played;
    };
    const Case cases[] = {
        {0, "/sounds/ding.wav", {}},
        {1, "", {"built-in"}},
        {1, "/sounds/ding.wav", {"file:/sounds/ding.wav"}},
    };
    for (const Case& row : cases) {
        sounds.played.clear();
        window->Settings().NewMsgSound = row.newMsgSound;
        window->Settings().SndFile = row.sndFile;
        window->PlayNewMessageSound();
        EXPECT_EQ(sounds.played, row.played) << row.newMsgSound << " " << row.sndFile;
    }
}

TEST_F(TimerTest, DeferredScrollIsOneShot) {
    Build();
    window->tabs.AppendToTab("System", "<b>x</b><br>");
    EXPECT_TRUE(window->IsTimerActive(ClientTimer::DeferredScroll));
    EXPECT_EQ(window->TimerInterval(ClientTimer::DeferredScroll), 1000);
    window->RunTimer(TimerId::DeferredScroll);
    EXPECT_FALSE(window->IsTimerActive(ClientTimer::DeferredScroll));
}

// A data link that never comes up holds the network thread; Quit must not
// wait for it longer than its limit, and must still save the totals.
std::mutex linkMutex;
std::condition_variable linkChanged;
bool linkReleased = false;

TEST_F(TimerTest, QuitLeavesAStuckNetworkThreadAndStillSavesTheTotals) {
    ClientServices services;
    services.establishLink = [] {
        std::unique_lock lock(linkMutex);
        linkChanged.wait(lock, [] { return linkReleased; });
        return -1;
    };
    services.releaseLink = [](int) {};
    services.quitWaitLimit = std::chrono::milliseconds(300);
    Build(DeviceKind::PocketPC, {}, std::move(services));
    window->RunCommand(CommandId::Connect);
    ASSERT_TRUE(WaitForLine("System", "* Connecting to"));
    totalSent = 1234;

    QElapsedTimer clock;
    clock.start();
    window->RunCommand(CommandId::Quit);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_FALSE(window->NetworkThreadJoined());
    window.reset();
    {
        RegistryKey key;
        EXPECT_EQ(key.ReadNumber(QStringLiteral("send"), 0), 1234u);
    }
    // The thread that was left goes on with live objects and ends by itself.
    {
        std::lock_guard lock(linkMutex);
        linkReleased = true;
    }
    linkChanged.notify_all();
}

} // namespace
} // namespace orvex::test
