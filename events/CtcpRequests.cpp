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

struct CtcpRequest {
    QByteArray word; // upper case
    QByteArray argument;
};

CtcpRequest ParseRequest(const QByteArray& text) {
    QByteArray body = text.mid(1);
    if (body.endsWith(kCtcpDelimiter))
        body.chop(1);
    const qsizetype space = body.indexOf(' ');
    if (space < 0)
        return {body.toUpper(), {}};
    return {body.left(space).toUpper(), body.mid(space + 1)};
}

// The answer's text after its word; none for a request we do not answer.
// A PING's argument goes back byte for byte.
std::optional<QByteArray> AnswerTo(ClientContext& context, const CtcpRequest& request) {
    if (request.word == "VERSION")
        return ConvertToWire(context, VersionAnswerText());
    if (request.word == "PING")
        return request.argument;
    if (request.word == "TIME")
        return QLocale::c()
            .toString(QDateTime::currentDateTime(), QStringLiteral("ddd MMM dd HH:mm:ss yyyy"))
            .toLatin1();
    if (request.word == "CLIENTINFO")
        return QByteArray(kAnswered);
    return std::nullopt;
}

} // namespace

bool IsCtcpRequest(const QByteArray& text) {
    return text.size() > 1 && text.front() == kCtcpDelimiter && ParseRequest(text).word != "ACTION";
}

void HandleCtcpRequest(ClientContext& context, const ReceivedMessage& message) {
    const CtcpRequest request = ParseRequest(message.message().param(1));
    if (request.word.isEmpty())
        return;
    const QString sender = message.Sender();
    ShowInStatusTab(context, FormatInfoLine(TextWith(
                                 TextId::AskedFor, {sender, QString::fromLatin1(request.word)})));
    // A source that is no nick ("#a,#b", a server's name) would turn the
    // answer into a notice to channels or to nobody.
    const QByteArray& nick = message.message().source.nick;
    const std::optional<QByteArray> answer = AnswerTo(context, request);
    if (!answer || !IsNickOnServer(context, nick) ||
        !context.Session().CtcpAnswers().Allow(sender))
        return;
    const QByteArray text = answer->isEmpty() ? request.word : request.word + ' ' + *answer;
    // To the sender's name as the server sent it, byte for byte.
    context.Connection().SendNotice(Bytes(nick), Bytes(kCtcpDelimiter + text + kCtcpDelimiter));
}

QString VersionAnswerText() {
    return TextWith(TextId::VersionReply,
                    {QString::fromLatin1(ProgramVersion), QSysInfo::prettyProductName()});
}

} // namespace orvex
