// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/NameRules.h"

#include <algorithm>

namespace orvex {
namespace {

// A control character anywhere, or one of the bytes given.
bool HasForbidden(QByteArrayView name, QByteArrayView forbidden) {
    return std::any_of(name.begin(), name.end(), [forbidden](char byte) {
        // Without the cast, bytes from 0x80 up, as in UTF-8 names, would be negative where char is
        // signed and count as control characters.
        return static_cast<unsigned char>(byte) < 0x20 || byte == '\x7f' ||
               forbidden.contains(byte);
    });
}

} // namespace

bool IsValidNick(QByteArrayView nick, qsizetype maxLength) {
    if (nick.isEmpty() || nick.size() > maxLength)
        return false;
    const char first = nick.front();
    // These are barred in first place only: "a-1" passes, "-a" and "1a" do not.
    if (QByteArrayView("#&:-").contains(first) || (first >= '0' && first <= '9'))
        return false;
    return !HasForbidden(nick, " ,*?!@.");
}

bool IsChannelName(QByteArrayView name, QByteArrayView channelTypes) {
    // The size test must come first, as front() needs a non-empty name.
    return name.size() >= 2 && name.size() <= kLongestChannel &&
           channelTypes.contains(name.front()) &&
           !HasForbidden(name, " ,:");
}

} // namespace orvex
