// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StsPolicies.h"

#include <QStringList>

#include <algorithm>

namespace orvex {
namespace {

// Keeps one TLS port and expiry for each host and converts them to and from text. The clock is the
// caller's: Keep turns a duration into an absolute expiry, which PortFor and DropExpired compare
// with the time they are given. Hosts are lower-cased on the way into the map, so a lookup has to
// lower-case too. FromText is given no time and also loads expired policies, which PortFor then
// ignores.
bool IsHostName(const QString& host) {
    return !host.isEmpty() &&
           std::none_of(host.begin(), host.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

StsPolicies StsPolicies::FromText(const QString& text) {
    StsPolicies policies;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() != 3 || !IsHostName(fields[0]))
            continue;
        bool isPort = false;
        bool isTime = false;
        const uint port = fields[1].toUInt(&isPort);
        const qint64 expiry = fields[2].toLongLong(&isTime);
        // The range is checked before the cast to 16 bits, which would turn 65537 into port 1. Of
        // two lines for one host the later wins.
        if (isPort && isTime && port > 0 && port <= 0xffff)
            policies.policies_.insert(fields[0].toLower(),
                                      {static_cast<std::uint16_t>(port), expiry});
    }
    return policies;
}

QString StsPolicies::ToText() const {
    QStringList lines;
    for (auto it = policies_.cbegin(); it != policies_.cend(); ++it)
        lines.append(it.key() + u' ' + QString::number(it->port) + u' ' +
                     QString::number(it->expiry));
    return lines.join(u'\n');
}

void StsPolicies::Keep(const QString& host, std::uint16_t port, std::int64_t durationSeconds,
                       std::int64_t now) {
    if (!IsHostName(host) || port == 0)
        return;
    // With now at 1000 and a duration of 300 the expiry is 1300: PortFor still answers at 1299,
    // but not at 1300.
    if (durationSeconds <= 0)
        policies_.remove(host.toLower());
    else
        policies_.insert(host.toLower(), {port, now + durationSeconds});
}

std::optional<std::uint16_t> StsPolicies::PortFor(const QString& host, std::int64_t now) const {
    const auto policy = policies_.constFind(host.toLower());
    if (policy == policies_.cend() || policy->expiry <= now)
        return std::nullopt;
    return policy->port;
}

void StsPolicies::DropExpired(std::int64_t now) {
    policies_.removeIf([now](const auto& entry) { return entry.value().expiry <= now; });
}

} // namespace orvex
