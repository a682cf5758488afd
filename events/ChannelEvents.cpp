// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ChannelEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabList.h"
#include "events/ClientSession.h"
#include "irc/CaseMapping.h"
#include "irc/MemberList.h"
#include "irc/ServerOptions.h"
#include "resources/TextId.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace orvex::handle {
namespace {

// The list keeps the channels we are in and those whose tab is open; the
// rest of what a server says about other channels would only grow it. The
// status tab and the private talks have tabs too, but are no channels.
bool FollowsChannel(const HandlerFacts& facts, const QByteArray& channel) {
    return facts.members.HasChannel(channel) || facts.HasTab(facts.decode(channel));
}

// After a reconnect the server confirms channels whose tabs are still open;
// those are shown again even when the set is full.
bool LeftForWantOfATab(const HandlerFacts& facts, const QString& channel) {
    return !facts.HasTab(channel) && facts.session.Tabs().IsFull();
}

void ShowOwnJoin(Effects& effects, const HandlerFacts& facts, const QString& channel) {
    if (LeftForWantOfATab(facts, channel)) {
        effects.push_back(SendPart{channel});
        effects.push_back(ShowLine{StatusTabName.toString(),
                                   FormatSysLine(TextWith(TextId::TooManyChannels, {channel}))});
        return;
    }
    effects.push_back(OpenAndShowTab{channel});
    effects.push_back(ShowLine{channel, FormatInfoLine(TextWith(TextId::NowTalkingIn, {channel}))});
}

// Once we have left a channel nobody's presence there is known any more; a
// later join fills it again from the names reply.
Effect Forget(const HandlerFacts& facts, const QByteArray& nick, const QByteArray& channel) {
    if (facts.IsOwnNick(facts.decode(nick)))
        return ForgetChannel{channel};
    return RemoveMember{nick, channel};
}

} // namespace

Effects Join(const inbound::Join& join, const HandlerFacts& facts) {
    const QString channel = facts.decode(join.channel);
    const QString sender = facts.decode(join.sender);
    const bool own = facts.IsOwnNick(sender);
    Effects effects;
    // Our own join starts the channel's list afresh: whoever was listed
    // before (a rejoin after a reconnect) is known again from the names reply.
    // A channel left again at once for want of a tab is not listed at all, or
    // a server's joins without end would grow the list without end.
    if (own)
        effects.push_back(ForgetChannel{join.channel});
    if (own ? !LeftForWantOfATab(facts, channel) : FollowsChannel(facts, join.channel))
        effects.push_back(AddMember{join.sender, join.channel});
    if (own)
        ShowOwnJoin(effects, facts, channel);
    else
        effects.push_back(
            ShowLine{channel, FormatInfoLine(TextWith(TextId::Joined, {sender, channel}))});
    return effects;
}

// Only a channel closes its tab: "System", a private talk or a name with no
// tab stays as it is, whatever a server says.
Effects PartChannel(const inbound::Part& part, const HandlerFacts& facts) {
    const QString channel = facts.decode(part.channel);
    const QString sender = facts.decode(part.sender);
    Effects effects{Forget(facts, part.sender, part.channel)};
    if (facts.IsOwnNick(sender)) {
        effects.push_back(CloseChannelTab{channel});
        return effects;
    }
    const QString reason = facts.decode(part.reason);
    const QString where = reason.isEmpty() ? channel : channel + u" ("_s + reason + u')';
    effects.push_back(ShowLine{channel, FormatInfoLine(TextWith(TextId::Left, {sender, where}))});
    return effects;
}

Effects Kick(const inbound::Kick& kick, const HandlerFacts& facts) {
    const QString channel = facts.decode(kick.channel);
    const QString victim = facts.decode(kick.victim);
    Effects effects{
        Forget(facts, kick.victim, kick.channel),
        ShowLine{channel, FormatSysLine(TextWith(TextId::Kicked, {facts.decode(kick.sender), victim,
                                                                  facts.decode(kick.reason)}))},
    };
    // The tab stays so the user can read why; closing it then sends no PART.
    if (facts.IsOwnNick(victim))
        effects.push_back(MarkKicked{channel});
    return effects;
}

