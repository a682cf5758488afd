// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/NumericReplies.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabList.h"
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

Effects Info(const QString& text) {
    return {ShowLine{StatusTabName.toString(), FormatInfoLine(text)}};
}

Effects SysLine(const QString& text) {
    return {ShowLine{StatusTabName.toString(), FormatSysLine(text)}};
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

Effects MotdSeparator(const inbound::Numeric&, const HandlerFacts&) {
    return SysLine(u"--------"_s);
}

Effects MotdLine(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const Decode& decode = facts.decode;
    if (reply.trailing)
        return SysLine(reply.fields.isEmpty() ? decode(reply.target) : Trailing(reply, decode));
    const QString text = WordForWord(reply, decode);
    if (text.size() < kShortestReply)
        return {};
    return SysLine(text);
}

Effects ListStart(const inbound::Numeric&, const HandlerFacts&) {
    return Info(TextWith(TextId::ListingChannels, {}));
}

// "me #chan 5 :topic" reads "#chan 5 (topic)".
Effects ListItem(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const Decode& decode = facts.decode;
    const QString entry = MiddleFrom(reply, 0, decode);
    const QString topic = Trailing(reply, decode);
    return Info(topic.isEmpty() ? entry : entry + u'(' + topic + u')');
}

Effects ListEnd(const inbound::Numeric&, const HandlerFacts&) {
    return Info(TextWith(TextId::EndOfChannelList, {}));
}

// "me nick user host * :Full Name": the host part keeps the "*" field.
Effects WhoisUser(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const Decode& decode = facts.decode;
    const QString nick = decode(reply.fields[0]);
    const QString user = decode(reply.fields[1]);
    Effects effects = Info(TextWith(TextId::WhoisUser, {nick, user, MiddleFrom(reply, 2, decode),
                                                        TrailingOrBlank(reply, decode)}));
    if (facts.IsOwnNick(nick))
        effects.push_back(OwnUserHost{user + u'@' + decode(reply.fields[2])});
    return effects;
}

// "me nick server :description".
Effects WhoisServer(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const Decode& decode = facts.decode;
    return Info(TextWith(TextId::WhoisServer, {decode(reply.fields[0]),
                                                     MiddleFrom(reply, 1, decode),
                                                     TrailingOrBlank(reply, decode)}));
}

Effects WhoisOperator(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const Decode& decode = facts.decode;
    return Info(WordForWord(reply, decode));
}

// "me nick 12 1700000000 :seconds idle, signon time": the idle seconds raw,
// the sign-on as a date.
Effects WhoisIdle(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const Decode& decode = facts.decode;
    const bool hasSignOn = reply.trailing && reply.fields.size() > 3;
    const QString signOn = hasSignOn ? MomentText(decode(reply.fields[2])) : u" "_s;
    return Info(TextWith(TextId::WhoisIdle,
                               {decode(reply.fields[0]), decode(reply.fields[1]), signOn}));
}

// "me nick :@#chan +#other".
Effects WhoisChannels(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const Decode& decode = facts.decode;
    return Info(TextWith(TextId::WhoisChannels, {decode(reply.fields[0]), Trailing(reply, decode)}));
}

// "me nick :is connecting from *@host 127.0.0.1".
Effects WhoisHost(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const Decode& decode = facts.decode;
    return Info(TextWith(TextId::WhoisHost, {decode(reply.fields[0]), TrailingOrBlank(reply, decode)}));
}

} // namespace orvex::handle
