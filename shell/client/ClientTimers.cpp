// SPDX-License-Identifier: GPL-3.0-or-later
// The three timers of the client.
#include "shell/client/ClientController.h"

#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "platform/net/Tick.h"
#include "shell/client/NetworkSide.h"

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
        void (ClientController::*run)();
    };

    static constexpr Row kRows[] = {
        {TimerId::Reconnect, &ClientController::ReconnectTimer},
        {TimerId::DeferredScroll, &ClientController::DeferredScrollTimer},
        {TimerId::KeepAlive, &ClientController::KeepAliveTimer},
        {TimerId::NoticeSummary, &ClientController::NoticeSummaryTimer},
    };

    static int IndexOf(TimerId timer) {
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            if (kRows[i].timer == timer)
                return static_cast<int>(i);
        }
        return -1;
    }
};

void ClientController::CreateTimers() {
    for (std::size_t i = 0; i < std::size(TimerTable::kRows); ++i) {
        timers_[i] = std::make_unique<QTimer>();
        connect(timers_[i].get(), &QTimer::timeout, this,
                [this, run = TimerTable::kRows[i].run] { RunTimerSlot(run); });
    }
}

void ClientController::RunTimerSlot(void (ClientController::*run)()) {
    if (shutDown_)
        return;
    (this->*run)();
    host_.StepDone();
}

QTimer* ClientController::TimerOf(TimerId timer) const {
    const int index = TimerTable::IndexOf(timer);
    return index < 0 ? nullptr : timers_[static_cast<std::size_t>(index)].get();
}

void ClientController::RunTimer(TimerId timer) {
    if (const int index = TimerTable::IndexOf(timer); index >= 0)
        RunTimerSlot(TimerTable::kRows[index].run);
}

void ClientController::StartTimer(TimerId timer, int periodMs) {
    if (QTimer* qtimer = TimerOf(timer))
        qtimer->start(periodMs);
}

void ClientController::StopTimer(TimerId timer) {
    if (QTimer* qtimer = TimerOf(timer))
        qtimer->stop();
}

bool ClientController::IsTimerActive(TimerId timer) const {
    const QTimer* qtimer = TimerOf(timer);
    return qtimer != nullptr && qtimer->isActive();
}

int ClientController::TimerInterval(TimerId timer) const {
    const QTimer* qtimer = TimerOf(timer);
    return qtimer != nullptr ? qtimer->interval() : 0;
}

void ClientController::ReconnectTimer() {
    StopTimer(TimerId::Reconnect);
    Connect();
}

void ClientController::DeferredScrollTimer() {
    StopTimer(TimerId::DeferredScroll);
    host_.DeferredScroll();
}

void ClientController::KeepAliveTimer() {
    if (!session_.IsConnected())
        return;
    // Unsigned, so that the tick's wrap after 49.7 days does no harm.
    const std::uint32_t silence = TickCount() - Connection().LastReceivedTick();
    if (silence > kSilenceLimitMs)
        Connection().Fail(ConnectionFailure::Stage::Silent); // then the retry policy
    else if (silence > kPingAfterMs)
        Connection().SendPing(
            Bytes(ConvertToWire(*this, Settings().CurrentConnectionParameters().server)));
}

} // namespace orvex
