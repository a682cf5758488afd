// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/ChannelListing.h"
#include "events/NotificationLimit.h"
#include "irc/InboundMessage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace orvex {

// What a handler decides a received message does, as values: the handlers
// return them, and the one executor (RunEffects) carries them out in order,
// so that a handler can be tried with a table and no socket or window.

// A finished fragment for the named tab ("System" included); dropped when
// there is none.
struct ShowLine {
    QString tab;
    QString fragment;
    bool operator==(const ShowLine&) const = default;
};

// A step about one tab by its name; each kind is a type of its own.
template <typename Kind> struct TabStep {
    QString name;
    bool operator==(const TabStep&) const = default;
};
// Opens the tab unless it is open, takes it over from a server left behind,
// and shows it.
using OpenAndShowTab = TabStep<struct OpenAndShowTabKind>;
// The same, but the tab shown so far stays shown; the new one gets its
// lines as a hidden tab does.
using OpenTabBehind = TabStep<struct OpenTabBehindKind>;
// Closes a channel's tab; "System" is shown when it was open.
using CloseChannelTab = TabStep<struct CloseChannelTabKind>;
// The user was kicked: the tab stays, marked, and closing it sends no PART.
using MarkKicked = TabStep<struct MarkKickedKind>;
// A tab of a server left before is this one's now.
using TakeOverTab = TabStep<struct TakeOverTabKind>;
// A line in the tab named the user: its mark shows while it is hidden.
using MarkHighlighted = TabStep<struct MarkHighlightedKind>;
// The nick the server now knows us by; the stored nick takes it only when
// the user asked for it (and is saved then).
using OwnNickChanged = TabStep<struct OwnNickChangedKind>;

// Who spoke last in a tab, for the nick completion.
struct NoteSpeaker {
    QString tab;
    QString nick;
    bool operator==(const NoteSpeaker&) const = default;
};

// Tells the user on the desktop, within the notification limits.
struct NotifyUser {
    QString tab;
    QString text;
    NotifyKind kind = NotifyKind::Line;
    bool operator==(const NotifyUser&) const = default;
};

// The new-message sound, subject to the sound settings.
struct PlayNewMessageSound {
    bool operator==(const PlayNewMessageSound&) const = default;
};

// "user@host" as the server shows us to others.
struct OwnUserHost {
    QString userHost;
    bool operator==(const OwnUserHost&) const = default;
};

// "* opbot invites you to #invite" in the shown tab; a channel's name is a
// link that joins it on the server of this connection.
struct ShowInvitation {
    QString inviter;
    QString channel;
    bool linked = false;
    bool operator==(const ShowInvitation&) const = default;
};

struct SetTopic {
    QString tab;
    QString topic;
    bool operator==(const SetTopic&) const = default;
};

// A change of the member list, by the bytes the server sent.
template <typename Kind> struct MemberStep {
    QByteArray nick;
    QByteArray channel;
    bool operator==(const MemberStep&) const = default;
};
using AddMember = MemberStep<struct AddMemberKind>;
using RemoveMember = MemberStep<struct RemoveMemberKind>;
struct RenameMember {
    QByteArray from;
    QByteArray to;
    bool operator==(const RenameMember&) const = default;
};
// Gives or takes one status symbol ('@'), as a mode change does.
struct SetMemberStatus {
    QByteArray nick;
    QByteArray channel;
    char symbol = 0;
    bool on = true;
    bool operator==(const SetMemberStatus&) const = default;
};

template <typename Kind> struct ChannelStep {
    QByteArray channel;
    bool operator==(const ChannelStep&) const = default;
};
// Nobody is known in the channel any more (we left it, or joined it again).
using ForgetChannel = ChannelStep<struct ForgetChannelKind>;
// A names reply's first line starts the channel's list afresh, and its end
// lets the next reply start afresh again.
using NamesBegun = ChannelStep<struct NamesBegunKind>;
using NamesEnded = ChannelStep<struct NamesEndedKind>;
// A names reply's members, each with the prefixes it listed.
struct AddNamedMembers {
    QByteArray channel;
    QList<inbound::NamesMember> members;
    bool operator==(const AddNamedMembers&) const = default;
};

// A line to the server, each text converted to the code page on its way.
struct SendPart {
    QString channel;
    bool operator==(const SendPart&) const = default;
};
// A server's PING: the lines waiting for the screen are written first, then
// the PONG with its token goes out.
struct AnswerPing {
    QByteArray token;
    bool operator==(const AnswerPing&) const = default;
};
// The open channels (not the private talks) are joined again, once a
// connection, then the network's channels to join on connect, and its
// commands run.
struct RejoinChannels {
    QStringList channels;
    bool operator==(const RejoinChannels&) const = default;
};
// The server said what it supports (005): its options, and its case mapping
// for the member list and the tabs.
struct TakeServerOptions {
    QByteArrayList tokens;
    bool operator==(const TakeServerOptions&) const = default;
};
// The welcome came: the registration is done (a login never taken is said).
struct Registered {
    bool operator==(const Registered&) const = default;
};
// A CTCP answer ("VERSION Orvex ...", without its markers) to the sender's
// nick byte for byte; it goes out only while the session's limit allows
// one to that sender.
struct AnswerCtcp {
    QString sender;
    QByteArray nick;
    QByteArray text;
    bool operator==(const AnswerCtcp&) const = default;
};

// A WHOIS reply is shown as one block when it ends: each part adds its
// line to the nick's block under way (a part without a user line before it
// starts one), and the end shows the block in the shown tab and forgets it.
struct AddWhoisLine {
    QByteArray nick;
    QString fragment;
    bool operator==(const AddWhoisLine&) const = default;
};
struct EndWhois {
    QByteArray nick;
    bool operator==(const EndWhois&) const = default;
};

// The channel list: an entry the server listed (a first one after the end
// of the last listing starts the list afresh), and the listing's end.
struct ListChannel {
    ListedChannel channel;
    bool operator==(const ListChannel&) const = default;
};
struct EndChannelList {
    bool operator==(const EndChannelList&) const = default;
};

using Effect =
    std::variant<ShowLine, OpenAndShowTab, OpenTabBehind, TakeOverTab, CloseChannelTab, MarkKicked,
                 MarkHighlighted, OwnNickChanged, OwnUserHost, NoteSpeaker, NotifyUser,
                 PlayNewMessageSound, ShowInvitation, SetTopic, AddMember, RemoveMember,
                 RenameMember, SetMemberStatus, ForgetChannel, NamesBegun, AddNamedMembers,
                 NamesEnded, SendPart, AnswerCtcp, AnswerPing, RejoinChannels, TakeServerOptions,
                 Registered, AddWhoisLine, EndWhois, ListChannel, EndChannelList>;
using Effects = std::vector<Effect>;

} // namespace orvex
