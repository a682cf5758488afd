// SPDX-License-Identifier: GPL-3.0-or-later
// The timers of the main window and the new-message sound.
#include "shell/ClientWindow.h"

#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "platform/net/Tick.h"
#include "platform/sound/NewMessageSound.h"
#include "shell/NetworkSide.h"

namespace orvex {
namespace {

// With nothing received for longer than this a PING goes out; longer than
// the limit, the connection counts as dead. What we send proves nothing: a
// link that only carries our own PINGs is as dead as a silent one.
constexpr std::uint32_t kPingAfterMs = 120000;
constexpr std::uint32_t kSilenceLimitMs = 180000;

} // namespace

struct TimerTable {
    struct Row {
        TimerId timer;
        void (ClientWindow::*run)();
    };

    static constexpr Row kRows[] = {
        {TimerId::Reconnect, &ClientWindow::ReconnectTimer},
        {TimerId::DeferredScroll, &ClientWindow::DeferredScrollTimer},
        {TimerId::KeepAlive, &ClientWindow::KeepAliveTimer},
        {TimerId::NoticeSummary, &ClientWindow::NoticeSummaryTimer},
    };

    static int IndexOf(TimerId timer) {
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            if (kRows[i].timer == timer)
                return static_cast<int>(i);
        }
        return -1;
    }
};

void ClientWindow::CreateTimers() {
    for (std::size_t i = 0; i < std::size(TimerTable::kRows); ++i) {
        timers_[i] = std::make_unique<QTimer>();
        connect(timers_[i].get(), &QTimer::timeout, this,
                [this, run = TimerTable::kRows[i].run] { RunTimerSlot(run); });
    }
}

void ClientWindow::RunTimerSlot(void (ClientWindow::*run)()) {
    if (destroyed_)
        return;
    (this->*run)();
    FollowEachStep();
}

QTimer* ClientWindow::TimerOf(TimerId timer) const {
    const int index = TimerTable::IndexOf(timer);
    return index < 0 ? nullptr : timers_[static_cast<std::size_t>(index)].get();
}

void ClientWindow::RunTimer(TimerId timer) {
    if (const int index = TimerTable::IndexOf(timer); index >= 0)
        RunTimerSlot(TimerTable::kRows[index].run);
}

void ClientWindow::StartTimer(TimerId timer, int periodMs) {
    if (QTimer* qtimer = TimerOf(timer))
        qtimer->start(periodMs);
}

void ClientWindow::StopTimer(TimerId timer) {
    if (QTimer* qtimer = TimerOf(timer))
        qtimer->stop();
}

bool ClientWindow::IsTimerActive(TimerId timer) const {
    const QTimer* qtimer = TimerOf(timer);
    return qtimer != nullptr && qtimer->isActive();
}

int ClientWindow::TimerInterval(TimerId timer) const {
    const QTimer* qtimer = TimerOf(timer);
    return qtimer != nullptr ? qtimer->interval() : 0;
}

void ClientWindow::ReconnectTimer() {
    StopTimer(TimerId::Reconnect);
    BeginAttempt();
}

void ClientWindow::DeferredScrollTimer() {
    StopTimer(TimerId::DeferredScroll);
    tabs.DeferredScroll();
}

void ClientWindow::KeepAliveTimer() {
    if (!session.IsConnected())
        return;
    // Unsigned, so that the tick's wrap after 49.7 days does no harm.
    const std::uint32_t silence = TickCount() - Connection().LastReceivedTick();
    if (silence > kSilenceLimitMs)
        Connection().Fail(ConnectionFailure::Stage::Silent); // then the retry policy
    else if (silence > kPingAfterMs)
        Connection().SendPing(
            Bytes(ConvertToWire(*this, Settings().CurrentConnectionParameters().server)));
}

// However many messages a batch brings, it rings once.
void ClientWindow::PlayNewMessageSound() {
    const std::uint64_t batch = tabs.BatchNumber();
    if (batch != 0 && batch == soundBatch_)
        return;
    soundBatch_ = batch;
    const ClientSettings& settings = Settings();
    orvex::PlayNewMessageSound(SoundSettings{settings.NewMsgSound != 0, settings.SndFile}, *sound_);
}

} // namespace orvex
