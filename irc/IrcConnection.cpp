#include "irc/IrcConnection.h"

#include "irc/TrafficCounters.h"
#include "platform/net/Tick.h"

namespace orvex {

void IrcConnection::InitConnection(EventSink* window, std::uint32_t messageNumber,
                                   std::uint32_t pageNumber) {
    eventWindow = window;
    eventMessage = messageNumber;
    codePage = pageNumber;
}

int IrcConnection::Connect(const std::string& host, std::uint32_t port, std::string_view nick,
                           std::string_view user, std::string_view realName,
                           std::string_view password) {
    if (connected)
        return 1;
    if (!socket.Open())
        return 1;
    if (!socket.Connect(host, static_cast<std::uint16_t>(port & 0xFFFF))) {
        socket.Close();
        return 1;
    }
    connected = true;
    {
        std::lock_guard lock(nickMutex);
        ownNick = std::string(WireSafe(nick));
    }
    // A failed PASS or NICK write has already dropped the connection, so the
    // USER line fails too and its result speaks for all three.
    if (!WireSafe(password).empty())
        WriteLine("PASS %s", {password});
    WriteLine("NICK %s", {nick});
    if (WriteLine("USER %s * 0 :%s", {user, realName}) == -1) {
        Disconnect();
        return 1;
    }
    IrcEvent event;
    event.type = IrcEventType::Connected;
    SendEvent(event);
    return 0;
}

void IrcConnection::Disconnect() {
    connected = false;
    socket.Close();
}

int IrcConnection::SendAll(const char* buffer, int length) {
    int written = 0;
    while (written < length) {
        const long count =
            socket.Send(buffer + written, static_cast<std::size_t>(length - written));
        if (count <= 0) {
            Disconnect();
            return -1;
        }
        lastActivityTick = TickCount();
        totalSent += static_cast<std::uint32_t>(count);
        sessionSent += static_cast<std::uint32_t>(count);
        written += static_cast<int>(count);
    }
    return written;
}

int IrcConnection::WriteLine(std::string_view pattern,
                             std::initializer_list<std::string_view> arguments) {
    std::lock_guard lock(lineMutex);
    const std::size_t length = FormatLine(lineBuffer, sizeof lineBuffer, pattern, arguments);
    return SendAll(lineBuffer, static_cast<int>(length));
}

bool IrcConnection::SendEvent(IrcEvent& event) {
    return eventWindow != nullptr && eventWindow->Deliver(event);
}

std::optional<std::string> IrcConnection::OwnNick() const {
    std::lock_guard lock(nickMutex);
    return ownNick;
}

} // namespace orvex
