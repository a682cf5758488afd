// SPDX-License-Identifier: GPL-3.0-or-later
// The receiving side of the connection: a bounded chunk per turn of the
// event loop, cut into lines, parsed, and handed on as one batch.
#include "irc/IrcConnection.h"

#include "platform/net/Tick.h"

#include <QTcpSocket>

namespace orvex {

// A read already posted for this turn takes the new data too; reading here
// as well would handle two chunks in one turn.
void IrcConnection::OnReadyRead() {
    if (!readPosted_)
        ReadChunk();
}

void IrcConnection::PostRead() {
    if (readPosted_)
        return;
    readPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            readPosted_ = false;
            ReadChunk();
        },
        Qt::QueuedConnection);
}

void IrcConnection::ReadChunk() {
    if (!socket_ || state_ != State::Up)
        return;
    QByteArray data = socket_->read(kChunkBytes);
    if (data.isEmpty())
        return;
    lastReceivedTick_ = TickCount();
    traffic_.AddReceived(static_cast<std::uint32_t>(data.size()));
    const QList<IrcMessage> batch = reader_.Read(data);
    for (const IrcMessage& message : batch)
        FollowRegistration(message);
    const QPointer<QTcpSocket> reading = socket_;
    if (!batch.isEmpty())
        emit messagesReceived(batch);
    // A handler may have closed the connection, or opened the next one.
    if (reading && reading == socket_ && socket_->bytesAvailable() > 0)
        PostRead();
}

void IrcConnection::ReadEverythingLeft() {
    const QPointer<QTcpSocket> reading = socket_;
    while (reading && reading == socket_ && state_ == State::Up && socket_->bytesAvailable() > 0)
        ReadChunk();
}

// The welcome ends the negotiation: a server that registered us without
// CAP END knows no CAP. Before it, anything the server says shows it is
// still there, and the wait starts again.
void IrcConnection::FollowRegistration(const IrcMessage& message) {
    if (message.command == "001") {
        negotiating_ = false;
        capabilityTimer_.stop();
        // The server counts what we send from here on as a registered
        // client's; a repeated welcome does not fill the allowance again.
        if (!pacing_)
            allowance_.Fill(TickCount());
        pacing_ = true;
        if (!message.param(0).isEmpty())
            ownNick_ = message.param(0).toStdString();
    } else if (negotiating_) {
        capabilityTimer_.start();
    }
    if (message.command == "NICK" && ownNick_ && message.source.nick == ownNick_->c_str() &&
        !message.param(0).isEmpty())
        ownNick_ = message.param(0).toStdString();
}

} // namespace orvex
