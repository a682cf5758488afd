// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/CaseMapping.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QList>

#include <cstdint>
#include <vector>

namespace orvex {

// The status prefixes of channel members, highest rank first, and the
// channel modes that give them (q a o h v), as servers use them unless
// they announce others.
inline constexpr QByteArrayView kStatusPrefixes = "~&@%+";
inline constexpr QByteArrayView kStatusModes = "qaohv";

// The prefix that mode letter `mode` gives; 0 for a mode that gives none.
char StatusPrefixOfMode(char mode);

// Which nick is in which channel: a lookup by channel and by nick costs the
// same however many there are. Names are compared by the server's case
// mapping and kept as the server first wrote them (cut to kNameLength
// bytes); listings come in the order the entries were added. One owner
// changes and reads it, so it has no lock.
class MemberList {
public:
    static constexpr qsizetype kNameLength = 254;
    // A channel takes no more names than this, whatever a server sends.
    static constexpr qsizetype kMaxMembersPerChannel = 100000;

    // Folding changes: the list starts again empty.
    void SetCaseMapping(CaseMapping mapping);
    CaseMapping caseMapping() const { return mapping_; }

    bool HasChannel(QByteArrayView channel) const;
    // Adds the pair unless it is there (the channel too when it is new).
    void Add(QByteArrayView nick, QByteArrayView channel);
    // False when the pair was not there.
    bool Remove(QByteArrayView nick, QByteArrayView channel);
    void RemoveChannel(QByteArrayView channel);
    void RenameNick(QByteArrayView oldNick, QByteArrayView newNick);
    // The member's status prefixes, highest rank first ("@+"); a nick that
    // is not in the channel is left alone.
    void SetPrefixes(QByteArrayView nick, QByteArrayView channel, QByteArrayView prefixes);
    // Gives or takes one prefix, as a mode change does.
    void SetPrefix(QByteArrayView nick, QByteArrayView channel, char prefix, bool on);
    QByteArray PrefixesOf(QByteArrayView nick, QByteArrayView channel) const;
    void Clear();

    QByteArrayList NicksIn(QByteArrayView channel) const;
    QByteArrayList ChannelsOf(QByteArrayView nick) const;
    qsizetype EntryCount() const { return entryCount_; }
    // Moves on with every change, so that a view can tell when to show the
    // list again.
    std::uint64_t Revision() const { return revision_; }

private:
    struct Named {
        QByteArray name;
        std::uint64_t order = 0;
        QByteArray prefixes; // in a channel's set only
    };
    using NamedSet = QHash<QByteArray, Named>; // by folded name
    // A nick shares only the few channels we are in with us: a short list
    // of them, where a hash of its own would take kilobytes for every nick.
    struct ChannelOfNick {
        QByteArray key; // folded
        Named channel;
    };
    using ChannelsOfNick = QList<ChannelOfNick>;

    QByteArray Key(QByteArrayView name) const;
    Named* MemberEntry(QByteArrayView nick, QByteArrayView channel);
    void ForgetChannelOf(const QByteArray& nickKey, const QByteArray& channelKey);
    static QByteArrayList InOrder(std::vector<const Named*> entries);

    CaseMapping mapping_ = CaseMapping::Rfc1459;
    QHash<QByteArray, Named> channels_;            // folded channel -> its name
    QHash<QByteArray, NamedSet> nicksIn_;          // folded channel -> its nicks
    QHash<QByteArray, ChannelsOfNick> channelsOf_; // folded nick -> its channels
    std::uint64_t nextOrder_ = 0;
    qsizetype entryCount_ = 0;
    std::uint64_t revision_ = 0;
};

} // namespace orvex
