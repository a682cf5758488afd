// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LineSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace orvex::test {
namespace {

// A numeric IPv4 or IPv6 address and a port; nothing for anything else.
std::optional<sockaddr_storage> NumericAddress(const std::string& host, std::uint16_t port,
                                               socklen_t& length) {
    // Zeroed first, so the fields not set below, such as the IPv6 scope and flow label, are 0.
    sockaddr_storage address{};
    // inet_pton returns 1 only for a well-formed numeric address, so a host name fails both
    // attempts and no look-up is ever made.
    if (auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
        ::inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        // The length is that of the family's own structure, not of sockaddr_storage; bind and
        // connect are given it along with the address.
        length = sizeof(sockaddr_in);
        return address;
    }
    if (auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
        ::inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        length = sizeof(sockaddr_in6);
        return address;
    }
    return std::nullopt;
}

// Binds a new socket to a free port of `host`; returns the descriptor.
int BindFreePort(const std::string& host, std::uint16_t& port) {
    socklen_t length = 0;
    // Port 0 asks the kernel to choose a free port, which getsockname then writes back into the
    // same storage.
    std::optional<sockaddr_storage> address = NumericAddress(host, 0, length);
    if (!address)
        return -1;
    auto* generic = reinterpret_cast<sockaddr*>(&*address);
    const int descriptor = ::socket(address->ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The tests run in order and stop at the first failure. A socket that was opened but not bound
    // is closed here, so -1 never leaves a descriptor behind, and port keeps its old value.
    if (descriptor == -1 || ::bind(descriptor, generic, length) != 0 ||
        ::getsockname(descriptor, generic, &length) != 0) {
        if (descriptor != -1)
            ::close(descriptor);
        return -1;
    }
    port =
        ntohs(address->ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(generic)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(generic)->sin_port);
    return descriptor;
}

// Time left for poll, never negative, since poll takes a negative timeout as "wait for ever". With
// 250 ms to go it gives 250; 5 ms past the deadline it gives 0, which makes poll check once and
// return.
int RemainingMs(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

} // namespace

LineSocket::~LineSocket() {
    Close();
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs to
// this object. Text already received but not yet read moves along.
LineSocket::LineSocket(LineSocket&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), buffered_(std::move(other.buffered_)),
      closed_(other.closed_) {}

LineSocket& LineSocket::operator=(LineSocket&& other) noexcept {
    // Without this check a self-move would close the socket it is meant to keep.
    if (this != &other) {
        Close();
        descriptor_ = std::exchange(other.descriptor_, -1);
        buffered_ = std::move(other.buffered_);
        closed_ = other.closed_;
    }
    return *this;
}

std::optional<LineSocket> LineSocket::ConnectLoopback(std::uint16_t port) {
    return Connect("127.0.0.1", port);
}

std::optional<LineSocket> LineSocket::Connect(const std::string& host, std::uint16_t port) {
    socklen_t length = 0;
    const std::optional<sockaddr_storage> address = NumericAddress(host, port, length);
    if (!address)
        return std::nullopt;
    const int descriptor = ::socket(address->ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor == -1)
        return std::nullopt;
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&*address), length) != 0) {
        ::close(descriptor);
        return std::nullopt;
    }
    // From here the returned object owns the descriptor and closes it.
    return LineSocket(descriptor);
}

