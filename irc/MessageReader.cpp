// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/MessageReader.h"

#include "irc/MessageParser.h"
#include "irc/ProtocolLog.h"

namespace orvex {

// Passes each line the framer completes to the parser and collects the messages; a line without a
// command adds none, and the log gets only the text MaskedForLog returns.
QList<IrcMessage> MessageReader::Read(QByteArray& chunk) {
    QList<IrcMessage> messages;
    framer_.Feed(chunk.data(), static_cast<std::size_t>(chunk.size()), [&](char* line) {
        if (ircRawLog().isDebugEnabled())
            qCDebug(ircRawLog).noquote() << "<<" << MaskedForLog(line);
        if (std::optional<IrcMessage> message = ParseMessage(line))
            messages.append(std::move(*message));
    });
    return messages;
}

} // namespace orvex
