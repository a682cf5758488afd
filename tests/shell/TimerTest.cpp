// SPDX-License-Identifier: GPL-3.0-or-later
// The timers through their handlers, with the tick moved instead of waited.
#include "irc/IrcConnection.h"
#include "tests/shell/StandInServerFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace orvex::test {
namespace {

using TimerTest = StandInServerFixture;

// Close to the wrap of the 32-bit tick, so that the arithmetic must wrap too.
constexpr std::uint32_t kStart = 0xFFFFFFFFu - 50000u;

// The stand-in server accepts and never sends a byte: our own PINGs do not
// keep such a link alive, and closing it is a lost connection like any other.
TEST_F(TimerTest, KeepAlivePingsAfterTwoMinutesOfSilenceAndDropsTheLinkAfterThree) {
    // The tick is set before connecting because the connection takes its first "last received"
    // stamp from it: kStart is expected below although the server has sent nothing.
    UseTestTick(kStart);
    ASSERT_NO_FATAL_FAILURE(BuildConnected());
    EXPECT_TRUE(window->Controller().IsTimerActive(TimerId::KeepAlive));
    ASSERT_EQ(window->Connection().LastReceivedTick(), kStart);

    // The sum wraps: kStart is 4294917295, so kStart + 120000 comes out as 69999. An unsigned
    // difference still gives 120000 of silence, where comparing the two ticks directly would see
    // time run backwards. Exactly 120000 is not enough for a PING; the limit has to be passed.
    testTick = kStart + 120000;
    window->Controller().RunTimer(TimerId::KeepAlive); // not yet: a PING here would show as one too many

    // One millisecond more makes the PING due. A PING sent too early would satisfy the read below
    // just as well; it would be found at the end, as one line too many.
    testTick = kStart + 120001;
    window->Controller().RunTimer(TimerId::KeepAlive);
    EXPECT_EQ(server.ReadLine(), "PING 127.0.0.1");
    EXPECT_EQ(window->Connection().LastReceivedTick(), kStart) << "sending is no sign of life";

    testTick = kStart + 180000;
    window->Controller().RunTimer(TimerId::KeepAlive);
    EXPECT_EQ(server.ReadLine(), "PING 127.0.0.1") << "three minutes are not yet past";
    EXPECT_TRUE(window->Session().IsConnected());

    // Past 180000 the same handler drops the link instead of sending another PING.
    testTick = kStart + 180001;
    window->Controller().RunTimer(TimerId::KeepAlive);
    EXPECT_FALSE(window->Session().IsConnected());
    EXPECT_TRUE(
        TabShows("System", "* Connection to 127.0.0.1 lost: nothing received for 3 minutes"));
    // The two reads above took one PING each. A surplus one, from the step at exactly two minutes
    // or from the step that closed the link, would still be unread and turn up here.
    std::vector<std::string> rest;
    while (std::optional<std::string> line = server.ReadLine())
        rest.push_back(*line);
    EXPECT_TRUE(server.PeerClosed());
    EXPECT_THAT(rest, testing::Not(testing::Contains(testing::StartsWith("PING"))))
        << "one PING per step and none at two minutes";
    // The drop is counted as an ended connection, so the retry timer takes over from the
    // keep-alive timer.
    EXPECT_EQ(window->Session().Reconnect().EndedConnections(), 1u);
    EXPECT_TRUE(window->Controller().IsTimerActive(TimerId::Reconnect));
    EXPECT_FALSE(window->Controller().IsTimerActive(TimerId::KeepAlive));
}

// The port refuses connections, so the endings need no scripted server. The first attempt comes
// from the command and four more from the timer, run by hand after endings 1 to 4, which makes
// five endings in all.
TEST_F(TimerTest, FiveEndingsGiveFourRetriesThenTheGiveUpLine) {
    RefusingPort refusing;
    StoredSettings stored;
    stored.port = refusing.port();
    Build(DeviceKind::PocketPC, stored);
    window->RunCommand(CommandId::Connect);
    for (std::uint32_t ending = 1; ending <= 5; ++ending) {
        // A refusal arrives through the event loop, so the count has to be waited for. It is
        // compared for equality: a retry that started by itself and pushed the count further would
        // not pass unnoticed.
        ASSERT_TRUE(ProcessEventsUntil([&] {
            return window->Session().Reconnect().EndedConnections() == ending;
        })) << ending;
        // The fifth ending must leave no timer running, so the checks for a retry do not apply to
        // it; those after the loop do.
        if (ending == 5)
            break;
        EXPECT_TRUE(window->Controller().IsTimerActive(TimerId::Reconnect)) << ending;
        EXPECT_EQ(window->Controller().TimerInterval(TimerId::Reconnect), 6000);
        window->Controller().RunTimer(TimerId::Reconnect);
        EXPECT_FALSE(window->Controller().IsTimerActive(TimerId::Reconnect)) << "one-shot";
        EXPECT_TRUE(window->Session().IsConnecting());
    }
    EXPECT_TRUE(TabShows("System", "* Unable to connect to server, given up trying"));
    EXPECT_FALSE(window->Controller().IsTimerActive(TimerId::Reconnect));
}

TEST_F(TimerTest, DisconnectStopsAPendingReconnect) {
    RefusingPort refusing;
    StoredSettings stored;
    stored.port = refusing.port();
    Build(DeviceKind::PocketPC, stored);
    window->RunCommand(CommandId::Connect);
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return window->Session().Reconnect().EndedConnections() == 1; }));
    // Without this check the last one would also pass if no retry had been pending at all.
    ASSERT_TRUE(window->Controller().IsTimerActive(TimerId::Reconnect));
    window->RunCommand(CommandId::Disconnect);
    EXPECT_FALSE(window->Controller().IsTimerActive(TimerId::Reconnect));
}

