// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace orvex::test {

// A real SOCKS5 proxy, Debian's Dante (danted), on 127.0.0.1 and a free port
// for the life of the object, without a login, passing connections to the
// loopback only. Its config and log are in a fresh directory under
// $ORVEX_TEST_TMP (or /tmp); the constructor returns once the port accepts
// connections, or with IsRunning() false and the reason in Log().
class DanteProxy {
public:
    DanteProxy();
    ~DanteProxy();
    DanteProxy(const DanteProxy&) = delete;
    DanteProxy& operator=(const DanteProxy&) = delete;

    bool IsRunning() const { return pid_ > 0; }
    std::uint16_t port() const { return port_; }
    // What danted wrote so far: its output and its log of connections.
    std::string Log() const;

private:
    bool StartOnce();
    void WriteConfig() const;
    void Stop();

    std::string directory_;
    std::uint16_t port_ = 0;
    pid_t pid_ = -1;
};

} // namespace orvex::test
