// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ChannelEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "irc/MemberList.h"
#include "irc/NameRules.h"
#include "irc/ServerOptions.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace orvex::handle {
namespace {

// The list keeps the channels we are in and those whose tab is open; the
// rest of what a server says about other channels would only grow it. The
// status tab and the private talks have tabs too, but are no channels.
bool FollowsChannel(ClientContext& context, const ReceivedMessage& message, qsizetype index) {
    const QByteArray& channel = message.message().param(index);
    return IsChannel(context, channel) &&
           (context.Members().HasChannel(channel) ||
            context.Session().Tabs().Find(message.Param(index)) >= 0);
}

// "* Users on #chan: @me alice", in the channel's tab when it has one.
void ShowNames(ClientContext& context, const QString& channel, const QString& names) {
    ShowAboutChannel(context, channel, FormatInfoLine(TextWith(TextId::UsersOn, {channel, names})));
}

void ShowOwnJoin(ClientContext& context, const QString& channel) {
    TabList& tabs = context.Session().Tabs();
    // After a reconnect the server confirms channels whose tabs are still
    // open; those are shown again even when the set is full.
    const bool hasTab = tabs.Find(channel) >= 0;
    if (!hasTab && tabs.IsFull()) {
        context.Connection().SendPart(Bytes(ConvertToWire(context, channel)));
        ShowInStatusTab(context, FormatSysLine(TextWith(TextId::TooManyChannels, {channel})));
        return;
    }
    if (!hasTab)
        tabs.Open(channel);
    tabs.Activate(channel);
    ShowInTab(context, channel, FormatInfoLine(TextWith(TextId::NowTalkingIn, {channel})));
}

// Once we have left a channel nobody's presence there is known any more; a
// later join fills it again from the names reply.
void Forget(ClientContext& context, const ReceivedMessage& message, const QByteArray& nick,
            const QByteArray& channel) {
    if (IsOwnNick(context, message.Text(nick)))
        context.Members().RemoveChannel(channel);
    else
        context.Members().Remove(nick, channel);
}

QByteArray NamesKey(ClientContext& context, const QByteArray& channel) {
    return FoldCase(channel, context.Session().Facts().server.caseMapping);
}

// Nobody is known in the channel until a names reply lists them again; the
// next reply starts afresh.
void ForgetMembers(ClientContext& context, const QByteArray& channel) {
    context.Members().RemoveChannel(channel);
    context.Session().Facts().namesUnderway.removeOne(NamesKey(context, channel));
}

} // namespace

void Join(ClientContext& context, const ReceivedMessage& message) {
    if (!IsChannel(context, message.message().param(0)))
        return;
    const QString channel = message.Param(0);
    const bool own = IsOwnNick(context, message.Sender());
    // Our own join starts the channel's list afresh: whoever was listed
    // before (a rejoin after a reconnect) is known again from the names reply.
    if (own)
        ForgetMembers(context, message.message().param(0));
    if (own || FollowsChannel(context, message, 0))
        context.Members().Add(message.message().source.nick, message.message().param(0));
    if (own)
        ShowOwnJoin(context, channel);
    else
        ShowInTab(context, channel,
                  FormatInfoLine(TextWith(TextId::Joined, {message.Sender(), channel})));
}

// Only a channel closes its tab: "System", a private talk or a name with no
// tab stays as it is, whatever a server says.
void PartChannel(ClientContext& context, const ReceivedMessage& message) {
    if (!IsChannel(context, message.message().param(0)))
        return;
    const QString channel = message.Param(0);
    Forget(context, message, message.message().source.nick, message.message().param(0));
    if (IsOwnNick(context, message.Sender())) {
        if (TabList& tabs = context.Session().Tabs(); tabs.Close(channel))
            tabs.SwitchTo(0);
        return;
    }
    const QString reason = message.Param(1);
    const QString where = reason.isEmpty() ? channel : channel + u" ("_s + reason + u')';
    ShowInTab(context, channel, FormatInfoLine(TextWith(TextId::Left, {message.Sender(), where})));
}

void Kick(ClientContext& context, const ReceivedMessage& message) {
    const QString channel = message.Param(0);
    const QString victim = message.Param(1);
    if (!IsChannel(context, message.message().param(0)) || victim.isEmpty())
        return;
    Forget(context, message, message.message().param(1), message.message().param(0));
    ShowInTab(
        context, channel,
        FormatSysLine(TextWith(TextId::Kicked, {message.Sender(), victim, message.Param(2)})));
    // The tab stays so the user can read why; closing it then sends no PART.
    if (IsOwnNick(context, victim))
        context.Session().Tabs().MarkKicked(channel, true);
}

// Each line is shown while the entry still exists; it goes right after.
void Quit(ClientContext& context, const ReceivedMessage& message) {
    const QByteArray& nick = message.message().source.nick;
    QString reason = message.Param(0);
    if (reason.isEmpty())
        reason = u" "_s;
    const QString line = FormatInfoLine(TextWith(TextId::QuitIrc, {message.Sender(), reason}));
    MemberList& members = context.Members();
    for (const QByteArray& channel : members.ChannelsOf(nick)) {
        ShowInTab(context, message.Text(channel), line);
        members.Remove(nick, channel);
    }
}

