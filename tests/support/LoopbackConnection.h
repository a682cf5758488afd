// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/IrcConnection.h"
#include "tests/support/LineSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>
#include <optional>

namespace orvex::test {

// Serves the event loop until done() holds; false when the time ran out.
inline bool ServeUntil(const std::function<bool()>& done,
                       int ms = static_cast<int>(kEventLimit.count())) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

inline ConnectionParameters LoopbackParameters(std::uint16_t port, QString nick = "me") {
    ConnectionParameters parameters;
    parameters.server = "127.0.0.1";
    parameters.port = port;
    parameters.nick = std::move(nick);
    parameters.user = "user";
    parameters.fullName = "Real Name";
    parameters.codePage = 65001;
    return parameters;
}

// Opens the connection to a stand-in server and serves the event loop until
// it is up; the server's side of it, with the registration lines unread.
inline std::optional<LineSocket> OpenToListener(IrcConnection& connection,
                                                LoopbackListener& listener,
                                                const ConnectionParameters& parameters) {
    if (!connection.Open(parameters) || !ServeUntil([&] { return connection.IsConnected(); }))
        return std::nullopt;
    return listener.Accept();
}

} // namespace orvex::test
