// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/text/Codec.h"

#include <QHash>
#include <array>

namespace orvex {

// A character set of one byte per character, turned into a 256-entry table
// once: conversions are then plain lookups, with no converter to open per
// received line.
class SingleByteCodec final : public Codec {
public:
    // Null when the named character set is not single-byte.
    static std::unique_ptr<SingleByteCodec> Build(const QByteArray& encodingName);

    // Bytes the character set leaves undefined become U+FFFD.
    QString Decode(QByteArrayView bytes) const override;
    // Characters the character set lacks become '?', so a line never fails
    // to convert as a whole.
    QByteArray Encode(QStringView text) const override;

private:
    std::array<char16_t, 256> toWide_{};
    QHash<char16_t, char> toByte_;
};

} // namespace orvex
