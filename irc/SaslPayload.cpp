// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/SaslPayload.h"

namespace orvex {
namespace {

constexpr qsizetype kPieceBytes = 400;

} // namespace

QByteArrayList SaslPlainMessages(const QByteArray& account, const QByteArray& password) {
    const QByteArray encoded = (account + '\0' + account + '\0' + password).toBase64();
    QByteArrayList pieces;
    for (qsizetype at = 0; at < encoded.size(); at += kPieceBytes)
        pieces.append(encoded.mid(at, kPieceBytes));
    // 300 raw bytes encode to exactly 400, giving one piece and "+"; 301 encode to 404, giving
    // pieces of 400 and 4 and no "+".
    if (encoded.size() % kPieceBytes == 0)
        pieces.append("+");
    return pieces;
}

} // namespace orvex
