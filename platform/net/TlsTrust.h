// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>

namespace orvex {

// The authorities in the file that SSL_CERT_FILE names and in the folders
// that SSL_CERT_DIR names (colon-separated), as OpenSSL itself would add
// them; none when neither is set.
QList<QSslCertificate> AuthoritiesFromEnvironment();

// The system's trusted authorities, read once: reading them takes a moment.
const QList<QSslCertificate>& SystemAuthorities();

// The SHA-256 of the certificate's DER form as lower-case hex, no separators.
QByteArray Sha256Fingerprint(const QSslCertificate& certificate);

} // namespace orvex
