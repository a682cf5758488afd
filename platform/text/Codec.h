// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <memory>

namespace orvex {

// One character set, converting whole lines both ways. A codec is built once
// per character set and shared by every thread, so it keeps no state between
// calls.
class Codec {
public:
    virtual ~Codec() = default;
    virtual QString Decode(QByteArrayView bytes) const = 0;
    virtual QByteArray Encode(QStringView text) const = 0;
};

// The codec for an encoding name as Qt knows it ("UTF-8", "windows-1251",
// "KOI8-R", ...), or null when Qt does not know the name.
std::unique_ptr<Codec> MakeCodec(const QByteArray& encodingName);

} // namespace orvex
