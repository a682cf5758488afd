// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/MessageEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/IrcFormatting.h"
#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/CtcpRequests.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "irc/InboundMessage.h"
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

// Where a message was said: a channel, a private talk, or the talk it has
// just opened.
enum class Talk { Channel, Private, NewPrivate };

// The notice goes by the tab's own name, however the server wrote it, so
// that the limit counts one tab once.
void NotifyFromTab(ClientContext& context, const QString& tab, const QString& said, Talk talk) {
    const TabList& tabs = context.Session().Tabs();
    const int index = tabs.Find(tab);
    if (index < 0)
        return;
    context.NotifyUser(tabs.NameAt(static_cast<std::uint32_t>(index)), StripIrcFormatting(said),
                       talk == Talk::NewPrivate ? NotifyKind::FirstOfTalk : NotifyKind::Line);
}

// A line that names the user stands out in its tab and, with the window in
// the background, on the desktop; a private message always goes to the
// desktop. Only a channel shows actions as such, as it always did.
void ShowTalk(ClientContext& context, const QString& tab, const QString& sender,
              const QString& text, Talk talk) {
    const bool isPrivate = talk != Talk::Channel;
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
        NotifyFromTab(context, tab, said, talk);
}

// The sender's tab, created and shown on the first message while there is
// room; "System" when the set is full.
void ShowPrivateMessage(ClientContext& context, const QString& sender, const QString& text) {
    TabList& tabs = context.Session().Tabs();
    if (tabs.Find(sender) >= 0) {
        tabs.TakeOver(sender); // a talk of the server left before is this one's now
        ShowTalk(context, sender, sender, text, Talk::Private);
    } else if (tabs.IsFull()) {
        ShowTalk(context, StatusTabName.toString(), sender, text, Talk::Private);
    } else {
        tabs.Open(sender);
        tabs.Activate(sender);
        ShowInTab(context, sender, FormatInfoLine(TextWith(TextId::NowTalkingWith, {sender})));
        ShowTalk(context, sender, sender, text, Talk::NewPrivate);
    }
}

// A notice to a channel, or to its members of one status ("@#chan"), is
// shown with the channel's talk while its tab is open.
QString ChannelOfNotice(ClientContext& context, const QString& target) {
    const QByteArrayView symbols(context.Session().Facts().server.prefixSymbols);
    const bool toStatus = !target.isEmpty() && target[0].unicode() < 0x80 &&
                          symbols.contains(static_cast<char>(target[0].unicode()));
    const QString channel = toStatus ? target.mid(1) : target;
    return IsChannel(context, channel) ? channel : QString();
}

// Where a notice goes: its channel's tab, the sender's private tab, or
// "System". A notice never opens a tab (answers of services and bots would
// otherwise fill the set), nor takes one left behind by another server,
// whose talk of that name is someone else's.
QString NoticeDestination(ClientContext& context, const QString& target, const QString& sender) {
    const TabList& tabs = context.Session().Tabs();
    const auto ours = [&tabs](const QString& name) {
        return tabs.Find(name) >= 0 && !tabs.IsLeftBehind(name);
    };
    const QString channel = ChannelOfNotice(context, target);
    if (!channel.isEmpty())
        return ours(channel) ? channel : StatusTabName.toString();
    if (!sender.isEmpty() && IsOwnNick(context, target) && ours(sender))
        return sender;
    return StatusTabName.toString();
}

} // namespace

namespace handle {

void Privmsg(ClientContext& context, const inbound::Privmsg& message, const Decode& decode) {
    if (message.ctcp && message.ctcp->command != "ACTION") {
        HandleCtcpRequest(context, message, decode);
        return;
    }
    const QString target = decode(message.target);
    const QString sender = decode(message.sender);
    const QString text = decode(message.text);
    // Without a nick there is no one to talk with, and no name a tab could
    // be closed or typed to by.
    if (sender.isEmpty()) {
        ShowInStatusTab(context, FormatMessageLine(sender, text));
    } else if (IsChannel(context, message.target)) {
        ShowTalk(context, target, sender, text, Talk::Channel);
    } else if (IsOwnNick(context, target)) {
        ShowPrivateMessage(context, sender, text);
    } else {
        ShowInStatusTab(context, FormatInfoLine(sender + u':' + text));
    }
    context.PlayNewMessageSound();
}

void Notice(ClientContext& context, const inbound::Notice& message, const Decode& decode) {
    const QString text = decode(message.text);
    const QString sender = decode(message.sender);
    constexpr qsizetype kVersionStart = kVersionMarker.size() + 1; // the marker and its blank
    if (text.size() > kVersionStart && text.startsWith(kVersionMarker)) {
        const QString version = text.mid(kVersionStart, text.size() - kVersionStart - 1);
        if (!version.isEmpty())
            ShowInStatusTab(context, FormatInfoLine(TextWith(TextId::IsUsing, {sender, version})));
        return;
    }
    ShowInTab(context, NoticeDestination(context, decode(message.target), sender),
              FormatNoticeLine(sender, text, false));
}

} // namespace handle
} // namespace orvex
