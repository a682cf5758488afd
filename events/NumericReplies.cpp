// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/NumericReplies.h"

#include "conversation/ChatLineFormat.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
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

// The parameters from `first` up to the trailing one, joined by blanks as
// the server wrote them. When a trailing parameter follows, the blank before
// its colon stays at the end: the lines below show these fields verbatim.
QString MiddleFrom(const ReceivedMessage& message, qsizetype first) {
    const qsizetype end = message.ParamCount() - (message.HasTrailing() ? 1 : 0);
    QStringList words;
    for (qsizetype i = first; i < end; ++i)
        words.append(message.Param(i));
    QString middle = words.join(u' ');
    if (message.HasTrailing())
        middle += u' ';
    return middle;
}

// The reply as the server wrote it after the command.
QString WordForWord(const ReceivedMessage& message) {
    QString text = MiddleFrom(message, 0);
    if (message.HasTrailing())
        text += u':' + message.Trailing();
    return text;
}

// The trailing text, or one blank when there is none.
QString TrailingOrBlank(const ReceivedMessage& message) {
    return message.HasTrailing() ? message.Trailing() : u" "_s;
}

} // namespace

void MotdSeparator(ClientContext& context, const ReceivedMessage&) {
    ShowInStatusTab(context, FormatSysLine(u"--------"_s));
}

void MotdLine(ClientContext& context, const ReceivedMessage& message) {
    if (message.HasTrailing()) {
        ShowInStatusTab(context, FormatSysLine(message.Trailing()));
        return;
    }
    const QString text = WordForWord(message);
    if (text.size() >= kShortestReply)
        ShowInStatusTab(context, FormatSysLine(text));
}

void ListStart(ClientContext& context, const ReceivedMessage&) {
    ShowInfo(context, TextWith(TextId::ListingChannels, {}));
}

// "me #chan 5 :topic" reads "#chan 5 (topic)".
void ListItem(ClientContext& context, const ReceivedMessage& message) {
    if (message.ParamCount() < 2)
        return;
    const QString entry = MiddleFrom(message, 1);
    const QString topic = message.Trailing();
    ShowInfo(context, topic.isEmpty() ? entry : entry + u'(' + topic + u')');
}

void ListEnd(ClientContext& context, const ReceivedMessage&) {
    ShowInfo(context, TextWith(TextId::EndOfChannelList, {}));
}

// "me nick user host * :Full Name": the host part keeps the "*" field.
void WhoisUser(ClientContext& context, const ReceivedMessage& message) {
    if (message.ParamCount() < 4)
        return;
    if (IsOwnNick(context, message.Param(1)))
        context.Session().Facts().ownUserHost = message.Param(2) + u'@' + message.Param(3);
    ShowInfo(context,
             TextWith(TextId::WhoisUser, {message.Param(1), message.Param(2),
                                          MiddleFrom(message, 3), TrailingOrBlank(message)}));
}

// "me nick server :description".
void WhoisServer(ClientContext& context, const ReceivedMessage& message) {
    if (message.ParamCount() < 3)
        return;
    ShowInfo(context, TextWith(TextId::WhoisServer, {message.Param(1), MiddleFrom(message, 2),
                                                     TrailingOrBlank(message)}));
}

void WhoisOperator(ClientContext& context, const ReceivedMessage& message) {
    ShowInfo(context, WordForWord(message));
}

// "me nick 12 1700000000 :seconds idle, signon time": the idle seconds raw,
// the sign-on as a date.
void WhoisIdle(ClientContext& context, const ReceivedMessage& message) {
    if (message.ParamCount() < 3)
        return;
    const bool hasSignOn = message.HasTrailing() && message.ParamCount() > 4;
    const QString signOn = hasSignOn ? MomentText(message.Param(3)) : u" "_s;
    ShowInfo(context, TextWith(TextId::WhoisIdle, {message.Param(1), message.Param(2), signOn}));
}

// "me nick :@#chan +#other".
void WhoisChannels(ClientContext& context, const ReceivedMessage& message) {
    if (!message.HasTrailing() || message.ParamCount() < 3)
        return;
    ShowInfo(context, TextWith(TextId::WhoisChannels, {message.Param(1), message.Trailing()}));
}

// "me nick :is connecting from *@host 127.0.0.1".
void WhoisHost(ClientContext& context, const ReceivedMessage& message) {
    if (message.ParamCount() < 2)
        return;
    ShowInfo(context, TextWith(TextId::WhoisHost, {message.Param(1), TrailingOrBlank(message)}));
}

} // namespace orvex::handle
