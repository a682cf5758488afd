// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace orvex {

// An AUTHENTICATE parameter carries at most this much base64; a longer
// message goes in pieces, a shorter last piece (or "+") ends it.
inline constexpr qsizetype kSaslPieceBytes = 400;

// The AUTHENTICATE parameters that carry a PLAIN login: the account as both
// who logs in and whose rights are used, then the password, in base64, cut
// into pieces of 400 bytes; a "+" follows a last piece of exactly 400 so the
// server knows it was the last.
QByteArrayList SaslPlainMessages(const QByteArray& account, const QByteArray& password);
// Any mechanism's message so: base64, in pieces of 400, "+" after a last
// piece of 400 or for an empty message.
QByteArrayList SaslMessages(const QByteArray& message);

} // namespace orvex
