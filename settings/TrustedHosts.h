// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

#include <cstdint>
#include <utility>

namespace orvex {

// Lower-case hex of a SHA-256, or empty for anything else, so that a value
// edited by hand either matches in the form the connection compares or
// trusts nothing.
QString NormalizedFingerprint(const QString& text);

// The certificates the user trusted, although they failed the checks, for
// servers that are in no slot (named by a link or on the command line): one
// per host and port, since another port of the same host may be another
// server. Kept as text, a line per server: "<host> <port> <fingerprint>".
class TrustedHosts {
public:
    // Lines that do not read as a host, a port and a fingerprint are left
    // out: they trust nothing.
    static TrustedHosts FromText(const QString& text);
    QString ToText() const;

    // The fingerprint trusted for the server; empty: none.
    QString Find(const QString& host, std::uint16_t port) const;
    // In place of any trusted before for the server; false, changing
    // nothing, for a host with blanks or a fingerprint that is not one.
    bool Trust(const QString& host, std::uint16_t port, const QString& fingerprint);

private:
    // Host names are compared without case, as DNS does.
    using Server = std::pair<QString, std::uint16_t>;
    static Server ServerOf(const QString& host, std::uint16_t port);

    QMap<Server, QString> fingerprints_;
};

} // namespace orvex
