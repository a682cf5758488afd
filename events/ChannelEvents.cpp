// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ChannelEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "events/WireText.h"
#include "irc/CaseMapping.h"
#include "irc/InboundMessage.h"
#include "irc/IrcConnection.h"
#include "irc/MemberList.h"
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
bool FollowsChannel(ClientContext& context, const QByteArray& channel, const Decode& decode) {
    return context.Members().HasChannel(channel) ||
           context.Session().Tabs().Find(decode(channel)) >= 0;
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
    tabs.TakeOver(channel);
    tabs.Activate(channel);
    ShowInTab(context, channel, FormatInfoLine(TextWith(TextId::NowTalkingIn, {channel})));
}

// Once we have left a channel nobody's presence there is known any more; a
// later join fills it again from the names reply.
void Forget(ClientContext& context, const QByteArray& nick, const QByteArray& channel,
            const Decode& decode) {
    if (IsOwnNick(context, decode(nick)))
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

// A channel's mode change keeps the members' status prefixes (+o, -v ...).
void FollowStatusChanges(ClientContext& context, const inbound::Mode& mode) {
    if (!context.Members().HasChannel(mode.target))
        return;
    const orvex::ServerOptions& server = context.Session().Facts().server;
    for (const inbound::ModeChange& change : mode.changes) {
        const char symbol = StatusSymbolOf(server, change.letter);
        if (symbol != '\0')
            context.Members().SetPrefix(change.parameter, mode.target, symbol, change.sign == '+');
    }
}

} // namespace

void Join(ClientContext& context, const inbound::Join& join, const Decode& decode) {
    const QString channel = decode(join.channel);
    const QString sender = decode(join.sender);
    const bool own = IsOwnNick(context, sender);
    // Our own join starts the channel's list afresh: whoever was listed
    // before (a rejoin after a reconnect) is known again from the names reply.
    if (own)
        ForgetMembers(context, join.channel);
    if (own || FollowsChannel(context, join.channel, decode))
        context.Members().Add(join.sender, join.channel);
    if (own)
        ShowOwnJoin(context, channel);
    else
        ShowInTab(context, channel, FormatInfoLine(TextWith(TextId::Joined, {sender, channel})));
}

// Only a channel closes its tab: "System", a private talk or a name with no
// tab stays as it is, whatever a server says.
void PartChannel(ClientContext& context, const inbound::Part& part, const Decode& decode) {
    const QString channel = decode(part.channel);
    const QString sender = decode(part.sender);
    Forget(context, part.sender, part.channel, decode);
    if (IsOwnNick(context, sender)) {
        if (TabList& tabs = context.Session().Tabs(); tabs.Close(channel))
            tabs.SwitchTo(0);
        return;
    }
    const QString reason = decode(part.reason);
    const QString where = reason.isEmpty() ? channel : channel + u" ("_s + reason + u')';
    ShowInTab(context, channel, FormatInfoLine(TextWith(TextId::Left, {sender, where})));
}

void Kick(ClientContext& context, const inbound::Kick& kick, const Decode& decode) {
    const QString channel = decode(kick.channel);
    const QString victim = decode(kick.victim);
    Forget(context, kick.victim, kick.channel, decode);
    ShowInTab(context, channel,
              FormatSysLine(TextWith(TextId::Kicked,
                                     {decode(kick.sender), victim, decode(kick.reason)})));
    // The tab stays so the user can read why; closing it then sends no PART.
    if (IsOwnNick(context, victim))
        context.Session().Tabs().MarkKicked(channel, true);
}

// Each line is shown while the entry still exists; it goes right after.
void Quit(ClientContext& context, const inbound::Quit& quit, const Decode& decode) {
    QString reason = decode(quit.reason);
    if (reason.isEmpty())
        reason = u" "_s;
    const QString line = FormatInfoLine(TextWith(TextId::QuitIrc, {decode(quit.sender), reason}));
    MemberList& members = context.Members();
    for (const QByteArray& channel : members.ChannelsOf(quit.sender)) {
        ShowInTab(context, decode(channel), line);
        members.Remove(quit.sender, channel);
    }
}

void NickChange(ClientContext& context, const inbound::NickChange& nick, const Decode& decode) {
    const QString newNick = decode(nick.newNick);
    const QString sender = decode(nick.sender);
    context.Members().RenameNick(nick.sender, nick.newNick);
    const QString line = FormatInfoLine(TextWith(TextId::NickChanged, {sender, newNick}));
    if (IsOwnNick(context, sender))
        TakeOwnNick(context, newNick);
    // Only the tabs of the channels the nick is in hear of the change.
    for (const QByteArray& channel : context.Members().ChannelsOf(nick.newNick))
        ShowInTab(context, decode(channel), line);
}

// With multi-prefix an entry carries every prefix ("@+alice"), with
// userhost-in-names its user and host, which the typed value has dropped.
void Names(ClientContext& context, const inbound::Names& names, const Decode& decode) {
    ShowNames(context, decode(names.channel), decode(names.text));
    if (!FollowsChannel(context, names.channel, decode))
        return;
    MemberList& members = context.Members();
    if (!context.Session().Facts().namesUnderway.contains(NamesKey(context, names.channel))) {
        ForgetMembers(context, names.channel);
        context.Session().Facts().namesUnderway.append(NamesKey(context, names.channel));
    }
    for (const inbound::NamesMember& member : names.members) {
        members.Add(member.nick, names.channel);
        members.SetPrefixes(member.nick, names.channel, member.prefixes);
    }
}

// "me #chan :End of NAMES list".
void NamesEnded(ClientContext& context, const inbound::Numeric& reply, const Decode&) {
    context.Session().Facts().namesUnderway.removeOne(NamesKey(context, reply.fields.value(0)));
}

// "* bob sets mode +o alice" in the channel's tab; a change of our own user
// modes in "System".
void Mode(ClientContext& context, const inbound::Mode& mode, const Decode& decode) {
    QStringList change;
    for (const QByteArray& word : mode.words)
        change.append(decode(word));
    const QString line =
        FormatInfoLine(TextWith(TextId::SetsMode, {decode(mode.sender), change.join(u' ')}));
    const QString target = decode(mode.target);
    if (mode.channel) {
        FollowStatusChanges(context, mode);
        ShowInTab(context, target, line);
    } else if (IsOwnNick(context, target)) {
        ShowInStatusTab(context, line);
    }
}

void Topic(ClientContext& context, const inbound::Topic& topic, const Decode& decode) {
    const QString channel = decode(topic.channel);
    const QString text = decode(topic.topic);
    context.Session().Tabs().SetTopic(channel, text);
    if (text.isEmpty())
        return; // a cleared topic is not shown
    ShowInTab(context, channel,
              FormatTopicLine(TextWith(TextId::SetsTopic, {decode(topic.sender), text})));
}

void TopicReply(ClientContext& context, const inbound::TopicReply& reply, const Decode& decode) {
    const QString topic = decode(reply.topic);
    const QString channel = decode(reply.channel);
    if (topic.isEmpty())
        return;
    context.Session().Tabs().SetTopic(channel, topic);
    ShowInTab(context, channel, FormatTopicLine(TextWith(TextId::CurrentTopic, {topic})));
}

} // namespace orvex::handle