TEST_F(TimerTest, SleepIsHeldOffWhileConnectedWithTheOptionOnAndGivenBackWhenTheLinkEnds) {
    for (DeviceKind kind : {DeviceKind::PocketPC, DeviceKind::Desktop}) {
        // The old window goes before the record is cleared, so nothing it does on its way out
        // counts towards this round.
        window.reset();
        keepAwake = {};
        ASSERT_NO_FATAL_FAILURE(BuildConnected(kind));
        EXPECT_TRUE(keepAwake.held) << "connected";
        window->RunCommand(CommandId::Disconnect);
        EXPECT_FALSE(keepAwake.held) << "the user disconnected";

        window->RunCommand(CommandId::Connect);
        // The second link gets a socket of its own here, while `server` keeps the first one, which
        // the client has already left.
        std::optional<LineSocket> again = AcceptServing(listener);
        ASSERT_TRUE(again);
        ASSERT_TRUE(ProcessEventsUntil([&] { return keepAwake.held; }));
        // The changed setting takes effect with the next command, so a harmless one is run after
        // each change.
        window->Settings().PreventSuspend = 0;
        window->RunCommand(CommandId::ClearCurrentTab); // any command
        EXPECT_FALSE(keepAwake.held) << "the option was turned off";
        window->Settings().PreventSuspend = 1;
        window->RunCommand(CommandId::ClearCurrentTab);
        ASSERT_TRUE(keepAwake.held);
        again->Close();
        EXPECT_TRUE(ProcessEventsUntil([&] { return !window->Session().IsConnected(); }));
        EXPECT_FALSE(keepAwake.held) << "the server closed the link";
        // The six are: on at the first connect, off at the disconnect, on at the second connect,
        // off and on with the option, off when the server closes. A repeated request that changed
        // nothing would raise the count.
        EXPECT_EQ(keepAwake.changes, 6);
    }
    window.reset();
    keepAwake = {};
    StoredSettings optionOff;
    optionOff.preventSuspend = 0;
    ASSERT_NO_FATAL_FAILURE(BuildConnected(DeviceKind::PocketPC, {}, optionOff));
    // Zero changes says more than "not held": it also rules out a hold that was taken and given
    // back while connecting.
    EXPECT_EQ(keepAwake.changes, 0);
}

// With nothing stored, only the Pocket PC layout keeps the system awake.
TEST_F(TimerTest, KeepingAwakeIsOnByDefaultInThePocketPcLayoutOnly) {
    const std::pair<DeviceKind, std::uint32_t> cases[] = {
        {DeviceKind::PocketPC, 1}, {DeviceKind::Smartphone, 0}, {DeviceKind::Desktop, 0}};
    for (const auto& [kind, expected] : cases) {
        window.reset();
        StoredSettings nothingStored;
        // No value at all, as opposed to a stored 0, so that what is read back is the default of
        // the layout.
        nothingStored.preventSuspend = std::nullopt;
        ASSERT_NO_FATAL_FAILURE(Build(kind, nothingStored));
        EXPECT_EQ(window->Settings().PreventSuspend, expected) << int(kind);
    }
}

// The Smartphone layout hides the option and has no keep-awake, so a stored
// "on" must not hold the system awake with no way to turn it off.
TEST_F(TimerTest, TheSmartphoneLayoutNeverHoldsSleepOff) {
    StoredSettings optionOn;
    optionOn.preventSuspend = 1;
    ASSERT_NO_FATAL_FAILURE(BuildConnected(DeviceKind::Smartphone, {}, optionOn));
    window->RunCommand(CommandId::ClearCurrentTab); // any command
    EXPECT_FALSE(keepAwake.held);
    EXPECT_EQ(keepAwake.changes, 0);
}

TEST_F(TimerTest, NewMessageSoundFollowsTheSoundSettings) {
    Build();
    // The switch wins over the file: 0 is silent even with a file set. With 1, an empty file name
    // falls back to the built-in sound, and a given one is played in its place.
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
        window->Controller().PlayNewMessageSound();
        EXPECT_EQ(sounds.played, row.played) << row.newMsgSound << " " << row.sndFile;
    }
}

