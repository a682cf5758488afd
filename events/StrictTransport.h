// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>

namespace orvex {

class ClientContext;
struct ConnectionFailure;

namespace handle {

// A server's strict transport policy in its capability offer ("sts"). Over
// TLS it is kept for the host, for as long as it says, and saved; in clear
// text it names the TLS port, and the connection goes there at once: true
// then, and nothing more is to be done on this one.
bool StrictTransportOffered(ClientContext& context, const QMap<QByteArray, QByteArray>& offered);

// A certificate refused on a connection under a policy: said, and no offer
// to trust it follows. False when no policy holds for the attempt.
bool RefusedUnderPolicy(ClientContext& context, const ConnectionFailure& failure);

} // namespace handle
} // namespace orvex
