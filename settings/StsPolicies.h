// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

#include <cstdint>
#include <optional>

namespace orvex {

// The strict transport policies servers gave over TLS: for each host, the
// TLS port every later connection to it takes and until when (seconds
// since the epoch, UTC). Stored as lines "host port expiry"; a policy past
// its expiry is gone.
class StsPolicies {
public:
    // Lines that do not read as a host, a port and a time are left out.
    static StsPolicies FromText(const QString& text);
    QString ToText() const;

    // The policy of a host, renewed each time the server states it; a
    // duration of 0 withdraws it, as the server asked.
    void Keep(const QString& host, std::uint16_t port, std::int64_t durationSeconds,
              std::int64_t now);
    // The TLS port of the host's policy while it holds.
    std::optional<std::uint16_t> PortFor(const QString& host, std::int64_t now) const;
    void DropExpired(std::int64_t now);

private:
    struct Policy {
        std::uint16_t port = 0;
        std::int64_t expiry = 0;
    };
    // Host names are compared without case, as DNS does.
    QMap<QString, Policy> policies_;
};

} // namespace orvex
