// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/ServerInput.h"

#include "irc/InboundMessage.h"
#include "irc/MemberList.h"
#include "irc/MessageReader.h"
#include "irc/ProtocolLog.h"

#include <algorithm>

namespace orvex::fuzz {
namespace {

// The socket hands over at most this much at once.
constexpr std::size_t kLargestReceive = 64 * 1024;

// A lone CR is text the framer leaves in the line; an LF or NUL never is.
bool IsClean(const QByteArray& bytes) {
    return !bytes.contains('\n') && !bytes.contains('\0');
}

bool KeepsItsPromises(const IrcMessage& message) {
    if (message.command.isEmpty() || message.command != message.command.toUpper() ||
        !IsClean(message.command) || message.command.contains(' '))
        return false;
    for (qsizetype i = 0; i < message.params.size(); ++i) {
        const QByteArray& param = message.params[i];
        const bool middle = !message.trailing || i + 1 < message.params.size();
        if (!IsClean(param) ||
            (middle && (param.isEmpty() || param.contains(' ') || param.startsWith(':'))))
            return false;
    }
    return IsClean(message.source.nick) && IsClean(message.source.user) &&
           IsClean(message.source.host);
}

// The member-list work of the intake, without the tabs.
void KeepMembers(MemberList& members, const IrcMessage& message) {
    const QByteArray& nick = message.source.nick;
    if (message.command == "JOIN")
        members.Add(nick, message.param(0));
    else if (message.command == "PART")
        members.Remove(nick, message.param(0));
    else if (message.command == "KICK")
        members.Remove(message.param(1), message.param(0));
    else if (message.command == "NICK")
        members.RenameNick(nick, message.param(0));
    else if (message.command == "QUIT")
        for (const QByteArray& channel : members.ChannelsOf(nick))
            members.Remove(nick, channel);
    else if (message.command == "353" && !message.params.isEmpty())
        for (const QByteArray& name : message.params.last().split(' '))
            members.Add(name, message.param(message.params.size() - 2));
}

bool MembersFitTheirLength(const MemberList& members, const IrcMessage& message) {
    for (const QByteArray& name : members.ChannelsOf(message.source.nick)) {
        if (name.size() > MemberList::kNameLength)
            return false;
    }
    return true;
}

// What the typed value promises its handlers: every status change names a
// nick, and every member of a names reply has one.
bool TypedKeepsItsPromises(const inbound::Message& typed, const ServerOptions& server) {
    if (const auto* mode = std::get_if<inbound::Mode>(&typed)) {
        for (const inbound::ModeChange& change : mode->changes) {
            if (mode->channel && StatusSymbolOf(server, change.letter) != '\0' &&
                change.parameter.isEmpty())
                return false;
        }
    }
    if (const auto* names = std::get_if<inbound::Names>(&typed)) {
        for (const inbound::NamesMember& member : names->members) {
            if (member.nick.isEmpty())
                return false;
        }
    }
    return true;
}

} // namespace

bool FeedServerInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return true;
    const std::size_t receiveSize = std::min<std::size_t>(1 + data[0] * 4u, kLargestReceive);
    MessageReader reader;
    MemberList members;
    ServerOptions server;
    // Each receive is a buffer of exactly its size, so the sanitizers see any
    // access past what was received.
    for (std::size_t at = 1; at < size; at += receiveSize) {
        const std::size_t length = std::min(receiveSize, size - at);
        QByteArray receive(reinterpret_cast<const char*>(data + at),
                           static_cast<qsizetype>(length));
        for (const IrcMessage& message : reader.Read(receive)) {
            MaskedForLog(message.command + ' ' + message.params.join(' '));
            KeepMembers(members, message);
            if (message.command == "005")
                ApplyServerOptions(server, ServerOptionTokens(message.params, message.trailing));
            if (!KeepsItsPromises(message) || !MembersFitTheirLength(members, message) ||
                !TypedKeepsItsPromises(inbound::Typed(message, server), server))
                return false;
        }
    }
    return true;
}

} // namespace orvex::fuzz
