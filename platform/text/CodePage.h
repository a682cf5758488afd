// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string_view>

namespace orvex {

// Conversions between wire bytes and wide text by platform code page number:
// 0 is the locale's codeset, 65001 UTF-8, 866/125x CP866/windows-125x,
// 20866 KOI8-R, 21866 KOI8-U, 2859x ISO-8859-x; any other number is tried as
// windows-<n>, then CP<n>. A number no converter knows converts as UTF-8, and
// so does a locale whose codeset is plain ASCII (UTF-8 is its superset).
// Invalid bytes become U+FFFD, characters a single-byte set lacks become '?';
// ordinary text never fails as a whole. Safe to call from any thread.
QString BytesToWide(const char* bytes, qsizetype length, std::uint32_t codePage);
inline QString BytesToWide(const QByteArray& bytes, std::uint32_t codePage) {
    return BytesToWide(bytes.constData(), bytes.size(), codePage);
}
inline QString BytesToWide(std::string_view bytes, std::uint32_t codePage) {
    return BytesToWide(bytes.data(), static_cast<qsizetype>(bytes.size()), codePage);
}
// A zero-terminated text.
inline QString BytesToWide(const char* text, std::uint32_t codePage) {
    return BytesToWide(std::string_view(text), codePage);
}
QByteArray WideToBytes(const QString& text, std::uint32_t codePage);

} // namespace orvex
