// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/ProtocolLog.h"

#include "irc/MessageParser.h"

namespace orvex {

Q_LOGGING_CATEGORY(ircLog, "orvex.irc", QtWarningMsg)
Q_LOGGING_CATEGORY(ircRawLog, "orvex.irc.raw", QtWarningMsg)

namespace {

constexpr QByteArrayView kMask = "****";

// How many leading parameters of a command may be shown; the rest is secret.
qsizetype ShownParameters(const QByteArray& command) {
    if (command == "PASS" || command == "AUTHENTICATE")
        return 0;
    if (command == "OPER")
        return 1;
    // No limit, as opposed to 0, which hides every parameter.
    return -1;
}

} // namespace

QByteArray MaskedForLog(QByteArrayView line) {
    const std::optional<IrcMessage> message = ParseMessage(line);
    if (!message)
        return line.toByteArray();
    const qsizetype shown = ShownParameters(message->command);
    // With no parameter past the limit the line is returned exactly as it came.
    if (shown < 0 || message->params.size() <= shown)
        return line.toByteArray();
    // Rebuilt from the parsed parts, so a prefix or tags are left out: "OPER bob secret" becomes
    // "OPER bob ****".
    QByteArray masked = message->command;
    for (qsizetype i = 0; i < message->params.size(); ++i)
        masked += ' ' + (i < shown ? message->params[i] : kMask.toByteArray());
    return masked;
}

} // namespace orvex
