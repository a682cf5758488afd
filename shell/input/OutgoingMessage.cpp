// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/OutgoingMessage.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"
#include "shell/input/LineOutcome.h"
#include "shell/input/MessageSplit.h"

#include <string_view>

namespace orvex {
namespace {

// What a server relays may be at most 512 bytes, CR LF included, and the
// prefix it puts before our line counts.
constexpr qsizetype kRelayedLineLimit = 512 - 2;
// "~user@host" while the server has not shown it: a user name of ten
// characters, its tilde, and the longest host name a server shows.
constexpr qsizetype kUserHostAllowance = 1 + 10 + 1 + 63;

constexpr std::string_view kActionStart = "\x01"
                                          "ACTION ";
constexpr std::string_view kCtcpEnd = "\x01";

// ":nick!user@host " as the others receive it.
qsizetype PrefixSize(ClientContext& context) {
    const ConnectionFacts& facts = context.Session().Facts();
    const qsizetype userHost = facts.ownUserHost.isEmpty()
                                   ? kUserHostAllowance
                                   : ConvertToWire(context, facts.ownUserHost).size();
    const QString& nick = facts.ownNick.isEmpty() ? context.Settings().Nick : facts.ownNick;
    return 1 + ConvertToWire(context, nick).size() + 1 + userHost + 1;
}

// The bytes of the line around the text: "PRIVMSG target :" and the CTCP
// markers of an action.
qsizetype Framing(MessageKind kind, qsizetype targetSize) {
    const std::string_view command = kind == MessageKind::Notice ? "NOTICE " : "PRIVMSG ";
    const qsizetype markers =
        kind == MessageKind::Action ? qsizetype(kActionStart.size() + kCtcpEnd.size()) : 0;
    return qsizetype(command.size()) + targetSize + 2 + markers;
}

void SendPart(IrcConnection& connection, MessageKind kind, const QByteArray& target,
              const QByteArray& text) {
    switch (kind) {
    case MessageKind::Message:
        connection.SendPrivmsg(Bytes(target), Bytes(text));
        break;
    case MessageKind::Action:
        connection.SendPrivmsg(Bytes(target), Bytes(kActionStart.data() + text + kCtcpEnd.data()));
        break;
    case MessageKind::Notice:
        connection.SendNotice(Bytes(target), Bytes(text));
        break;
    }
}

} // namespace

QStringList SendInParts(ClientContext& context, MessageKind kind, const QString& target,
                        const QString& text) {
    const QByteArray wireTarget = ConvertToWire(context, target);
    const qsizetype budget =
        kRelayedLineLimit - PrefixSize(context) - Framing(kind, wireTarget.size());
    const QStringList parts = SplitToFit(text, budget, context.Settings().CodePage);
    for (const QString& part : parts)
        SendPart(context.Connection(), kind, wireTarget, ConvertToWire(context, part));
    return parts;
}

void SendMessage(ClientContext& context, const QString& target, const QString& text,
                 const QString& shownIn) {
    for (const QString& part : SendInParts(context, MessageKind::Message, target, text)) {
        if (shownIn.isEmpty())
            AppendSysLine(context, TextWith(TextId::SentElsewhere, {target, part}));
        else
            context.Tabs().AppendToTab(shownIn, FormatMessageLine(context.Settings().Nick, part));
    }
}

} // namespace orvex
