// SPDX-License-Identifier: GPL-3.0-or-later
// The sending side of the connection: each line goes out at once or waits
// for the server's allowance, and the socket writes what goes in order.
#include "irc/IrcConnection.h"

#include "irc/ProtocolLog.h"
#include "platform/net/Tick.h"

#include <QTcpSocket>

#include <algorithm>

namespace orvex {
namespace {

// Lines that never wait: a late PONG (or our own PING unanswered in time)
// ends the link, and a QUIT makes whatever waits pointless.
bool GoesAtOnce(std::string_view command) {
    return command == "PONG" || command == "PING" || command == "QUIT";
}

} // namespace

int IrcConnection::Pace(QByteArrayView line, std::string_view command) {
    const std::uint32_t now = TickCount();
    if (command == "QUIT")
        DropWaitingLines();
    if (!pacing_)
        return WriteNow(line);
    if (GoesAtOnce(command)) {
        allowance_.Take(now);
        return WriteNow(line);
    }
    if (typedLines_.empty() && ownLines_.empty() && allowance_.TryTake(now))
        return WriteNow(line);
    if (typedDepth_ == 0 && ownLines_.size() >= kMostWaitingOwnLines) {
        // Once per overflow: a storm would otherwise write a warning per line.
        if (!ownLinesDropSaid_)
            qCWarning(ircLog) << "too many of the client's own lines wait; more are dropped";
        ownLinesDropSaid_ = true;
        return -1;
    }
    std::deque<std::string>& waiting = typedDepth_ > 0 ? typedLines_ : ownLines_;
    if (typedDepth_ > 0 && typedLines_.empty())
        heldSince_ = now;
    waiting.emplace_back(line.data(), std::size_t(line.size()));
    SchedulePacing();
    return int(line.size());
}

// Queued on the socket, which writes in order; flushing at once puts the
// line on the wire now when the kernel takes it, without waiting for it.
int IrcConnection::WriteNow(QByteArrayView line) {
    if (!socket_)
        return -1;
    if (ircRawLog().isDebugEnabled())
        qCDebug(ircRawLog).noquote() << ">>" << MaskedForLog(line.chopped(2));
    const qint64 queued = socket_->write(line.data(), line.size());
    if (queued != line.size()) {
        Fail(ConnectionFailure::Stage::Lost);
        return -1;
    }
    traffic_.AddSent(static_cast<std::uint32_t>(queued));
    socket_->flush();
    return static_cast<int>(queued);
}

void IrcConnection::SendDueLines() {
    const std::uint32_t now = TickCount();
    while (state_ == State::Up && !(typedLines_.empty() && ownLines_.empty()) &&
           allowance_.TryTake(now)) {
        std::deque<std::string>& from = typedLines_.empty() ? ownLines_ : typedLines_;
        const std::string line = std::move(from.front());
        from.pop_front();
        if (WriteNow(QByteArrayView(line.data(), qsizetype(line.size()))) < 0)
            return; // the failure ended the connection and dropped the rest
    }
    if (ownLines_.size() < kMostWaitingOwnLines)
        ownLinesDropSaid_ = false;
    if (typedLines_.empty())
        heldSaid_ = false;
    else if (!heldSaid_ && now - heldSince_ > std::uint32_t(kHeldNotice.count())) {
        heldSaid_ = true;
        emit typedLinesHeld(WaitingTypedLines());
    }
    SchedulePacing();
}

// The next line is due when the allowance has room again; the user hears
// of lines held back once they have waited longer than kHeldNotice.
void IrcConnection::SchedulePacing() {
    if (typedLines_.empty() && ownLines_.empty()) {
        paceTimer_.stop();
        return;
    }
    const std::uint32_t now = TickCount();
    std::int64_t wait = allowance_.WaitFrom(now);
    if (!typedLines_.empty() && !heldSaid_) {
        const std::int64_t waited = now - heldSince_;
        wait = std::min<std::int64_t>(wait,
                                      std::max<std::int64_t>(0, kHeldNotice.count() + 1 - waited));
    }
    paceTimer_.start(std::chrono::milliseconds(wait));
}

void IrcConnection::DropWaitingLines() {
    typedLines_.clear();
    ownLines_.clear();
    heldSaid_ = false;
    paceTimer_.stop();
}

} // namespace orvex
