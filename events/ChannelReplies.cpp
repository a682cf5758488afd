// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ChannelReplies.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabList.h"
#include "events/HandlerSupport.h"
#include "resources/TextId.h"

#include <QStringList>

namespace orvex::handle {
namespace {

// In the channel's tab when it has one, else in "System".
ShowLine AboutChannel(const HandlerFacts& facts, const QString& channel, const QString& fragment) {
    return {facts.HasTab(channel) ? channel : StatusTabName.toString(), fragment};
}

} // namespace

// "me #chan +ntl 10": the modes with their arguments; a bare "+" is none.
Effects ChannelModes(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const QString channel = facts.decode(reply.fields[0]);
    QStringList words;
    for (qsizetype i = 1; i < reply.fields.size(); ++i)
        words.append(facts.decode(reply.fields[i]));
    const QString modes = words.join(u' ').trimmed();
    const QString text = modes.isEmpty() || modes == u"+"
                             ? TextWith(TextId::NoChannelModes, {channel})
                             : TextWith(TextId::ChannelModes, {channel, modes});
    return {AboutChannel(facts, channel, FormatInfoLine(text))};
}

// "me #chan 1798918590".
Effects ChannelCreated(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const QString channel = facts.decode(reply.fields[0]);
    return {AboutChannel(
        facts, channel,
        FormatInfoLine(TextWith(TextId::ChannelCreated,
                                {channel, MomentText(facts.decode(reply.fields[1]))})))};
}

// "me #chan opbot!o@host 1798919051": servers give the setter's nick or its
// whole mask; the nick says who.
Effects TopicSetter(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const QString setter = facts.decode(reply.fields[1]).section(u'!', 0, 0);
    if (setter.isEmpty())
        return {};
    return {
        ShowLine{facts.decode(reply.fields[0]),
                 FormatInfoLine(TextWith(TextId::TopicSetBy,
                                         {setter, MomentText(facts.decode(reply.fields[2]))}))}};
}

// A name that is no channel is shown without a link.
Effects Invite(const inbound::Invite& invite, const HandlerFacts& facts) {
    const QString inviter = facts.decode(invite.sender);
    const QString channel = facts.decode(invite.channel);
    if (inviter.isEmpty() || channel.isEmpty() || !facts.IsOwnNick(facts.decode(invite.target)))
        return {};
    return {ShowInvitation{inviter, channel, facts.IsChannel(invite.channel)}};
}

} // namespace orvex::handle
