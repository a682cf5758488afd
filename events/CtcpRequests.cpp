// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/CtcpRequests.h"

#include "conversation/ChatLineFormat.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "resources/TextId.h"
#include "resources/Version.h"

#include <QDateTime>
#include <QLocale>
#include <QSysInfo>

#include <optional>

namespace orvex {
namespace {

constexpr char kCtcpDelimiter = '\x01';
constexpr const char* kAnswered = "ACTION CLIENTINFO PING TIME VERSION";

// The answer's text after its word; none for a request we do not answer.
// A PING's argument goes back byte for byte.
std::optional<QByteArray> AnswerTo(ClientContext& context, const inbound::Ctcp& request) {
    if (request.command == "VERSION")
        return ConvertToWire(context, VersionAnswerText());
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

void HandleCtcpRequest(ClientContext& context, const inbound::Privmsg& message,
                       const Decode& decode) {
    const inbound::Ctcp& request = *message.ctcp;
    if (request.command.isEmpty())
        return;
    const QString sender = decode(message.sender);
    ShowInStatusTab(context, FormatInfoLine(TextWith(
                                 TextId::AskedFor, {sender, QString::fromLatin1(request.command)})));
    // A source that is no nick ("#a,#b", a server's name) would turn the
    // answer into a notice to channels or to nobody.
    const QByteArray& nick = message.sender;
    const std::optional<QByteArray> answer = AnswerTo(context, request);
    if (!answer || !IsNickOnServer(context, nick) ||
        !context.Session().CtcpAnswers().Allow(sender))
        return;
    const QByteArray text = answer->isEmpty() ? request.command : request.command + ' ' + *answer;
    // To the sender's name as the server sent it, byte for byte.
    context.Connection().SendNotice(Bytes(nick), Bytes(kCtcpDelimiter + text + kCtcpDelimiter));
}

QString VersionAnswerText() {
    return TextWith(TextId::VersionReply,
                    {QString::fromLatin1(ProgramVersion), QSysInfo::prettyProductName()});
}

} // namespace orvex
