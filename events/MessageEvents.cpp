// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/MessageEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "events/SystemVersion.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "resources/TextId.h"
#include "resources/Version.h"
#include "settings/ClientSettings.h"

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

constexpr QChar kCtcpDelimiter = u'\x01';
constexpr QStringView kActionPrefix = u"\x01"
                                      "ACTION ";
constexpr QStringView kVersionMarker = u"\x01"
                                       "VERSION";

bool IsChannel(const QString& target) {
    return target.startsWith(u'#');
}

void ShowChannelMessage(ClientContext& context, const QString& sender, const QString& channel,
                        const QString& text) {
    QString fragment;
    if (text.startsWith(kActionPrefix)) {
        QString action = text.mid(kActionPrefix.size());
        if (action.endsWith(kCtcpDelimiter))
            action.chop(1);
        fragment = FormatActionLine(sender, u"* "_s + action);
    } else {
        fragment = FormatMessageLine(sender, text);
    }
    ShowInTab(context, channel, fragment);
}

// The reply goes to the sender's name as the server sent it, byte for byte.
void AnswerVersionRequest(ClientContext& context, const ReceivedMessage& message) {
    const QString wrapped = kCtcpDelimiter + u"VERSION "_s + VersionAnswerText() + kCtcpDelimiter;
    context.Connection().SendNotice(Bytes(message.message().source.nick),
                                    Bytes(ConvertToWire(context, wrapped)));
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
    ShowInTab(context, sender, FormatInfoLine(TextWith(TextId::NowTalkingWith, {sender})));
    return sender;
}

void ShowPrivateMessage(ClientContext& context, const QString& sender, const QString& text) {
    const QString destination = PrivateDestination(context, sender);
    ShowInTab(context, destination, FormatMessageLine(sender, text));
}

} // namespace

QString VersionAnswerText() {
    const SystemVersion version = ReadSystemVersion();
    return TextWith(TextId::VersionReply,
                    {QString::fromLatin1(ProgramVersion), QString::number(version.major),
                     QString::number(version.minor), version.platformName});
}

namespace handle {

void Privmsg(ClientContext& context, const ReceivedMessage& message) {
    const QString target = message.Param(0);
    if (target.isEmpty() || message.ParamCount() < 2)
        return;
    const QString sender = message.Sender();
    const QString text = message.Param(1);
    if (IsChannel(target)) {
        ShowChannelMessage(context, sender, target, text);
    } else if (IsOwnNick(context, target)) {
        if (text.startsWith(kVersionMarker)) {
            AnswerVersionRequest(context, message);
            return;
        }
        ShowPrivateMessage(context, sender, text);
    } else {
        ShowInStatusTab(context, FormatInfoLine(sender + u':' + text));
    }
    context.PlayNewMessageSound();
}

void Notice(ClientContext& context, const ReceivedMessage& message) {
    const QString text = message.Param(1);
    constexpr qsizetype kVersionStart = kVersionMarker.size() + 1; // the marker and its blank
    if (text.size() > kVersionStart && text.startsWith(kVersionMarker)) {
        const QString version = text.mid(kVersionStart, text.size() - kVersionStart - 1);
        if (!version.isEmpty())
            ShowInStatusTab(context,
                            FormatInfoLine(TextWith(TextId::IsUsing, {message.Sender(), version})));
        return;
    }
    ShowInStatusTab(context, FormatNoticeLine(message.Sender(), text, false));
}

} // namespace handle
} // namespace orvex
