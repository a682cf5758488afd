// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace orvex {

// The ports an address without one means: irc:// and ircs://.
inline constexpr std::uint16_t kPlainIrcPort = 6667;
inline constexpr std::uint16_t kTlsIrcPort = 6697;

// The proxy a connection goes through. Kind::None: straight to the server. A
// SOCKS5 proxy and an HTTP one (CONNECT) are given the host name to resolve.
struct ConnectionProxy {
    enum class Kind { None, Socks5, HttpConnect };
    Kind kind = Kind::None;
    QString host;
    std::uint16_t port = 1080;
    QString user; // empty: no login
    QString password;

    friend bool operator==(const ConnectionProxy&, const ConnectionProxy&) = default;
};

// What one connection attempt needs of the user's settings, copied in one go
// so that a Preferences change half-way through cannot mix two servers.
struct ConnectionParameters {
    QString server;
    std::uint32_t port = 6667; // only the low 16 bits are used
    QString nick;
    QStringList alternativeNicks; // tried in order when the nick is taken
    QString user;
    QString fullName;
    QString password; // empty: no PASS line
    std::uint32_t codePage = 0;
    bool tls = false;
    // The SHA-256 of the one certificate the user chose to trust for this
    // server, lower-case hex without separators; empty: none.
    QByteArray trustedFingerprint;
    // The account login (SASL PLAIN) and the client certificate file, PEM
    // with its key (SASL EXTERNAL, over TLS only); empty: none.
    QString account;
    QString accountPassword;
    QString clientCertificate;
    ConnectionProxy proxy;
    // The host has a strict transport policy: the attempt goes over TLS
    // (to the policy's port), and a certificate that fails the checks is
    // refused with no offer to trust it.
    bool strictTransport = false;
};

// The connection side's only view of the settings. The settings subsystem
// implements it; tests give their own.
class NetworkSettings {
public:
    virtual ~NetworkSettings() = default;

    // Called at the start of every attempt, which keeps the copy: a change
    // made later holds from the next attempt on.
    virtual ConnectionParameters CurrentConnectionParameters() const = 0;

    // Persists the traffic totals ("send" and "recv") after each connection.
    // Returns false when the store could not be written.
    virtual bool SaveTrafficTotals(std::uint32_t totalSent, std::uint32_t totalReceived) = 0;
};

} // namespace orvex
