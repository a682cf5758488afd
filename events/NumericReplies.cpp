// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/NumericReplies.h"

#include "conversation/ChatLineFormat.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "irc/InboundMessage.h"
#include "resources/TextId.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace orvex::handle {
namespace {

// A reply shown without a trailing parameter, and no longer than this,
// carries no line.
constexpr qsizetype kShortestReply = 3;

void ShowInfo(ClientContext& context, const QString& text) {
    ShowInStatusTab(context, FormatInfoLine(text));
}

// The fields from `first` up to the trailing one, joined by blanks as the
// server wrote them. When a trailing field follows, the blank before its
// colon stays at the end: the lines below show these fields verbatim.
QString MiddleFrom(const inbound::Numeric& reply, qsizetype first, const Decode& decode) {
    const qsizetype end = reply.fields.size() - (reply.trailing ? 1 : 0);
    QStringList words;
    for (qsizetype i = first; i < end; ++i)
        words.append(decode(reply.fields[i]));
    QString middle = words.join(u' ');
    if (reply.trailing)
        middle += u' ';
    return middle;
}

QString Trailing(const inbound::Numeric& reply, const Decode& decode) {
    return reply.trailing ? decode(reply.fields.last()) : QString();
}

// The trailing text, or one blank when there is none.
QString TrailingOrBlank(const inbound::Numeric& reply, const Decode& decode) {
    return reply.trailing ? decode(reply.fields.last()) : u" "_s;
}

// The reply as the server wrote it after the command.
QString WordForWord(const inbound::Numeric& reply, const Decode& decode) {
    // A reply of one trailing parameter has it in the target's place.
    const bool onlyTrailing = reply.trailing && reply.fields.isEmpty();
    QStringList words;
    if (!onlyTrailing)
        words.append(decode(reply.target));
    for (qsizetype i = 0; i < reply.fields.size() - (reply.trailing ? 1 : 0); ++i)
        words.append(decode(reply.fields[i]));
    QString text = words.join(u' ');
    if (reply.trailing)
        text += u" :"_s + decode(onlyTrailing ? reply.target : reply.fields.last());
    return text;
}

} // namespace

void MotdSeparator(ClientContext& context, const inbound::Numeric&, const Decode&) {
    ShowInStatusTab(context, FormatSysLine(u"--------"_s));
}

void MotdLine(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    if (reply.trailing) {
        ShowInStatusTab(context, FormatSysLine(reply.fields.isEmpty() ? decode(reply.target)
                                                                      : Trailing(reply, decode)));
        return;
    }
    const QString text = WordForWord(reply, decode);
    if (text.size() >= kShortestReply)
        ShowInStatusTab(context, FormatSysLine(text));
}

void ListStart(ClientContext& context, const inbound::Numeric&, const Decode&) {
    ShowInfo(context, TextWith(TextId::ListingChannels, {}));
}

// "me #chan 5 :topic" reads "#chan 5 (topic)".
void ListItem(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    const QString entry = MiddleFrom(reply, 0, decode);
    const QString topic = Trailing(reply, decode);
    ShowInfo(context, topic.isEmpty() ? entry : entry + u'(' + topic + u')');
}

void ListEnd(ClientContext& context, const inbound::Numeric&, const Decode&) {
    ShowInfo(context, TextWith(TextId::EndOfChannelList, {}));
}

// "me nick user host * :Full Name": the host part keeps the "*" field.
void WhoisUser(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    const QString nick = decode(reply.fields[0]);
    const QString user = decode(reply.fields[1]);
    if (IsOwnNick(context, nick))
        context.Session().Facts().ownUserHost = user + u'@' + decode(reply.fields[2]);
    ShowInfo(context, TextWith(TextId::WhoisUser, {nick, user, MiddleFrom(reply, 2, decode),
                                                   TrailingOrBlank(reply, decode)}));
}

// "me nick server :description".
void WhoisServer(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    ShowInfo(context, TextWith(TextId::WhoisServer, {decode(reply.fields[0]),
                                                     MiddleFrom(reply, 1, decode),
                                                     TrailingOrBlank(reply, decode)}));
}

void WhoisOperator(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    ShowInfo(context, WordForWord(reply, decode));
}

// "me nick 12 1700000000 :seconds idle, signon time": the idle seconds raw,
// the sign-on as a date.
void WhoisIdle(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    const bool hasSignOn = reply.trailing && reply.fields.size() > 3;
    const QString signOn = hasSignOn ? MomentText(decode(reply.fields[2])) : u" "_s;
    ShowInfo(context, TextWith(TextId::WhoisIdle,
                               {decode(reply.fields[0]), decode(reply.fields[1]), signOn}));
}

// "me nick :@#chan +#other".
void WhoisChannels(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    ShowInfo(context,
             TextWith(TextId::WhoisChannels, {decode(reply.fields[0]), Trailing(reply, decode)}));
}

// "me nick :is connecting from *@host 127.0.0.1".
void WhoisHost(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    ShowInfo(context,
             TextWith(TextId::WhoisHost, {decode(reply.fields[0]), TrailingOrBlank(reply, decode)}));
}

} // namespace orvex::handle
