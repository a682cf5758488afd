// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/TestCertificates.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace orvex::test {

struct NgircdOptions {
    std::string password;         // not empty: clients must send it with PASS
    bool requireAuthPing = false; // the server PINGs during registration and waits for PONG
    std::string motdPhrase = "Orvex test server";
    // The one numeric address it listens on, such as "::1".
    std::string listenAddress = "127.0.0.1";
    // Both set: TLS is also served, on tlsPort(), with this certificate (PEM,
    // the chain after it if any) and its private key (PEM).
    std::string tlsCertificateFile;
    std::string tlsKeyFile;
};

// The options of a server that also serves TLS with these files.
inline NgircdOptions ServingTls(const CertificateFiles& files) {
    NgircdOptions options;
    options.tlsCertificateFile = files.certificate;
    options.tlsKeyFile = files.key;
    return options;
}

// A real ngircd on a loopback address and a free port, for the life of the
// object. Its config is written into a fresh directory under $ORVEX_TEST_TMP
// (or /tmp), with copies of the TLS files that the server can read after it
// drops to nobody; the constructor returns once every port accepts
// connections, or with IsRunning() false and the reason in Log(). Penalty
// time, ident, DNS and PAM are off, so registration and command bursts are
// immediate.
class NgircdServer {
public:
    static constexpr const char* kServerName = "irc.orvex.test";

    explicit NgircdServer(NgircdOptions options = {});
    ~NgircdServer();
    NgircdServer(const NgircdServer&) = delete;
    NgircdServer& operator=(const NgircdServer&) = delete;

    bool IsRunning() const { return pid_ > 0; }
    std::uint16_t port() const { return port_; }
    // The TLS port; 0 when the options asked for no TLS.
    std::uint16_t tlsPort() const { return tlsPort_; }
    // What ngircd wrote to stdout and stderr so far.
    std::string Log() const;
    void Stop();

private:
    bool StartOnce(const NgircdOptions& options);
    bool CopyTlsFiles(const NgircdOptions& options) const;
    void WriteConfig(const NgircdOptions& options) const;

    std::string directory_;
    std::uint16_t port_ = 0;
    std::uint16_t tlsPort_ = 0;
    pid_t pid_ = -1;
};

} // namespace orvex::test
