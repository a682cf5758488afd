// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/IrcMessage.h"
#include "irc/LineFramer.h"

#include <QByteArray>
#include <QList>

namespace orvex {

// The receiving path without the socket: chunks of the byte stream in,
// the messages of the lines they complete out, in order. Framing and its
// limits are the framer's, meaning is the parser's.
class MessageReader {
public:
    // A new connection starts clean.
    void Reset() { framer_.Reset(); }
    // The chunk is changed in place.
    QList<IrcMessage> Read(QByteArray& chunk);

private:
    LineFramer framer_;
};

} // namespace orvex
