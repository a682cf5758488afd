// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/OutgoingMessage.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "irc/WireFormat.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"
#include "shell/input/MessageSplit.h"

#include <string_view>

namespace orvex {
namespace {

// What a server relays may be at most 512 bytes, CR LF included, and the
// prefix it puts before our line counts.
constexpr qsizetype kRelayedLineLimit = kServerLineLimit - 2;

// Less room than this for the text of each line, and the parts would be
// a few characters each: the target is the mistake.
constexpr qsizetype kLeastRoom = 32;

constexpr std::string_view kActionStart = "\x01"
                                          "ACTION ";
constexpr std::string_view kCtcpEnd = "\x01";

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

QStringList SendInParts(ClientContext& context, MessageKind kind, const QString& target,
                        const QString& text) {
    const QByteArray wireTarget = ConvertToWire(context, target);
    const qsizetype budget = kRelayedLineLimit -
                             qsizetype(context.Connection().RelayPrefixSize()) -
                             Framing(kind, wireTarget.size());
    if (budget < kLeastRoom)
        return {};
    const QStringList parts = SplitToFit(text, budget, context.Settings().CodePage());
    for (const QString& part : parts)
        SendPart(context.Connection(), kind, wireTarget, ConvertToWire(context, part));
    return parts;
}

// A part as it reads once sent; a message to a target without a tab of its
// own is said in "System" with the target named.
QString SentLine(ClientContext& context, const SendText& send, const QString& part) {
    const QString nick = NickInUse(context);
    switch (send.kind) {
    case MessageKind::Message:
        if (send.shownIn.isEmpty())
            return FormatSysLine(TextWith(TextId::SentElsewhere, {send.target, part}));
        return FormatMessageLine(nick, part);
    case MessageKind::Action:
        return FormatActionLine(nick, QStringLiteral("* ") + part);
    case MessageKind::Notice:
        return FormatNoticeLine(send.target, part, true);
    }
    return QString();
}

} // namespace

bool SendAndShow(ClientContext& context, const SendText& send) {
    const QStringList parts = SendInParts(context, send.kind, send.target, send.text);
    for (const QString& part : parts) {
        const QString line = SentLine(context, send, part);
        if (send.shownIn.isEmpty())
            ShowInStatusTab(context, line);
        else
            context.Session().Tabs().AppendLine(send.shownIn, line);
    }
    return !parts.isEmpty() || send.text.isEmpty();
}

} // namespace orvex
