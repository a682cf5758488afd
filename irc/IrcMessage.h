// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QMap>
#include <QMetaType>

namespace orvex {

// Who sent a message: a nick with its user and host, or a server name in
// `nick` alone. Every part is empty when the line had no source.
struct IrcSource {
    QByteArray nick;
    QByteArray user;
    QByteArray host;
    bool operator==(const IrcSource&) const = default;
};

// One received line as a value. The bytes are exactly as the server sent
// them; turning them into text with a code page is the caller's business.
struct IrcMessage {
    QMap<QByteArray, QByteArray> tags; // IRCv3 message tags, values unescaped
    IrcSource source;
    QByteArray command; // upper-cased, so "ping" and "PING" are one command
    QByteArrayList params;
    // The last parameter came after a ":" (it may hold blanks or be empty).
    // Only the display of a few replies, which shows them as the server
    // wrote them, needs to know.
    bool trailing = false;

    // The parameter at index i, or empty when there is none.
    QByteArray param(qsizetype i) const { return params.value(i); }
    QByteArray tag(const QByteArray& key) const { return tags.value(key); }
    bool operator==(const IrcMessage&) const = default;
};

} // namespace orvex

Q_DECLARE_METATYPE(orvex::IrcMessage)
