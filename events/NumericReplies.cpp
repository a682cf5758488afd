#include "events/NumericReplies.h"

#include "conversation/ChatLineFormat.h"
#include "events/HandlerSupport.h"
#include "irc/IrcEvent.h"

using namespace Qt::Literals::StringLiterals;

namespace orvex::handle {
namespace {

constexpr int kListingChannelsText = 40100;
constexpr int kEndOfListText = 40101;
constexpr int kIdleText = 40122;
constexpr int kWhoisUserText = 40124;
constexpr int kJoinedToText = 40125;
constexpr int kWhoisHostText = 40127;
constexpr int kWhoisServerText = 40128;

// Replies of two characters or fewer carry no line.
constexpr qsizetype kShortestReply = 3;

// The text between two indices, both excluded.
QString Between(const QString& text, qsizetype before, qsizetype after) {
    return text.mid(before + 1, after - before - 1);
}

qsizetype BlankAfter(const QString& text, qsizetype from) {
    return text.indexOf(u' ', from + 1);
}

void ShowInfo(ClientContext& context, const QString& text) {
    ShowInStatusTab(context, FormatInfoLine(text));
}

} // namespace

void MotdSeparator(ClientContext& context, IrcEvent&) {
    ShowInStatusTab(context, FormatSysLine(u"--------"_s));
}

void MotdLine(ClientContext& context, IrcEvent& event) {
    if (event.text.size() < kShortestReply)
        return;
    const qsizetype colon = event.text.indexOf(u':');
    ShowInStatusTab(context, FormatSysLine(colon < 0 ? event.text : event.text.mid(colon + 1)));
}

void ListStart(ClientContext& context, IrcEvent&) {
    ShowInfo(context, TextWith(kListingChannelsText, {}));
}

// "me #chan 5 :topic" reads "#chan 5 (topic)".
void ListItem(ClientContext& context, IrcEvent& event) {
    const QString& text = event.text;
    if (text.size() < kShortestReply)
        return;
    const qsizetype start = text.indexOf(u' ') + 1;
    const qsizetype colon = text.indexOf(u':', start);
    if (colon < 0) {
        ShowInfo(context, text.mid(start));
        return;
    }
    const QString entry = text.mid(start, colon - start);
    const QString topic = text.mid(colon + 1);
    ShowInfo(context, topic.isEmpty() ? entry : entry + u'(' + topic + u')');
}

void ListEnd(ClientContext& context, IrcEvent&) {
    ShowInfo(context, TextWith(kEndOfListText, {}));
}

// "me nick user host * :Full Name": the host part keeps the "*" field.
void WhoisUser(ClientContext& context, IrcEvent& event) {
    const QString& text = event.text;
    const qsizetype first = text.indexOf(u' ');
    const qsizetype second = first < 0 ? -1 : BlankAfter(text, first);
    const qsizetype third = second < 0 ? -1 : BlankAfter(text, second);
    if (third < 0)
        return;
    const qsizetype colon = text.indexOf(u':', third + 1);
    const QString host = colon < 0 ? text.mid(third + 1) : Between(text, third, colon);
    const QString fullName = colon < 0 ? u" "_s : text.mid(colon + 1);
    ShowInfo(context, TextWith(kWhoisUserText, {Between(text, first, second),
                                                Between(text, second, third), host, fullName}));
}

// "me nick server :description".
void WhoisServer(ClientContext& context, IrcEvent& event) {
    const QString& text = event.text;
    const qsizetype first = text.indexOf(u' ');
    const qsizetype second = first < 0 ? -1 : BlankAfter(text, first);
    if (second < 0)
        return;
    const qsizetype colon = text.indexOf(u':', second + 1);
    const QString server = colon < 0 ? text.mid(second + 1) : Between(text, second, colon);
    const QString description = colon < 0 ? u" "_s : text.mid(colon + 1);
    ShowInfo(context,
             TextWith(kWhoisServerText, {Between(text, first, second), server, description}));
}

void WhoisOperator(ClientContext& context, IrcEvent& event) {
    ShowInfo(context, event.text);
}

// "me nick 12 1700000000 :seconds idle, signon time": both numbers raw.
void WhoisIdle(ClientContext& context, IrcEvent& event) {
    const QString& text = event.text;
    const qsizetype first = text.indexOf(u' ');
    const qsizetype second = first < 0 ? -1 : BlankAfter(text, first);
    if (second < 0)
        return;
    const qsizetype third = BlankAfter(text, second);
    QString idle = text.mid(second + 1);
    QString signOn = u" "_s;
    if (third >= 0) {
        idle = Between(text, second, third);
        if (const qsizetype colon = text.indexOf(u':', third + 1); colon >= 0)
            signOn = Between(text, third, colon);
    }
    ShowInfo(context, TextWith(kIdleText, {Between(text, first, second), idle, signOn}));
}

// "me nick :@#chan +#other".
void WhoisChannels(ClientContext& context, IrcEvent& event) {
    const QString& text = event.text;
    const qsizetype first = text.indexOf(u' ');
    const qsizetype second = first < 0 ? -1 : BlankAfter(text, first);
    const qsizetype colon = second < 0 ? -1 : text.indexOf(u':', second + 1);
    if (colon < 0)
        return;
    ShowInfo(context, TextWith(kJoinedToText, {Between(text, first, second), text.mid(colon + 1)}));
}

// "me nick :is connecting from *@host 127.0.0.1".
void WhoisHost(ClientContext& context, IrcEvent& event) {
    const QString& text = event.text;
    const qsizetype first = text.indexOf(u' ');
    if (first < 0)
        return;
    const qsizetype second = BlankAfter(text, first);
    const QString nick = second < 0 ? text.mid(first + 1) : Between(text, first, second);
    const qsizetype colon = text.indexOf(u':', first + 1);
    const QString wording = colon < 0 ? u" "_s : text.mid(colon + 1);
    ShowInfo(context, TextWith(kWhoisHostText, {nick, wording}));
}

} // namespace orvex::handle
