// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/MessageEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/IrcFormatting.h"
#include "conversation/TabList.h"
#include "events/ClientSession.h"
#include "events/CtcpRequests.h"
#include "resources/TextId.h"

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

constexpr QChar kCtcpDelimiter = u'\x01';
constexpr QStringView kActionPrefix = u"\x01"
                                      "ACTION ";
constexpr QStringView kVersionMarker = u"\x01"
                                       "VERSION";

enum class Talk { Channel, Private, NewPrivate };

// The notice goes by the tab's own name, however the server wrote it, so
// that the limit counts one tab once. A new talk's tab opens as the effects
// run, under the sender's name.
void NotifyFromTab(Effects& effects, const HandlerFacts& facts, const QString& tab,
                   const QString& said, Talk talk) {
    const QString text = StripIrcFormatting(said);
    if (talk == Talk::NewPrivate) {
        effects.push_back(NotifyUser{tab, text, NotifyKind::FirstOfTalk});
        return;
    }
    const TabList& tabs = facts.session.Tabs();
    const int index = tabs.Find(tab);
    if (index >= 0)
        effects.push_back(
            NotifyUser{tabs.NameAt(static_cast<std::uint32_t>(index)), text, NotifyKind::Line});
}

// A line that names the user stands out in its tab and, with the window in
// the background, on the desktop; a private message always goes to the
// desktop. Only a channel shows actions as such, as it always did.
void ShowTalk(Effects& effects, const HandlerFacts& facts, const QString& tab,
              const QString& sender, const QString& text, Talk talk) {
    const bool isPrivate = talk != Talk::Channel;
    const bool named = facts.NamesTheUser(text);
    const LineLook look{.highlight = named};
    QString said;
    if (!isPrivate && text.startsWith(kActionPrefix)) {
        QString action = text.mid(kActionPrefix.size());
        if (action.endsWith(kCtcpDelimiter))
            action.chop(1);
        said = u"* "_s + action;
        effects.push_back(ShowLine{tab, FormatActionLine(sender, said, look)});
    } else {
        said = sender + u": "_s + text;
        effects.push_back(ShowLine{tab, FormatMessageLine(sender, text, look)});
    }
    effects.push_back(NoteSpeaker{tab, sender});
    if (named)
        effects.push_back(MarkHighlighted{tab});
    if (named || isPrivate)
        NotifyFromTab(effects, facts, tab, said, talk);
}

// The sender's tab, created on the first message while there is room (and
// shown, unless the session opens talks behind); "System" when the set is full.
void ShowPrivateMessage(Effects& effects, const HandlerFacts& facts, const QString& sender,
                        const QString& text) {
    if (facts.HasTab(sender)) {
        effects.push_back(TakeOverTab{sender}); // a talk of the server left before is this one's now
        ShowTalk(effects, facts, sender, sender, text, Talk::Private);
    } else if (facts.session.Tabs().IsFull()) {
        ShowTalk(effects, facts, StatusTabName.toString(), sender, text, Talk::Private);
    } else {
        if (facts.session.OpensTalksBehind())
            effects.push_back(OpenTabBehind{sender});
        else
            effects.push_back(OpenAndShowTab{sender});
        effects.push_back(
            ShowLine{sender, FormatInfoLine(TextWith(TextId::NowTalkingWith, {sender}))});
        ShowTalk(effects, facts, sender, sender, text, Talk::NewPrivate);
    }
}

// A notice to a channel, or to its members of one status ("@#chan"), is
// shown with the channel's talk while its tab is open.
QString ChannelOfNotice(const HandlerFacts& facts, const QString& target) {
    const QByteArrayView symbols(facts.Server().prefixSymbols);
    const bool toStatus = !target.isEmpty() && target[0].unicode() < 0x80 &&
                          symbols.contains(static_cast<char>(target[0].unicode()));
    const QString channel = toStatus ? target.mid(1) : target;
    return facts.IsChannel(channel.toUtf8()) ? channel : QString();
}

