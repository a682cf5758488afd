// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/SingleByteCodec.h"

#include <QStringDecoder>

namespace orvex {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kSubstitute = 0x1A; // what the converter yields for an unmapped byte

QByteArray AllBytes() {
    QByteArray bytes(256, '\0');
    for (int b = 0; b < 256; ++b)
        bytes[b] = static_cast<char>(b);
    return bytes;
}

} // namespace

std::unique_ptr<SingleByteCodec> SingleByteCodec::Build(const QByteArray& encodingName) {
    // A multi-byte set joins a lead byte with the one after it, so decoding all
    // bytes in one run gives fewer than 256 characters, or other ones than the
    // bytes decoded one at a time.
    const QString whole = QStringDecoder(encodingName.constData()).decode(AllBytes());
    if (whole.size() != 256)
        return nullptr;
    auto codec = std::unique_ptr<SingleByteCodec>(new SingleByteCodec);
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QString one =
            QStringDecoder(encodingName.constData()).decode(QByteArrayView(&byte, 1));
        if (one.size() != 1 || one[0] != whole[b])
            return nullptr;
        char16_t wide = one[0].unicode();
        if (wide == kSubstitute && b != 0x1A)
            wide = kReplacement;
        codec->toWide_[b] = wide;
        if (wide != kReplacement && !codec->toByte_.contains(wide))
            codec->toByte_.insert(wide, byte);
    }
    return codec;
}

QString SingleByteCodec::Decode(QByteArrayView bytes) const {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(toWide_[static_cast<unsigned char>(byte)]);
    return text;
}

QByteArray SingleByteCodec::Encode(QStringView text) const {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the 16-bit plane is one '?' for its two halves.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append(toByte_.value(c.unicode(), '?'));
    }
    return bytes;
}

} // namespace orvex
