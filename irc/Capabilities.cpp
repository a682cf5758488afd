// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/Capabilities.h"

namespace orvex {

// Splits capability lists and offer values into names, values and numbers, dropping items it
// cannot use instead of failing the whole list.
QMap<QByteArray, QByteArray> ParseCapabilityList(QByteArrayView list) {
    QMap<QByteArray, QByteArray> capabilities;
    for (const QByteArray& item : list.toByteArray().split(' ')) {
        if (item.isEmpty())
            continue;
        const QByteArray entry = item.startsWith('-') ? item.sliced(1) : item;
        // The first "=" splits, so "a=b=c" gives "a" the value "b=c". "=x" has no name and is
        // dropped; a repeated name keeps its later value.
        const qsizetype equals = entry.indexOf('=');
        if (equals < 0)
            capabilities.insert(entry, {});
        else if (equals > 0)
            capabilities.insert(entry.first(equals), entry.sliced(equals + 1));
    }
    return capabilities;
}

QByteArrayList RemovedCapabilities(QByteArrayView list) {
    QByteArrayList removed;
    for (const QByteArray& item : list.toByteArray().split(' ')) {
        // The size test leaves out a lone "-", which names nothing.
        if (item.size() > 1 && item.startsWith('-'))
            removed.append(item.sliced(1));
    }
    return removed;
}

bool OffersMechanism(const QMap<QByteArray, QByteArray>& offered, QByteArrayView mechanism) {
    const auto sasl = offered.find("sasl");
    if (sasl == offered.end())
        return false;
    // Whole names are compared, case included: "PLAIN" is not found in "PLAIN-X" or "plain".
    return sasl->isEmpty() || sasl->split(',').contains(mechanism.toByteArray());
}

StsOffer ParseStsOffer(QByteArrayView value) {
    StsOffer offer;
    for (const QByteArray& item : value.toByteArray().split(',')) {
        const qsizetype equals = item.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = item.first(equals);
        bool isNumber = false;
        const qlonglong number = item.sliced(equals + 1).toLongLong(&isNumber);
        // Negative or non-numeric values are skipped before the key is looked at. "port=0" and
        // "port=70000" then leave the port unset, while "duration=0" is kept as a real zero,
        // distinct from no duration.
        if (!isNumber || number < 0)
            continue;
        if (key == "port" && number > 0 && number <= 0xffff)
            offer.port = static_cast<std::uint16_t>(number);
        else if (key == "duration")
            offer.duration = number;
    }
    return offer;
}

} // namespace orvex
