// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace orvex::test {

// A real ZNC bouncer on 127.0.0.1 and a free port, for the life of the
// object, with one user (kUser, password kPassword) whose one network
// (kNetwork) is the IRC server on 127.0.0.1:ircPort, under the nick kNick,
// in the channel kChannel (whose JOIN shows that the network is up).
// Its data folder, config included, is a fresh directory under
// $ORVEX_TEST_TMP (or /tmp); the constructor returns once it accepts
// connections, or with IsRunning() false and the reason in Log(). Clients
// log in with the server password LoginPassword().
class ZncServer {
public:
    static constexpr const char* kUser = "orvex";
    static constexpr const char* kPassword = "bouncer-secret";
    static constexpr const char* kNetwork = "test";
    static constexpr const char* kNick = "me";
    static constexpr const char* kChannel = "#bounce";

    explicit ZncServer(std::uint16_t ircPort);
    ~ZncServer();
    ZncServer(const ZncServer&) = delete;
    ZncServer& operator=(const ZncServer&) = delete;

    bool IsRunning() const { return pid_ > 0; }
    std::uint16_t port() const { return port_; }
    static std::string LoginPassword();
    std::string Log() const;

private:
    void WriteConfig(std::uint16_t ircPort) const;

    std::string directory_;
    std::uint16_t port_ = 0;
    pid_t pid_ = -1;
};

} // namespace orvex::test