// Where a notice goes: its channel's tab, the sender's private tab, or
// "System". A notice never opens a tab (answers of services and bots would
// otherwise fill the set), nor takes one left behind by another server,
// whose talk of that name is someone else's.
QString NoticeDestination(const HandlerFacts& facts, const QString& target, const QString& sender) {
    const TabList& tabs = facts.session.Tabs();
    const auto ours = [&tabs](const QString& name) {
        return tabs.Find(name) >= 0 && !tabs.IsLeftBehind(name);
    };
    const QString channel = ChannelOfNotice(facts, target);
    if (!channel.isEmpty())
        return ours(channel) ? channel : StatusTabName.toString();
    if (!sender.isEmpty() && facts.IsOwnNick(target) && ours(sender))
        return sender;
    // Our own notice from another client of the account, to a talk open here.
    if (!sender.isEmpty() && facts.IsOwnNick(sender) && ours(target))
        return target;
    return StatusTabName.toString();
}

// A line we wrote from another client of the same account, which a bouncer
// passes on (znc.in/self-message): shown in the tab it went to, as our own
// typed lines read there, with no highlight, notice or sound. A private
// one opens the partner's tab, behind the one shown, since the user is
// typing elsewhere.
Effects ShowOwnLine(const HandlerFacts& facts, const QString& target, bool toChannel,
                    const QString& nick, const QString& text) {
    Effects effects;
    QString tab = target;
    if (!facts.HasTab(target)) {
        if (toChannel || facts.session.Tabs().IsFull())
            tab = StatusTabName.toString();
        else
            effects.push_back(OpenTabBehind{target});
    } else if (!toChannel) {
        effects.push_back(TakeOverTab{target});
    }
    if (text.startsWith(kActionPrefix)) {
        QString action = text.mid(kActionPrefix.size());
        if (action.endsWith(kCtcpDelimiter))
            action.chop(1);
        effects.push_back(ShowLine{tab, FormatActionLine(nick, u"* "_s + action)});
    } else {
        effects.push_back(ShowLine{tab, FormatMessageLine(nick, text)});
    }
    return effects;
}

} // namespace

namespace handle {

Effects Privmsg(const inbound::Privmsg& message, const HandlerFacts& facts) {
    const bool fromUs = facts.IsOwnNick(facts.decode(message.sender));
    if (message.ctcp && message.ctcp->command != "ACTION") {
        // Our other client's request to someone else is not ours to answer.
        if (fromUs && !facts.IsOwnNick(facts.decode(message.target)))
            return {};
        return CtcpRequest(message, facts);
    }
    const QString target = facts.decode(message.target);
    const QString sender = facts.decode(message.sender);
    const QString text = facts.decode(message.text);
    Effects effects;
    effects.reserve(4);
    // Without a nick there is no one to talk with, and no name a tab could
    // be closed or typed to by.
    if (sender.isEmpty()) {
        effects.push_back(ShowLine{StatusTabName.toString(), FormatMessageLine(sender, text)});
        effects.push_back(PlayNewMessageSound{});
        return effects;
    }
    // To ourselves from ourselves is a note to self, shown as any private
    // message is.
    if (fromUs && !facts.IsOwnNick(target))
        return ShowOwnLine(facts, target, facts.IsChannel(message.target), sender, text);
    if (facts.IsChannel(message.target)) {
        ShowTalk(effects, facts, target, sender, text, Talk::Channel);
    } else if (facts.IsOwnNick(target)) {
        ShowPrivateMessage(effects, facts, sender, text);
    } else {
        effects.push_back(ShowLine{StatusTabName.toString(), FormatInfoLine(sender + u':' + text)});
    }
    effects.push_back(PlayNewMessageSound{});
    return effects;
}

Effects Notice(const inbound::Notice& message, const HandlerFacts& facts) {
    const QString text = facts.decode(message.text);
    const QString sender = facts.decode(message.sender);
    constexpr qsizetype kVersionStart = kVersionMarker.size() + 1; // the marker and its blank
    if (text.size() > kVersionStart && text.startsWith(kVersionMarker)) {
        const QString version = text.mid(kVersionStart, text.size() - kVersionStart - 1);
        if (version.isEmpty())
            return {};
        return {ShowLine{StatusTabName.toString(),
                         FormatInfoLine(TextWith(TextId::IsUsing, {sender, version}))}};
    }
    return {ShowLine{NoticeDestination(facts, facts.decode(message.target), sender),
                     FormatNoticeLine(sender, text, false)}};
}

} // namespace handle
} // namespace orvex
