// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace orvex {

// Why one attempt or one connection ended without the user asking for it.
// It carries what the libraries said, not a sentence: the caller words it.
struct ConnectionFailure {
    enum class Stage {
        Lookup,    // the host name has no address
        Connect,   // no address took the connection (refused, unreachable, ...)
        TimedOut,  // the attempt took longer than its limit
        Tls,       // the TLS handshake failed for another reason than trust
        Untrusted, // the server's certificate is not trusted: nothing was sent
        Lost,      // an established connection ended (closed by the server, reset, ...)
        Silent,    // nothing received for too long; closed by the keep-alive
    };

    Stage stage = Stage::Connect;
    // True when the connection had been up: a lost connection rather than a
    // failed attempt.
    bool wasConnected = false;
    // Qt's error text; empty for TimedOut and Silent, which have no library text.
    QString errorText;
    // For Untrusted: Qt's text of every problem of the certificate, and its
    // SHA-256 fingerprint (lower-case hex, no separators), the value a user
    // who trusts it stores as ConnectionParameters::trustedFingerprint.
    QStringList certificateProblems;
    QByteArray fingerprint;
};

} // namespace orvex

Q_DECLARE_METATYPE(orvex::ConnectionFailure)
