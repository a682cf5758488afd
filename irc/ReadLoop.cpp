/*
 * Receives blocks until the socket returns zero or less, then disconnects. Each block updates the
 * activity tick and both byte counts before the framer splits it and passes its lines to
 * ParseLine, on the same thread.
 */
#include "irc/IrcConnection.h"
#include "irc/TrafficCounters.h"
#include "platform/net/Tick.h"

#include <array>

namespace orvex {

int IrcConnection::ReadLoop() {
    if (!connected)
        return 1;
    framer.Reset();
    std::array<char, 1024> buffer;
    for (;;) {
        const long count = socket.Receive(buffer.data(), buffer.size() - 1);
        if (count <= 0)
            break;
        lastActivityTick = TickCount();
        totalReceived += static_cast<std::uint32_t>(count);
        sessionReceived += static_cast<std::uint32_t>(count);
        SplitLines(buffer.data(), static_cast<std::size_t>(count));
    }
    Disconnect();
    return 1;
}

void IrcConnection::SplitLines(char* text, std::size_t length) {
    framer.Feed(text, length, [this](char* line) { ParseLine(line); });
}

} // namespace orvex
