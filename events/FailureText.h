// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

struct ConnectionFailure;

// The "System" line that says why an attempt failed or a connection was
// lost: the server's address, what the libraries said, and for a
// certificate that is not trusted its problems and its SHA-256 fingerprint.
QString FailureText(const QString& server, const ConnectionFailure& failure);

} // namespace orvex