void NickChange(ClientContext& context, const ReceivedMessage& message) {
    if (!IsNickOnServer(context, message.message().param(0)))
        return;
    const QString newNick = message.Param(0);
    context.Members().RenameNick(message.message().source.nick, message.message().param(0));
    const QString line = FormatInfoLine(TextWith(TextId::NickChanged, {message.Sender(), newNick}));
    if (IsOwnNick(context, message.Sender()))
        TakeOwnNick(context, newNick);
    // Only the tabs of the channels the nick is in hear of the change.
    for (const QByteArray& channel : context.Members().ChannelsOf(message.message().param(0)))
        ShowInTab(context, message.Text(channel), line);
}

// "me = #chan :@alice +bob carol", or without the "=" from older servers.
// With multi-prefix an entry carries every prefix ("@+alice"), with
// userhost-in-names its user and host ("alice!a@host").
void Names(ClientContext& context, const ReceivedMessage& message) {
    const qsizetype channelIndex = message.ParamCount() - 2;
    if (channelIndex < 1 || !IsChannel(context, message.message().param(channelIndex)))
        return;
    ShowNames(context, message.Param(channelIndex), message.Param(channelIndex + 1));
    if (!FollowsChannel(context, message, channelIndex))
        return;
    const QByteArray channel = message.message().param(channelIndex);
    MemberList& members = context.Members();
    if (!context.Session().Facts().namesUnderway.contains(NamesKey(context, channel))) {
        ForgetMembers(context, channel);
        context.Session().Facts().namesUnderway.append(NamesKey(context, channel));
    }
    const orvex::ServerOptions& server = context.Session().Facts().server;
    for (const QByteArray& entry : message.message().params.last().split(' ')) {
        const NamesEntry named = ParseNamesEntry(server, entry);
        if (named.nick.isEmpty())
            continue;
        members.Add(named.nick, channel);
        members.SetPrefixes(named.nick, channel, named.prefixes);
    }
}

// "me #chan :End of NAMES list".
void NamesEnded(ClientContext& context, const ReceivedMessage& message) {
    context.Session().Facts().namesUnderway.removeOne(NamesKey(context, message.message().param(1)));
}

// "#chan +ov-v alice bob carol": the modes that take a parameter take the
// next one in turn, whether they give a status or not.
void ChannelMode(ClientContext& context, const ReceivedMessage& message) {
    const QByteArray channel = message.message().param(0);
    if (!IsChannel(context, channel) || !context.Members().HasChannel(channel))
        return;
    constexpr QByteArrayView kListAndKeyModes = "beIk";
    bool adding = true;
    qsizetype next = 2;
    for (const char mode : message.message().param(1)) {
        if (mode == '+' || mode == '-') {
            adding = mode == '+';
            continue;
        }
        const char prefix = StatusPrefixOfMode(mode);
        const bool takesParameter =
            prefix != '\0' || kListAndKeyModes.contains(mode) || (mode == 'l' && adding);
        if (!takesParameter)
            continue;
        const QByteArray parameter = message.message().param(next++);
        if (prefix != '\0' && !parameter.isEmpty())
            context.Members().SetPrefix(parameter, channel, prefix, adding);
    }
}

// "* bob sets mode +o alice" in the channel's tab; a change of our own user
// modes in "System".
void Mode(ClientContext& context, const ReceivedMessage& message) {
    QStringList change;
    for (qsizetype i = 1; i < message.ParamCount(); ++i)
        change.append(message.Param(i));
    const QString line =
        FormatInfoLine(TextWith(TextId::SetsMode, {message.Sender(), change.join(u' ')}));
    const QString target = message.Param(0);
    if (IsChannelName(message.message().param(0))) {
        ChannelMode(context, message);
        ShowInTab(context, target, line);
    } else if (IsOwnNick(context, target)) {
        ShowInStatusTab(context, line);
    }
}

void Topic(ClientContext& context, const ReceivedMessage& message) {
    const QString topic = message.Param(1);
    context.Session().Tabs().SetTopic(message.Param(0), topic);
    if (topic.isEmpty())
        return; // a cleared topic is not shown
    ShowInTab(context, message.Param(0),
              FormatTopicLine(TextWith(TextId::SetsTopic, {message.Sender(), topic})));
}

// "me #chan :topic", for a channel of any type the server names; anything
// else in the channel's place gets no line.
void TopicReply(ClientContext& context, const ReceivedMessage& message) {
    const QString topic = message.Param(2);
    const QString channel = message.Param(1);
    if (topic.isEmpty() || !IsChannel(context, channel))
        return;
    context.Session().Tabs().SetTopic(channel, topic);
    ShowInTab(context, channel, FormatTopicLine(TextWith(TextId::CurrentTopic, {topic})));
}

} // namespace orvex::handle
