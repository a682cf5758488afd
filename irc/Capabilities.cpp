// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/Capabilities.h"

namespace orvex {

// Turns the blank-separated lists of CAP lines into names and values, and tells whether an offer
// covers a SASL mechanism.
QMap<QByteArray, QByteArray> ParseCapabilityList(QByteArrayView list) {
    QMap<QByteArray, QByteArray> capabilities;
    for (const QByteArray& item : list.toByteArray().split(' ')) {
        if (item.isEmpty())
            continue;
        const QByteArray entry = item.startsWith('-') ? item.sliced(1) : item;
        // Splits at the first "=", so "a=b=c" gives a the value "b=c"; an entry such as "=x" has
        // no name and is dropped.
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
        if (item.size() > 1 && item.startsWith('-'))
            removed.append(item.sliced(1));
    }
    return removed;
}

bool OffersMechanism(const QMap<QByteArray, QByteArray>& offered, QByteArrayView mechanism) {
    const auto sasl = offered.find("sasl");
    if (sasl == offered.end())
        return false;
    // Whole items are compared, case-sensitively: "PLAIN" is found in "PLAIN,EXTERNAL" but not in
    // "PLAINTEXT".
    return sasl->isEmpty() || sasl->split(',').contains(mechanism.toByteArray());
}

} // namespace orvex
