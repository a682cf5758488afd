// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace orvex {

// One server slot of the settings. The slot is shown by its address; there
// is no separate display name.
struct ServerEntry {
    QString address;
    QString password; // empty: none
    std::uint16_t port = 6667;
    std::uint32_t codePage = 0;
    bool tls = false;
    // The SHA-256 of the one certificate the user trusts for this slot
    // although it failed the checks: 64 lower-case hex digits, empty: none.
    QString trustedFingerprint;
    // The login to an account on the network (SASL): the account name and its
    // password, or a client certificate file (PEM with its key) presented
    // over TLS. Empty: no login.
    QString account = {};
    QString accountPassword = {};
    QString clientCertificate = {};

    friend bool operator==(const ServerEntry&, const ServerEntry&) = default;
};

} // namespace orvex
