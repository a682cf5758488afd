// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/ServerTime.h"

namespace orvex {

std::optional<QDateTime> ServerTimeOf(const IrcMessage& message) {
    const QByteArray stamp = message.tag("time");
    if (stamp.isEmpty())
        return std::nullopt;
    QDateTime sent = QDateTime::fromString(QString::fromLatin1(stamp), Qt::ISODateWithMs);
    // A stamp without "Z" or an offset parses as local time; it is refused because this machine's
    // zone says nothing about the server's.
    if (!sent.isValid() || sent.timeSpec() == Qt::LocalTime)
        return std::nullopt;
    return sent;
}

} // namespace orvex
