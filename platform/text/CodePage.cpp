#include "platform/text/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace orvex {
namespace {

QByteArray EncodingName(std::uint32_t codePage) {
    switch (codePage) {
    case 0:
        return QByteArray(); // locale
    case 65001:
        return "UTF-8";
    case 20866:
        return "KOI8-R";
    case 21866:
        return "KOI8-U";
    default:
        break;
    }
    if (codePage >= 28591 && codePage <= 28599)
        return "ISO-8859-" + QByteArray::number(codePage - 28590);
    if (codePage >= 1250 && codePage <= 1258)
        return "windows-" + QByteArray::number(codePage);
    return "CP" + QByteArray::number(codePage);
}

} // namespace

QString BytesToWide(const char* bytes, qsizetype length, std::uint32_t codePage) {
    const QByteArray name = EncodingName(codePage);
    QStringDecoder decoder = name.isEmpty() ? QStringDecoder(QStringDecoder::System)
                                            : QStringDecoder(name.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Latin1);
    return decoder.decode(QByteArrayView(bytes, length));
}

QByteArray WideToBytes(const QString& text, std::uint32_t codePage) {
    const QByteArray name = EncodingName(codePage);
    QStringEncoder encoder = name.isEmpty() ? QStringEncoder(QStringEncoder::System)
                                            : QStringEncoder(name.constData());
    if (!encoder.isValid())
        encoder = QStringEncoder(QStringEncoder::Latin1);
    return encoder.encode(text);
}

} // namespace orvex
