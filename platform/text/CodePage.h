#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace orvex {

// Conversions between wire bytes and wide text by platform code page number:
// 0 is the locale's codeset, 65001 UTF-8, 866/125x CP866/windows-125x,
// 20866 KOI8-R, 21866 KOI8-U, 2859x ISO-8859-x; any other number is tried as
// windows-<n>, then CP<n>, and falls back to a defined conversion.
// Invalid bytes become U+FFFD; ordinary text never fails as a whole.
QString BytesToWide(const char* bytes, qsizetype length, std::uint32_t codePage);
inline QString BytesToWide(const QByteArray& bytes, std::uint32_t codePage) {
    return BytesToWide(bytes.constData(), bytes.size(), codePage);
}
QByteArray WideToBytes(const QString& text, std::uint32_t codePage);

} // namespace orvex
