// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedPeer.h"

namespace orvex::test {

// Logs a scripted user in on a loopback IRC server and then reads its lines on the test's behalf.
// Register() sends PASS first, because servers expect it before NICK and USER, then waits for the
// welcome through WaitFor(), so a server that PINGs during registration gets its answer there too.
bool ScriptedPeer::Register(std::uint16_t port, std::string nick, std::string_view password) {
    std::optional<LineSocket> socket = LineSocket::ConnectLoopback(port);
    if (!socket)
        return false;
    socket_ = std::move(*socket);
    nick_ = std::move(nick);
    if (!password.empty())
        Send("PASS " + std::string(password));
    Send("NICK " + nick_);
    Send("USER " + nick_ + " 0 * :Scripted peer");
    return WaitFor(" 001 ").has_value();
}

std::optional<std::string> ScriptedPeer::WaitFor(std::string_view contains,
                                                 std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        std::optional<std::string> line = socket_.ReadLine(left.count() > 0 ? left : 0ms);
        if (!line)
            return std::nullopt;
        // The token goes back unchanged: "PING :abc" yields "PONG :abc". A PING is never returned,
        // even when it contains the wanted text.
        if (line->starts_with("PING "))
            Send("PONG " + line->substr(5));
        else if (line->find(contains) != std::string::npos)
            return line;
    }
}

} // namespace orvex::test
