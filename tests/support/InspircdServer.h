// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace orvex::test {

// A real InspIRCd on 127.0.0.1 and a free port, for the life of the object,
// with the modules of today's networks: CAP with cap-notify, server-time,
// message-tags, away-notify, account-notify, extended-join, chghost,
// multi-prefix and userhost-in-names, and a channel mode with a parameter
// beyond RFC 2811's (+j, a join limit "3:5"). Its config is written into a fresh
// directory under $ORVEX_TEST_TMP (or /tmp); the constructor returns once the
// port accepts connections, or with IsRunning() false and the reason in
// Log(). Host name look-up is off, but InspIRCd still completes each
// registration on its once-a-second check, so tests should share a server.
class InspircdServer {
public:
    static constexpr const char* kServerName = "irc.inspircd.test";
    static constexpr const char* kNetwork = "OrvexTest";

    InspircdServer();
    ~InspircdServer();
    InspircdServer(const InspircdServer&) = delete;
    InspircdServer& operator=(const InspircdServer&) = delete;

    bool IsRunning() const { return pid_ > 0; }
    std::uint16_t port() const { return port_; }
    // What InspIRCd wrote to stdout and stderr so far.
    std::string Log() const;
    void Stop();

private:
    bool StartOnce();
    void WriteConfig() const;

    std::string directory_;
    std::uint16_t port_ = 0;
    pid_t pid_ = -1;
};

} // namespace orvex::test
