#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

namespace orvex {

// A blocking IPv4 TCP socket that one thread may close while another is
// blocked in Receive, Send or Connect on it. Close shuts the connection down
// at once, which wakes the blocked call; the descriptor itself is closed only
// after the last call in flight has returned, so a number that the kernel
// hands out again is never written to or closed by this object.
class TcpSocket {
public:
    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Creates the socket. False when one is already open or creation fails.
    bool Open();
    // Resolves host to its first IPv4 address and connects. False on any
    // failure; the socket stays open (the caller decides to close it).
    bool Connect(const std::string& host, std::uint16_t port);
    // Bytes written, or -1 after a failure. Never raises SIGPIPE.
    long Send(const char* data, std::size_t length);
    // Bytes read, 0 when the peer closed, -1 after a failure or a Close.
    long Receive(char* buffer, std::size_t capacity);
    // Safe from any thread, any number of times.
    void Close();

    // The descriptor, or -1 when there is none (also while closing).
    int Handle() const;

private:
    // Returns the descriptor for one call and counts it in flight, or -1.
    int Acquire();
    void Release();
    void CloseDescriptorLocked();

    mutable std::mutex mutex_;
    int descriptor_ = -1;
    int callsInFlight_ = 0;
    bool closing_ = false;
};

} // namespace orvex
