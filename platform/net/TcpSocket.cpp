/*
 * Lets one thread close a blocking TCP connection while others are inside system calls on it.
 * Connect, Send and Receive borrow the descriptor through Acquire, block without holding the
 * mutex, and give it back through Release. Close marks the socket as closing and shuts it down;
 * the descriptor is then closed by Close itself when nothing is in flight, otherwise by the last
 * Release. Open must come first, and can succeed again only after that final close.
 */
#include "platform/net/TcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvex {
namespace {

bool ResolveIPv4(const std::string& host, std::uint16_t port, sockaddr_in& address) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &results) != 0 || results == nullptr)
        return false;
    // AF_INET in the hints makes the result a sockaddr_in, so the fixed-size copy fits.
    std::memcpy(&address, results->ai_addr, sizeof address);
    freeaddrinfo(results);
    // The lookup was given no service, so the port is filled in here, in network byte order.
    address.sin_port = htons(port);
    return true;
}

} // namespace

TcpSocket::~TcpSocket() {
    Close();
}

bool TcpSocket::Open() {
    std::lock_guard lock(mutex_);
    // A closing socket keeps its number until the last call returns, so Open also fails during
    // that time.
    if (descriptor_ != -1)
        return false;
    descriptor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    closing_ = false;
    return descriptor_ != -1;
}

bool TcpSocket::Connect(const std::string& host, std::uint16_t port) {
    sockaddr_in address{};
    if (!ResolveIPv4(host, port, address))
        return false;
    // Borrowed only after the lookup, so a slow resolver does not keep a closing descriptor open.
    const int descriptor = Acquire();
    if (descriptor == -1)
        return false;
    int result;
    do {
        result = ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result == -1 && errno == EINTR);
    Release();
    return result == 0;
}

long TcpSocket::Send(const char* data, std::size_t length) {
    const int descriptor = Acquire();
    if (descriptor == -1)
        return -1;
    ssize_t result;
    do {
        result = ::send(descriptor, data, length, MSG_NOSIGNAL);
    } while (result == -1 && errno == EINTR);
    Release();
    return static_cast<long>(result);
}

long TcpSocket::Receive(char* buffer, std::size_t capacity) {
    const int descriptor = Acquire();
    if (descriptor == -1)
        return -1;
    ssize_t result;
    do {
        result = ::recv(descriptor, buffer, capacity, 0);
    } while (result == -1 && errno == EINTR);
    Release();
    return static_cast<long>(result);
}

void TcpSocket::Close() {
    std::lock_guard lock(mutex_);
    if (descriptor_ == -1 || closing_)
        return;
    closing_ = true;
    // close() alone does not wake a recv blocked on another thread; shutdown does.
    ::shutdown(descriptor_, SHUT_RDWR);
    if (callsInFlight_ == 0)
        CloseDescriptorLocked();
}

int TcpSocket::Handle() const {
    std::lock_guard lock(mutex_);
    return closing_ ? -1 : descriptor_;
}

int TcpSocket::Acquire() {
    std::lock_guard lock(mutex_);
    // Turning new calls away while closing is what lets the count fall to zero.
    if (descriptor_ == -1 || closing_)
        return -1;
    ++callsInFlight_;
    return descriptor_;
}

void TcpSocket::Release() {
    std::lock_guard lock(mutex_);
    --callsInFlight_;
    if (closing_ && callsInFlight_ == 0)
        CloseDescriptorLocked();
}

// Call with mutex_ held and no call in flight. Resetting both fields makes the object ready for
// another Open.
void TcpSocket::CloseDescriptorLocked() {
    ::close(descriptor_);
    descriptor_ = -1;
    closing_ = false;
}

} // namespace orvex
