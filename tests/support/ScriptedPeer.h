// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/LineSocket.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvex::test {

// Another user on the test server, driven by the test: registers a nick,
// sends lines and waits for the lines it expects. Server PINGs are answered
// while it waits.
class ScriptedPeer {
public:
    // Connects to 127.0.0.1:port and registers; true once the welcome (001)
    // has arrived.
    bool Register(std::uint16_t port, std::string nick, std::string_view password = {});
    bool Send(std::string_view line) { return socket_.SendLine(line); }
    // The first line that contains the text, skipping others; nothing after
    // the deadline or when the server closed the connection.
    std::optional<std::string> WaitFor(std::string_view contains,
                                       std::chrono::milliseconds timeout = kEventLimit);
    const std::string& nick() const { return nick_; }
    void Close() { socket_.Close(); }

private:
    LineSocket socket_;
    std::string nick_;
};

} // namespace orvex::test
