// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ChannelReplies.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/Links.h"
#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"

#include <QStringList>

namespace orvex::handle {

// "me #chan +ntl 10": the modes with their arguments; a bare "+" is none.
void ChannelModes(ClientContext& context, const ReceivedMessage& message) {
    const QString channel = message.Param(1);
    if (message.ParamCount() < 3 || !IsChannel(context, channel))
        return;
    QStringList words;
    for (qsizetype i = 2; i < message.ParamCount(); ++i)
        words.append(message.Param(i));
    const QString modes = words.join(u' ').trimmed();
    const QString text = modes.isEmpty() || modes == u"+"
                             ? TextWith(TextId::NoChannelModes, {channel})
                             : TextWith(TextId::ChannelModes, {channel, modes});
    ShowAboutChannel(context, channel, FormatInfoLine(text));
}

// "me #chan 1798918590".
void ChannelCreated(ClientContext& context, const ReceivedMessage& message) {
    const QString channel = message.Param(1);
    if (message.ParamCount() < 3 || !IsChannel(context, channel))
        return;
    ShowAboutChannel(
        context, channel,
        FormatInfoLine(TextWith(TextId::ChannelCreated, {channel, MomentText(message.Param(2))})));
}

// "me #chan opbot!o@host 1798919051": servers give the setter's nick or its
// whole mask; the nick says who.
void TopicSetter(ClientContext& context, const ReceivedMessage& message) {
    const QString channel = message.Param(1);
    const QString setter = message.Param(2).section(u'!', 0, 0);
    if (message.ParamCount() < 4 || setter.isEmpty() || !IsChannel(context, channel))
        return;
    ShowInTab(context, channel,
              FormatInfoLine(TextWith(TextId::TopicSetBy, {setter, MomentText(message.Param(3))})));
}

// "opbot INVITE me #invite" (or ":#invite"). The link names the server of
// this connection, so that it joins here and nowhere else; a name that is no
// channel is shown without one.
void Invite(ClientContext& context, const ReceivedMessage& message) {
    const QString inviter = message.Sender();
    const QString channel = message.Param(1);
    if (inviter.isEmpty() || channel.isEmpty() || !IsOwnNick(context, message.Param(0)))
        return;
    QUrl link;
    if (IsChannel(context, channel)) {
        const ConnectionParameters server = context.Settings().CurrentConnectionParameters();
        link = ChannelLink(server.server, static_cast<std::uint16_t>(server.port), server.tls,
                           channel);
    }
    TabList& tabs = context.Session().Tabs();
    tabs.AppendLine(tabs.CurrentName(),
                    FormatInfoLine(LoadText(TextId::InvitesYou), {{inviter, {}}, {channel, link}}));
}

} // namespace orvex::handle
