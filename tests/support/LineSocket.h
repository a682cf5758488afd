// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvex::test {

using namespace std::chrono_literals;

// How long a test waits for an event before it calls it lost. Far beyond what
// any loaded machine needs: it is only ever spent in full when a test fails.
inline constexpr std::chrono::milliseconds kEventLimit = 30s;

// A connected TCP socket read line by line with deadlines (poll-based), for
// the test side of a conversation: a scripted IRC user, or a stand-in server
// that records what a client writes. Lines are returned without CR LF.
class LineSocket {
public:
    explicit LineSocket(int descriptor = -1) : descriptor_(descriptor) {}
    ~LineSocket();
    LineSocket(LineSocket&& other) noexcept;
    LineSocket& operator=(LineSocket&& other) noexcept;

    // Connects to 127.0.0.1:port.
    static std::optional<LineSocket> ConnectLoopback(std::uint16_t port);
    // Connects to a numeric IPv4 or IPv6 address ("::1") and port.
    static std::optional<LineSocket> Connect(const std::string& host, std::uint16_t port);

    bool IsOpen() const { return descriptor_ != -1; }
    // Sends the bytes as they are / the line with CR LF appended.
    bool SendRaw(std::string_view bytes);
    bool SendLine(std::string_view line) { return SendRaw(std::string(line) + "\r\n"); }
    // Sends what the peer takes within the time and cuts it from the front of
    // bytes; false once the peer is gone. It never waits longer, so a caller
    // can stop sending to a peer that stopped reading.
    bool SendSome(std::string_view& bytes, std::chrono::milliseconds timeout);
    // The next line, or nothing when the deadline passes or the peer closes.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = kEventLimit);
    // Skips lines until one contains the text; nothing after the deadline.
    std::optional<std::string> WaitForLine(std::string_view contains,
                                           std::chrono::milliseconds timeout = kEventLimit);
    // True when the peer closes the connection within the time.
    bool WaitForClose(std::chrono::milliseconds timeout = kEventLimit);
    // True once a read found the connection closed by the peer.
    bool PeerClosed() const { return closed_; }
    void Close();

private:
    // Reads what is available within the time; false on close or timeout.
    bool Fill(std::chrono::steady_clock::time_point deadline);

    int descriptor_ = -1;
    std::string buffered_;
    bool closed_ = false;
};

// A listening socket on 127.0.0.1 with a free port, standing in for a server.
class LoopbackListener {
public:
    LoopbackListener();
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    std::uint16_t port() const { return port_; }
    std::optional<LineSocket> Accept(std::chrono::milliseconds timeout = kEventLimit);

private:
    int descriptor_ = -1;
    std::uint16_t port_ = 0;
};

// A port on 127.0.0.1 (or the numeric address given) that refuses
// connections for as long as this object lives (bound, never listening), so
// no other process can take it meanwhile.
class RefusingPort {
public:
    explicit RefusingPort(const std::string& host = "127.0.0.1");
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::uint16_t port() const { return port_; }

private:
    int descriptor_ = -1;
    std::uint16_t port_ = 0;
};

} // namespace orvex::test
