#include "events/MessageEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/SystemVersion.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "irc/IrcEvent.h"
#include "resources/Version.h"
#include "settings/ClientSettings.h"

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

constexpr int kNowTalkingWithText = 40067;
constexpr int kVersionText = 40069;
constexpr int kIsUsingText = 40071;

constexpr QChar kCtcpDelimiter = u'\x01';
constexpr QStringView kActionPrefix = u"\x01"
                                      "ACTION ";
constexpr QStringView kVersionMarker = u"\x01"
                                       "VERSION";

bool IsChannel(const QString& target) {
    return target.startsWith(u'#');
}

void ShowChannelMessage(ClientContext& context, const IrcEvent& event) {
    QString fragment;
    if (event.text.startsWith(kActionPrefix)) {
        QString action = event.text.mid(kActionPrefix.size());
        if (action.endsWith(kCtcpDelimiter))
            action.chop(1);
        fragment = FormatActionLine(event.sourceName, u"* "_s + action);
    } else {
        fragment = FormatMessageLine(event.sourceName, event.text);
    }
    ShowInTab(context, event.target, fragment);
}

// The reply goes to the sender's name as the server sent it, byte for byte.
void AnswerVersionRequest(ClientContext& context, const IrcEvent& event) {
    const QString wrapped = kCtcpDelimiter + u"VERSION "_s + VersionAnswerText() + kCtcpDelimiter;
    const std::string sender = event.prefix != nullptr && event.prefix->sourceName != nullptr
                                   ? std::string(event.prefix->sourceName)
                                   : ConvertToWire(context, event.sourceName).toStdString();
    context.Connection().SendNotice(sender, Bytes(ConvertToWire(context, wrapped)));
}

// The sender's tab, created and shown on the first message while there is
// room; "System" when the set is full.
QString PrivateDestination(ClientContext& context, const QString& sender) {
    TabSet& tabs = context.Tabs();
    if (tabs.FindTab(sender) >= 0)
        return sender;
    if (tabs.tabCount >= MaxTabs)
        return StatusTabName.toString();
    tabs.CreateTab(sender);
    tabs.ActivateTab(sender);
    ShowInTab(context, sender, FormatInfoLine(TextWith(kNowTalkingWithText, {sender})));
    return sender;
}

void ShowPrivateMessage(ClientContext& context, const IrcEvent& event) {
    const QString destination = PrivateDestination(context, event.sourceName);
    ShowInTab(context, destination, FormatMessageLine(event.sourceName, event.text));
}

// A notice without a source ("NOTICE AUTH :*** Looking up your hostname")
// still carries its target as the first word of the text.
QString NoticeText(const IrcEvent& event) {
    const qsizetype blank = event.text.indexOf(u' ');
    if (event.target.isEmpty() && !event.text.startsWith(u':') && blank >= 0)
        return WithoutLeadingColon(event.text.mid(blank + 1));
    return WithoutLeadingColon(event.text);
}

} // namespace

QString VersionAnswerText() {
    const SystemVersion version = ReadSystemVersion();
    return TextWith(kVersionText,
                    {QString::fromLatin1(ProgramVersion), QString::number(version.major),
                     QString::number(version.minor), version.platformName});
}

namespace handle {

void Privmsg(ClientContext& context, IrcEvent& event) {
    if (event.target.isEmpty())
        return;
    event.text = WithoutLeadingColon(event.text);
    if (IsChannel(event.target)) {
        ShowChannelMessage(context, event);
    } else if (IsOwnNick(context, event.target)) {
        if (event.text.startsWith(kVersionMarker)) {
            AnswerVersionRequest(context, event);
            return;
        }
        ShowPrivateMessage(context, event);
    } else {
        ShowInStatusTab(context, FormatInfoLine(event.sourceName + u':' + event.text));
    }
    context.PlayNewMessageSound();
}

void Notice(ClientContext& context, IrcEvent& event) {
    event.text = NoticeText(event);
    constexpr qsizetype kVersionStart = kVersionMarker.size() + 1; // the marker and its blank
    if (event.text.size() > kVersionStart && event.text.startsWith(kVersionMarker)) {
        const QString version =
            event.text.mid(kVersionStart, event.text.size() - kVersionStart - 1);
        if (!version.isEmpty())
            ShowInStatusTab(context,
                            FormatInfoLine(TextWith(kIsUsingText, {event.sourceName, version})));
        return;
    }
    ShowInStatusTab(context, FormatNoticeLine(event.sourceName, event.text, false));
}

} // namespace handle
} // namespace orvex
