// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ReceivedMessage.h"

#include "platform/text/CodePage.h"

#include <QStringDecoder>

namespace orvex {

// Bytes that are valid UTF-8 are almost never meant as anything else, so in
// a channel where some write UTF-8 and others a single-byte code page each
// line reads right; the slot's code page takes only what UTF-8 cannot be.
QString ReceivedText(const QByteArray& bytes, std::uint32_t codePage) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString wide = utf8(bytes);
    return utf8.hasError() ? BytesToWide(bytes, codePage) : wide;
}

QString Decode::operator()(const QByteArray& bytes) const {
    QString wide = ReceivedText(bytes, codePage);
    return wide.size() < ConversionLimit ? wide : QString();
}

QString ReceivedMessage::Text(const QByteArray& bytes) const {
    return Decode{codePage_}(bytes);
}

} // namespace orvex