// Each line is shown while the entry still exists; it goes right after.
Effects Quit(const inbound::Quit& quit, const HandlerFacts& facts) {
    QString reason = facts.decode(quit.reason);
    if (reason.isEmpty())
        reason = u" "_s;
    const QString line =
        FormatInfoLine(TextWith(TextId::QuitIrc, {facts.decode(quit.sender), reason}));
    Effects effects;
    for (const QByteArray& channel : facts.members.ChannelsOf(quit.sender)) {
        effects.push_back(ShowLine{facts.decode(channel), line});
        effects.push_back(RemoveMember{quit.sender, channel});
    }
    return effects;
}

// Only the tabs of the channels the nick is in hear of the change.
Effects NickChange(const inbound::NickChange& nick, const HandlerFacts& facts) {
    const QString newNick = facts.decode(nick.newNick);
    const QString sender = facts.decode(nick.sender);
    Effects effects{RenameMember{nick.sender, nick.newNick}};
    if (facts.IsOwnNick(sender))
        effects.push_back(OwnNickChanged{newNick});
    const QString line = FormatInfoLine(TextWith(TextId::NickChanged, {sender, newNick}));
    for (const QByteArray& channel : facts.members.ChannelsOf(nick.sender))
        effects.push_back(ShowLine{facts.decode(channel), line});
    return effects;
}

// "* Users on #chan: @me alice", in the channel's tab when it has one. With
// multi-prefix an entry carries every prefix ("@+alice"), with
// userhost-in-names its user and host, which the typed value has dropped.
Effects Names(const inbound::Names& names, const HandlerFacts& facts) {
    const QString channel = facts.decode(names.channel);
    Effects effects{
        ShowLine{facts.HasTab(channel) ? channel : StatusTabName.toString(),
                 FormatInfoLine(TextWith(TextId::UsersOn, {channel, facts.decode(names.text)}))}};
    if (!FollowsChannel(facts, names.channel))
        return effects;
    const QByteArray key = FoldCase(names.channel, facts.Server().caseMapping);
    if (!facts.session.Facts().namesUnderway.contains(key))
        effects.push_back(NamesBegun{names.channel});
    effects.push_back(AddNamedMembers{names.channel, names.members});
    return effects;
}

// "me #chan :End of NAMES list".
Effects NamesEnded(const inbound::Numeric& reply, const HandlerFacts&) {
    return {orvex::NamesEnded{reply.fields.value(0)}};
}

// "* bob sets mode +o alice" in the channel's tab, with the members' status
// changes; a change of our own user modes in "System".
Effects Mode(const inbound::Mode& mode, const HandlerFacts& facts) {
    QStringList change;
    for (const QByteArray& word : mode.words)
        change.append(facts.decode(word));
    const QString line =
        FormatInfoLine(TextWith(TextId::SetsMode, {facts.decode(mode.sender), change.join(u' ')}));
    const QString target = facts.decode(mode.target);
    Effects effects;
    if (mode.channel) {
        if (facts.members.HasChannel(mode.target)) {
            for (const inbound::ModeChange& each : mode.changes) {
                const char symbol = StatusSymbolOf(facts.Server(), each.letter);
                if (symbol != '\0')
                    effects.push_back(
                        SetMemberStatus{each.parameter, mode.target, symbol, each.sign == '+'});
            }
        }
        effects.push_back(ShowLine{target, line});
    } else if (facts.IsOwnNick(target)) {
        effects.push_back(ShowLine{StatusTabName.toString(), line});
    }
    return effects;
}

// A cleared topic is kept, and not shown.
Effects Topic(const inbound::Topic& topic, const HandlerFacts& facts) {
    const QString channel = facts.decode(topic.channel);
    const QString text = facts.decode(topic.topic);
    Effects effects{SetTopic{channel, text}};
    if (!text.isEmpty())
        effects.push_back(ShowLine{
            channel,
            FormatTopicLine(TextWith(TextId::SetsTopic, {facts.decode(topic.sender), text}))});
    return effects;
}

Effects TopicReply(const inbound::TopicReply& reply, const HandlerFacts& facts) {
    const QString topic = facts.decode(reply.topic);
    const QString channel = facts.decode(reply.channel);
    if (topic.isEmpty())
        return {};
    return {SetTopic{channel, topic},
            ShowLine{channel, FormatTopicLine(TextWith(TextId::CurrentTopic, {topic}))}};
}

} // namespace orvex::handle
