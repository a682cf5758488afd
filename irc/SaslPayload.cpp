// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/SaslPayload.h"

namespace orvex {
QByteArrayList SaslPlainMessages(const QByteArray& account, const QByteArray& password) {
    // The separators are added as single characters because a zero inside a string literal would
    // end the text there.
    return SaslMessages(account + '\0' + account + '\0' + password);
}

QByteArrayList SaslMessages(const QByteArray& message) {
    const QByteArray encoded = message.toBase64();
    QByteArrayList pieces;
    for (qsizetype at = 0; at < encoded.size(); at += kSaslPieceBytes)
        pieces.append(encoded.mid(at, kSaslPieceBytes));
    // A 300-byte message encodes to exactly 400 and gets the "+"; an empty one skips the loop and
    // yields only "+".
    if (encoded.size() % kSaslPieceBytes == 0)
        pieces.append("+");
    return pieces;
}

} // namespace orvex
