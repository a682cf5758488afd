// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/CtcpRequests.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabList.h"
#include "events/WireText.h"
#include "resources/TextFormat.h"
#include "resources/TextId.h"
#include "resources/Version.h"

#include <QDateTime>
#include <QLocale>
#include <QSysInfo>

#include <optional>

namespace orvex {
namespace {

constexpr const char* kAnswered = "ACTION CLIENTINFO PING TIME VERSION";

// The answer's text after its word; none for a request we do not answer.
// A PING's argument goes back byte for byte.
std::optional<QByteArray> AnswerTo(const HandlerFacts& facts, const inbound::Ctcp& request) {
    if (request.command == "VERSION")
        return ConvertToWire(facts.decode.codePage, VersionAnswerText());
    if (request.command == "PING")
        return request.argument;
    if (request.command == "TIME")
        return QLocale::c()
            .toString(QDateTime::currentDateTime(), QStringLiteral("ddd MMM dd HH:mm:ss yyyy"))
            .toLatin1();
    if (request.command == "CLIENTINFO")
        return QByteArray(kAnswered);
    return std::nullopt;
}

} // namespace

Effects CtcpRequest(const inbound::Privmsg& message, const HandlerFacts& facts) {
    const inbound::Ctcp& request = *message.ctcp;
    if (request.command.isEmpty())
        return {};
    const QString sender = facts.decode(message.sender);
    Effects effects{
        ShowLine{StatusTabName.toString(),
                 FormatInfoLine(
                     TextWith(TextId::AskedFor, {sender, QString::fromLatin1(request.command)}))}};
    // A source that is no nick ("#a,#b", a server's name) would turn the
    // answer into a notice to channels or to nobody.
    const std::optional<QByteArray> answer = AnswerTo(facts, request);
    if (!answer || !facts.IsNickOnServer(message.sender))
        return effects;
    // To the sender's name as the server sent it, byte for byte.
    effects.push_back(
        AnswerCtcp{sender, message.sender,
                   answer->isEmpty() ? request.command : request.command + ' ' + *answer});
    return effects;
}

// Read by people of any language, so never translated.
QString VersionAnswerText() {
    return FillPlaceholders(SourceText(TextId::VersionReply),
                            {QString::fromLatin1(ProgramVersion), QSysInfo::prettyProductName()});
}

} // namespace orvex
