// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/IrcMessage.h"
#include "irc/ServerOptions.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

#include <optional>
#include <variant>

// What a received message means, as a value with a named field for each
// thing it says: the one place where a parameter's position is read. The
// bytes stay as the server sent them; a sender is its nick (or the server's
// name).
namespace orvex::inbound {

// "\x01WORD argument\x01" inside a message or notice; the closing marker
// may be missing.
struct Ctcp {
    QByteArray command; // upper-cased; empty for "\x01\x01"
    QByteArray argument;
    bool operator==(const Ctcp&) const = default;
};

// A message or a notice; each kind is a type of its own, so that a handler
// cannot take one for the other.
template <typename Kind> struct Talk {
    QByteArray sender;
    QByteArray target;
    QByteArray text; // as sent, markers included
    std::optional<Ctcp> ctcp;
    bool operator==(const Talk&) const = default;
};
using Privmsg = Talk<struct PrivmsgKind>;
using Notice = Talk<struct NoticeKind>;

struct Join {
    QByteArray sender;
    QByteArray channel;
    bool operator==(const Join&) const = default;
};

struct Part {
    QByteArray sender;
    QByteArray channel;
    QByteArray reason;
    bool operator==(const Part&) const = default;
};

struct Kick {
    QByteArray sender;
    QByteArray channel;
    QByteArray victim;
    QByteArray reason;
    bool operator==(const Kick&) const = default;
};

struct Quit {
    QByteArray sender;
    QByteArray reason;
    bool operator==(const Quit&) const = default;
};

struct NickChange {
    QByteArray sender;
    QByteArray newNick;
    bool operator==(const NickChange&) const = default;
};

// One letter of a mode change with its sign and, when its kind takes one,
// its parameter.
struct ModeChange {
    char sign = '+';
    char letter = 0;
    QByteArray parameter;
    bool operator==(const ModeChange&) const = default;
};

// A channel's modes (split by the server's CHANMODES and PREFIX) or a
// user's (letters only). `words` is the change as written after the target.
struct Mode {
    QByteArray sender;
    QByteArray target;
    bool channel = false;
    QList<ModeChange> changes;
    QByteArrayList words;
    bool operator==(const Mode&) const = default;
};

struct Topic {
    QByteArray sender;
    QByteArray channel;
    QByteArray topic; // empty: cleared
    bool operator==(const Topic&) const = default;
};

struct Ping {
    QByteArray token;
    bool operator==(const Ping&) const = default;
};

// CAP LS, ACK, NAK, NEW, DEL: "more" when an LS line says others follow.
struct Capability {
    QByteArray subcommand; // upper-cased
    QByteArray list;
    bool more = false;
    bool operator==(const Capability&) const = default;
};

struct Authenticate {
    QByteArray payload;
    bool operator==(const Authenticate&) const = default;
};

// CHGHOST: the sender's new user and host.
struct HostChange {
    QByteArray sender;
    QByteArray user;
    QByteArray host;
    bool operator==(const HostChange&) const = default;
};

// "opbot INVITE me #invite".
struct Invite {
    QByteArray sender;
    QByteArray target;
    QByteArray channel;
    bool operator==(const Invite&) const = default;
};

// AWAY and ACCOUNT of others: nothing the client keeps.
struct Presence {
    QByteArray sender;
    bool operator==(const Presence&) const = default;
};

// Any numeric reply: its code, the nick it is addressed to and what follows.
struct Numeric {
    QByteArray code;
    QByteArray target;
    QByteArrayList fields; // after the target
    bool trailing = false; // the last field came after a ":"
    bool operator==(const Numeric&) const = default;
};

// 001: the nick we are registered as (empty when it is none) and the
// "user@host" the closing word names, when it does.
struct Welcome {
    QByteArray nick;
    QByteArray userHost;
    Numeric reply;
    bool operator==(const Welcome&) const = default;
};

// 005: the tokens between our nick and the closing text.
struct ServerSupport {
    QByteArrayList tokens;
    Numeric reply;
    bool operator==(const ServerSupport&) const = default;
};

// 332 "me #chan :topic".
struct TopicReply {
    QByteArray channel;
    QByteArray topic;
    bool operator==(const TopicReply&) const = default;
};

// 353 "me = #chan :@alice +bob", without the "=" from older servers.
struct NamesMember {
    QByteArray prefixes; // "@+" with multi-prefix
    QByteArray nick;     // without user and host (userhost-in-names)
    bool operator==(const NamesMember&) const = default;
};
struct Names {
    QByteArray channel;
    QByteArray text; // the entries as sent
    QList<NamesMember> members;
    bool operator==(const Names&) const = default;
};

// ERROR: the server closes the link, and says why.
struct ClosingLink {
    QByteArray reason;
    bool operator==(const ClosingLink&) const = default;
};

// A command the client does not act on; `text` is its trailing parameter.
struct Other {
    QByteArray command;
    QByteArray text;
    bool trailing = false;
    bool operator==(const Other&) const = default;
};

// A message that does not fit its type: too few parameters, or an empty or
// impossible name where a name must be. It never reaches a handler.
struct Malformed {
    QByteArray command;
    bool operator==(const Malformed&) const = default;
};

using Message =
    std::variant<Malformed, Other, Privmsg, Notice, Join, Part, Kick, Quit, NickChange, Mode, Topic,
                 Ping, Capability, Authenticate, HostChange, Presence, Invite, Numeric, Welcome,
                 ServerSupport, TopicReply, Names, ClosingLink>;

// The typed value of a received message, by what the server said of itself.
Message Typed(const IrcMessage& message, const ServerOptions& server);

// The CTCP frame of a message text, when it has one.
std::optional<Ctcp> CtcpOf(const QByteArray& text);

} // namespace orvex::inbound