// Three calls inside a batch give one ring. The second batch shows that the mark is cleared
// between batches: two rings are expected, not one for the whole test.
TEST_F(TimerTest, NewMessageSoundRingsOncePerBatch) {
    Build();
    window->Settings().NewMsgSound = 1;
    window->Settings().SndFile = "";
    sounds.played.clear();
    for (int batch = 0; batch < 2; ++batch) {
        window->Session().Tabs().BeginBatch();
        for (int message = 0; message < 3; ++message)
            window->Controller().PlayNewMessageSound();
        window->Session().Tabs().EndBatch();
    }
    EXPECT_EQ(sounds.played, QStringList({"built-in", "built-in"}));
    window->Controller().PlayNewMessageSound();
    window->Controller().PlayNewMessageSound();
    EXPECT_EQ(sounds.played.size(), 4) << "outside a batch every message rings";
}

TEST_F(TimerTest, DeferredScrollIsOneShot) {
    Build();
    window->Session().Tabs().AppendLine("System", "<b>x</b><br>");
    EXPECT_TRUE(window->Controller().IsTimerActive(TimerId::DeferredScroll));
    EXPECT_EQ(window->Controller().TimerInterval(TimerId::DeferredScroll), 1000);
    // Running the handler stands in for the second's wait. A repeating timer would still be active
    // afterwards.
    window->Controller().RunTimer(TimerId::DeferredScroll);
    EXPECT_FALSE(window->Controller().IsTimerActive(TimerId::DeferredScroll));
}

// The QUIT reaches a server that is not reading: the kernel takes it.
TEST_F(TimerTest, QuitWritesTheQuitClosesAndSavesTheTotals) {
    ASSERT_NO_FATAL_FAILURE(BuildConnected());
    // Taken after registration, so that the QUIT line is all that can add to it.
    const std::uint32_t sent = window->Connection().Traffic().totalSent;
    window->RunCommand(CommandId::Quit);
    // The window counts as destroyed, but its object lives until reset(), so its connection can
    // still be asked for the total below.
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_EQ(server.ReadLine(), "QUIT :Orvex - bye bye!");
    EXPECT_TRUE(server.WaitForClose());
    // "QUIT :Orvex - bye bye!" is 22 characters, and the CR and LF that end the line make it 24.
    const std::uint32_t quitLength = 24;
    EXPECT_EQ(window->Connection().Traffic().totalSent, sent + quitLength);
    window.reset();
    RegistryKey key;
    EXPECT_EQ(key.ReadNumber(QStringLiteral("send"), 0), sent + quitLength);
}

// More queued than the kernel takes at once: Quit waits while the server
// reads it all, then ends with the connection, not with its limit; a server
// that reads nothing is given up on after the limit.
TEST_F(TimerTest, QuitWaitsForWhatIsQueuedButNoLongerThanItsLimit) {
    // A limit of 24 hours cannot be what ends the first case: if Quit missed the end of the queue,
    // the test would hang instead of passing late. The second case has a short limit, because
    // there the wait is meant to run out.
    struct Case {
        const char* description;
        std::chrono::milliseconds limit;
        bool serverReads;
    };
    for (const Case& c :
         {Case{"a server that reads", std::chrono::hours(24), true},
          Case{"a server that reads nothing", std::chrono::milliseconds(200), false}}) {
        SCOPED_TRACE(c.description);
        ClientServices services;
        services.quitWaitLimit = c.limit;
        ASSERT_NO_FATAL_FAILURE(BuildConnected(DeviceKind::PocketPC, std::move(services)));
        constexpr int kBacklogLines = 40000;
        const std::string text(400, 'x');
        // Each line is 12 characters of command, 400 of text and 2 of line end, so the backlog
        // comes to 414 * 40000 bytes, about 16.5 million.
        for (int i = 0; i < kBacklogLines; ++i)
            window->Connection().SendPrivmsg("#c", text);

        int backlogRead = 0;
        std::string last;
        // Quit keeps this thread busy until it is done, so the reading has to happen on another
        // one. The two results are plain variables: they are looked at after join(), when the
        // reader can no longer write them. In the second case the loop ends at once.
        std::thread reader([&] {
            while (c.serverReads) {
                std::optional<std::string> line = server.ReadLine();
                if (!line)
                    break;
                backlogRead += line->starts_with("PRIVMSG #c :") ? 1 : 0;
                last = *line;
            }
        });
        window->RunCommand(CommandId::Quit);
        EXPECT_TRUE(window->IsDestroyed());
        EXPECT_FALSE(window->Connection().IsActive());
        // The silent server closes after Quit has returned, so its closing cannot be what ended
        // the wait. In the other case the reader may still be using the socket, which therefore
        // must not be closed here.
        if (!c.serverReads)
            server.Close();
        reader.join();
        if (c.serverReads) {
            EXPECT_EQ(last, "QUIT :Orvex - bye bye!");
            EXPECT_EQ(backlogRead, kBacklogLines) << "all of it before the QUIT";
        }
        window.reset();
    }
}

} // namespace
} // namespace orvex::test
