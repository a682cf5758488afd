// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/MessageEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/IrcFormatting.h"
#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/CtcpRequests.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

constexpr QChar kCtcpDelimiter = u'\x01';
constexpr QStringView kActionPrefix = u"\x01"
                                      "ACTION ";
constexpr QStringView kVersionMarker = u"\x01"
                                       "VERSION";

// A line that names the user stands out in its tab and, with the window in
// the background, on the desktop; a private message always goes to the
// desktop. Only a channel shows actions as such, as it always did.
void ShowTalk(ClientContext& context, const QString& tab, const QString& sender,
              const QString& text, bool isPrivate) {
    const bool named = NamesTheUser(context, text);
    const LineLook look{.highlight = named};
    QString said;
    if (!isPrivate && text.startsWith(kActionPrefix)) {
        QString action = text.mid(kActionPrefix.size());
        if (action.endsWith(kCtcpDelimiter))
            action.chop(1);
        said = u"* "_s + action;
        ShowInTab(context, tab, FormatActionLine(sender, said, look));
    } else {
        said = sender + u": "_s + text;
        ShowInTab(context, tab, FormatMessageLine(sender, text, look));
    }
    TabList& tabs = context.Session().Tabs();
    tabs.NoteSpeaker(tab, sender);
    if (named)
        tabs.MarkHighlighted(tab);
    if (named || isPrivate)
        context.NotifyUser(tab, StripIrcFormatting(said));
}

// The sender's tab, created and shown on the first message while there is
// room; "System" when the set is full.
QString PrivateDestination(ClientContext& context, const QString& sender) {
    TabList& tabs = context.Session().Tabs();
    if (tabs.Find(sender) >= 0)
        return sender;
    if (tabs.IsFull())
        return StatusTabName.toString();
    tabs.Open(sender);
    tabs.Activate(sender);
    ShowInTab(context, sender, FormatInfoLine(TextWith(TextId::NowTalkingWith, {sender})));
    return sender;
}

void ShowPrivateMessage(ClientContext& context, const QString& sender, const QString& text) {
    ShowTalk(context, PrivateDestination(context, sender), sender, text, true);
}

} // namespace

namespace handle {

void Privmsg(ClientContext& context, const ReceivedMessage& message) {
    const QString target = message.Param(0);
    if (target.isEmpty() || message.ParamCount() < 2)
        return;
    if (IsCtcpRequest(message.message().param(1))) {
        HandleCtcpRequest(context, message);
        return;
    }
    const QString sender = message.Sender();
    const QString text = message.Param(1);
    if (IsChannel(context, target)) {
        ShowTalk(context, target, sender, text, false);
    } else if (IsOwnNick(context, target)) {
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
