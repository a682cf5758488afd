// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/Codec.h"

#include "platform/text/SingleByteCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace orvex {
namespace {

class Utf8Codec final : public Codec {
public:
    QString Decode(QByteArrayView bytes) const override { return QString::fromUtf8(bytes); }
    QByteArray Encode(QStringView text) const override { return text.toUtf8(); }
};

// Multi-byte character sets other than UTF-8 (a stored code page such as 932,
// or a locale in EUC-JP). Qt's converters carry state, so each call gets its
// own; this path is rare enough not to need a table.
class StatefulCodec final : public Codec {
public:
    explicit StatefulCodec(QByteArray name) : name_(std::move(name)) {}
    QString Decode(QByteArrayView bytes) const override {
        QStringDecoder decoder(name_.constData());
        return decoder.decode(bytes);
    }
    QByteArray Encode(QStringView text) const override {
        QStringEncoder encoder(name_.constData());
        return encoder.encode(text);
    }

private:
    QByteArray name_;
};

} // namespace

std::unique_ptr<Codec> MakeCodec(const QByteArray& encodingName) {
    if (encodingName.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return std::make_unique<Utf8Codec>();
    if (!QStringDecoder(encodingName.constData()).isValid() ||
        !QStringEncoder(encodingName.constData()).isValid())
        return nullptr;
    if (auto table = SingleByteCodec::Build(encodingName))
        return table;
    return std::make_unique<StatefulCodec>(encodingName);
}

} // namespace orvex
