// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TrustedHosts.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Maps a host and port to the one certificate fingerprint trusted there, and reads and writes that
// map as text. Entries go in through Trust, from a stored line as from a caller, so the map holds
// only normalized fingerprints and host names without blanks; the three fields of a line in ToText
// depend on that. ServerOf builds the key for storing and finding alike.
constexpr qsizetype kFingerprintDigits = 64; // SHA-256 in hex

bool IsHostName(const QString& host) {
    return !host.isEmpty() &&
           std::none_of(host.begin(), host.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

QString NormalizedFingerprint(const QString& text) {
    const QString digits = text.toLower();
    const bool isHex = std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
    // An empty text passes the hex test, having no wrong digit, and is turned away by its length.
    // A hash written with colons fails the hex test.
    return isHex && digits.size() == kFingerprintDigits ? digits : QString();
}

TrustedHosts TrustedHosts::FromText(const QString& text) {
    TrustedHosts hosts;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        bool isPort = false;
        // Unless there are exactly three fields, isPort stays false and the fields are not indexed
        // below.
        const uint port = fields.size() == 3 ? fields[1].toUInt(&isPort) : 0;
        if (isPort && port > 0 && port <= 0xffff)
            hosts.Trust(fields[0], static_cast<std::uint16_t>(port), fields[2]);
    }
    return hosts;
}

QString TrustedHosts::ToText() const {
    QStringList lines;
    for (auto it = fingerprints_.cbegin(); it != fingerprints_.cend(); ++it)
        lines.append(it.key().first + u' ' + QString::number(it.key().second) + u' ' + it.value());
    return lines.join(u'\n');
}

QString TrustedHosts::Find(const QString& host, std::uint16_t port) const {
    // An unknown server gives a default-constructed, empty string.
    return fingerprints_.value(ServerOf(host, port));
}

bool TrustedHosts::Trust(const QString& host, std::uint16_t port, const QString& fingerprint) {
    const QString trusted = NormalizedFingerprint(fingerprint);
    if (trusted.isEmpty() || !IsHostName(host))
        return false;
    fingerprints_.insert(ServerOf(host, port), trusted);
    return true;
}

TrustedHosts::Server TrustedHosts::ServerOf(const QString& host, std::uint16_t port) {
    return {host.toLower(), port};
}

} // namespace orvex
