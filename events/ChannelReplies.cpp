// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ChannelReplies.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/Links.h"
#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "irc/InboundMessage.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"

#include <QStringList>

namespace orvex::handle {

// "me #chan +ntl 10": the modes with their arguments; a bare "+" is none.
void ChannelModes(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    const QString channel = decode(reply.fields[0]);
    QStringList words;
    for (qsizetype i = 1; i < reply.fields.size(); ++i)
        words.append(decode(reply.fields[i]));
    const QString modes = words.join(u' ').trimmed();
    const QString text = modes.isEmpty() || modes == u"+"
                             ? TextWith(TextId::NoChannelModes, {channel})
                             : TextWith(TextId::ChannelModes, {channel, modes});
    ShowAboutChannel(context, channel, FormatInfoLine(text));
}

// "me #chan 1798918590".
void ChannelCreated(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    const QString channel = decode(reply.fields[0]);
    ShowAboutChannel(context, channel,
                     FormatInfoLine(TextWith(TextId::ChannelCreated,
                                             {channel, MomentText(decode(reply.fields[1]))})));
}

// "me #chan opbot!o@host 1798919051": servers give the setter's nick or its
// whole mask; the nick says who.
void TopicSetter(ClientContext& context, const inbound::Numeric& reply, const Decode& decode) {
    const QString setter = decode(reply.fields[1]).section(u'!', 0, 0);
    if (setter.isEmpty())
        return;
    ShowInTab(context, decode(reply.fields[0]),
              FormatInfoLine(
                  TextWith(TextId::TopicSetBy, {setter, MomentText(decode(reply.fields[2]))})));
}

// The link names the server of this connection, so that it joins here and
// nowhere else; a name that is no channel is shown without one.
void Invite(ClientContext& context, const inbound::Invite& invite, const Decode& decode) {
    const QString inviter = decode(invite.sender);
    const QString channel = decode(invite.channel);
    if (inviter.isEmpty() || channel.isEmpty() || !IsOwnNick(context, decode(invite.target)))
        return;
    QUrl link;
    if (IsChannel(context, invite.channel))
        link = ChannelLink(context.Settings().CurrentConnectionParameters(), channel);
    TabList& tabs = context.Session().Tabs();
    tabs.AppendLine(tabs.CurrentName(),
                    FormatInfoLine(LoadText(TextId::InvitesYou), {{inviter, {}}, {channel, link}}));
}

} // namespace orvex::handle