bool LineSocket::SendRaw(std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would kill the test program.
        const ssize_t sent = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool LineSocket::SendSome(std::string_view& bytes, std::chrono::milliseconds timeout) {
    // The deadline is fixed once, so several rounds of poll and send share one timeout.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!bytes.empty()) {
        pollfd waiting{descriptor_, POLLOUT, 0};
        const int ready = ::poll(&waiting, 1, RemainingMs(deadline));
        // Time ran out with the peer still connected: true, with the unsent rest left in bytes.
        // The caller has to look at bytes to see whether all of it went out.
        if (ready == 0)
            return true;
        const ssize_t sent = ready < 0 ? -1
                                       : ::send(descriptor_, bytes.data(), bytes.size(),
                                                MSG_NOSIGNAL | MSG_DONTWAIT);
        // The socket had no room after all, so it goes back to poll until the deadline.
        if (sent < 0 && errno == EAGAIN)
            continue;
        if (sent <= 0)
            return false;
        // If 6 of 10 bytes were taken, the view now covers the last 4.
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool LineSocket::Fill(std::chrono::steady_clock::time_point deadline) {
    if (closed_ || descriptor_ == -1)
        return false;
    pollfd waiting{descriptor_, POLLIN, 0};
    // A timeout leaves closed_ false; that is how WaitForClose and PeerClosed tell a silent peer
    // from one that has gone.
    if (::poll(&waiting, 1, RemainingMs(deadline)) <= 0)
        return false;
    char chunk[4096];
    const ssize_t received = ::recv(descriptor_, chunk, sizeof chunk, 0);
    // 0 is an orderly close by the peer and a negative result an error such as a reset; both count
    // as closed, and later calls return at once.
    if (received <= 0) {
        closed_ = true;
        return false;
    }
    buffered_.append(chunk, static_cast<std::size_t>(received));
    return true;
}

std::optional<std::string> LineSocket::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The buffer is searched before the socket is read, so lines already received are returned
        // even after the deadline or a close. From "PING a\r\nPI" it returns "PING a" and keeps
        // "PI" for the next call.
        const std::size_t lineFeed = buffered_.find('\n');
        if (lineFeed != std::string::npos) {
            std::string line = buffered_.substr(0, lineFeed);
            buffered_.erase(0, lineFeed + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return line;
        }
        // An unfinished line stays in the buffer and can be completed by a later call.
        if (!Fill(deadline))
            return std::nullopt;
    }
}

std::optional<std::string> LineSocket::WaitForLine(std::string_view contains,
                                                   std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Each read gets only what is left of the whole timeout. Lines passed over are consumed and
    // cannot be read again.
    while (std::optional<std::string> line =
               ReadLine(std::chrono::milliseconds(RemainingMs(deadline)))) {
        if (line->find(contains) != std::string::npos)
            return line;
    }
    return std::nullopt;
}

bool LineSocket::WaitForClose(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Whatever the peer still sends is thrown away, so no lines are left to read from before the
    // close.
    while (Fill(deadline))
        buffered_.clear();
    return closed_;
}

void LineSocket::Close() {
    if (descriptor_ != -1)
        ::close(descriptor_);
    // Marks the socket as closed, so a second Close or the destructor does nothing. Buffered lines
    // can still be read.
    descriptor_ = -1;
}

LoopbackListener::LoopbackListener() {
    descriptor_ = BindFreePort("127.0.0.1", port_);
    // The kernel completes connections into this queue by itself, so a client can connect before
    // the test calls Accept.
    if (descriptor_ != -1)
        ::listen(descriptor_, 8);
}

LoopbackListener::~LoopbackListener() {
    if (descriptor_ != -1)
        ::close(descriptor_);
}

std::optional<LineSocket> LoopbackListener::Accept(std::chrono::milliseconds timeout) {
    pollfd waiting{descriptor_, POLLIN, 0};
    if (descriptor_ == -1 || ::poll(&waiting, 1, static_cast<int>(timeout.count())) <= 0)
        return std::nullopt;
    // The flag has to be asked for here, as an accepted socket does not inherit it from the
    // listener. It keeps the connection out of programs the tests launch.
    const int accepted = ::accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
    if (accepted == -1)
        return std::nullopt;
    // A stand-in server sends each line when the test says so; without this
    // a line sent right after another waits for the client's delayed ACK.
    const int on = 1;
    ::setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return LineSocket(accepted);
}

RefusingPort::RefusingPort(const std::string& host) {
    // port_ stays 0 if the address is not numeric or cannot be bound.
    descriptor_ = BindFreePort(host, port_);
}

RefusingPort::~RefusingPort() {
    if (descriptor_ != -1)
        ::close(descriptor_);
}

} // namespace orvex::test
