// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/MemberList.h"

#include <algorithm>
#include <vector>

namespace orvex {
namespace {

// Keeps channel membership in two mirrored hashes, nicks by channel and channels by nick. Names
// are cut and folded by Key before they index a hash, while the spelling to show is stored in the
// entry. Adding, removing and renaming must change both sides and entryCount_ together; status
// prefixes are kept on the channel side alone. Listings collect pointers to entries and sort them
// by the numbers handed out from nextOrder_.
QByteArrayView Cut(QByteArrayView name) {
    return name.first(std::min(name.size(), MemberList::kNameLength));
}

} // namespace

// Pairs the two constants by position, so they must keep the same length and order: 'o' is at
// index 2 of the modes, and index 2 of the prefixes is '@'.
char StatusPrefixOfMode(char mode) {
    const qsizetype rank = kStatusModes.indexOf(mode);
    return rank < 0 || mode == '\0' ? '\0' : kStatusPrefixes[rank];
}

void MemberList::SetCaseMapping(CaseMapping mapping) {
    // Stored keys were folded with the old mapping and could not be found under the new one.
    if (mapping != mapping_)
        Clear();
    mapping_ = mapping;
}

QByteArray MemberList::Key(QByteArrayView name) const {
    return FoldCase(Cut(name), mapping_);
}

bool MemberList::HasChannel(QByteArrayView channel) const {
    return channels_.contains(Key(channel));
}

void MemberList::Add(QByteArrayView nick, QByteArrayView channel) {
    ++revision_;
    const QByteArray channelKey = Key(channel);
    const QByteArray nickKey = Key(nick);
    if (!channels_.contains(channelKey))
        channels_.insert(channelKey, {Cut(channel).toByteArray(), nextOrder_++, {}});
    NamedSet& nicks = nicksIn_[channelKey];
    // A nick already present keeps its order and prefixes; in a full channel a new one is dropped.
    // The revision has moved on either way.
    if (nicks.contains(nickKey) || nicks.size() >= kMaxMembersPerChannel)
        return;
    // Both sides get the same number, so either listing follows the order of joining.
    const std::uint64_t order = nextOrder_++;
    nicks.insert(nickKey, {Cut(nick).toByteArray(), order, {}});
    channelsOf_[nickKey].append({channelKey, {channels_.value(channelKey).name, order, {}}});
    ++entryCount_;
}

// Clears the nick's side only; the caller takes care of nicksIn_ and the count. A nick left
// without channels loses its list too, so departed nicks don't pile up.
void MemberList::ForgetChannelOf(const QByteArray& nickKey, const QByteArray& channelKey) {
    const auto channels = channelsOf_.find(nickKey);
    if (channels == channelsOf_.end())
        return;
    channels->removeIf([&](const ChannelOfNick& of) { return of.key == channelKey; });
    if (channels->isEmpty())
        channelsOf_.erase(channels);
}

bool MemberList::Remove(QByteArrayView nick, QByteArrayView channel) {
    ++revision_;
    const QByteArray channelKey = Key(channel);
    const QByteArray nickKey = Key(nick);
    const auto nicks = nicksIn_.find(channelKey);
    if (nicks == nicksIn_.end() || nicks->remove(nickKey) == 0)
        return false;
    // The channel stays in channels_ even when its last nick goes, so HasChannel still finds it.
    ForgetChannelOf(nickKey, channelKey);
    --entryCount_;
    return true;
}

void MemberList::RemoveChannel(QByteArrayView channel) {
    ++revision_;
    const QByteArray channelKey = Key(channel);
    const NamedSet nicks = nicksIn_.take(channelKey);
    for (auto nick = nicks.begin(); nick != nicks.end(); ++nick)
        ForgetChannelOf(nick.key(), channelKey);
    entryCount_ -= nicks.size();
    channels_.remove(channelKey);
}

void MemberList::RenameNick(QByteArrayView oldNick, QByteArrayView newNick) {
    ++revision_;
    const QByteArray oldKey = Key(oldNick);
    const QByteArray newKey = Key(newNick);
    // Taken out before the loop, because a change of case alone ("bob" to "Bob") gives equal keys,
    // and the loop would otherwise append to the list it walks.
    const ChannelsOfNick channels = channelsOf_.take(oldKey);
    for (const ChannelOfNick& channel : channels) {
        NamedSet& nicks = nicksIn_[channel.key];
        const Named entry = nicks.take(oldKey);
        if (nicks.contains(newKey)) {
            --entryCount_; // the new nick was there already: one entry goes
            continue;
        }
        nicks.insert(newKey, {Cut(newNick).toByteArray(), entry.order, entry.prefixes});
        channelsOf_[newKey].append(channel);
    }
}

MemberList::Named* MemberList::MemberEntry(QByteArrayView nick, QByteArrayView channel) {
    const auto nicks = nicksIn_.find(Key(channel));
    if (nicks == nicksIn_.end())
        return nullptr;
    const auto entry = nicks->find(Key(nick));
    return entry == nicks->end() ? nullptr : &*entry;
}

// Kept in rank order whatever order they came in; unknown characters go.
void MemberList::SetPrefixes(QByteArrayView nick, QByteArrayView channel,
                             QByteArrayView prefixes) {
    Named* entry = MemberEntry(nick, channel);
    if (entry == nullptr)
        return;
    ++revision_;
    entry->prefixes.clear();
    // Walking the ranks rather than the input sorts and removes duplicates: "+@+" becomes "@+".
    for (char prefix : kStatusPrefixes) {
        if (prefixes.contains(prefix))
            entry->prefixes.append(prefix);
    }
}

void MemberList::SetPrefix(QByteArrayView nick, QByteArrayView channel, char prefix, bool on) {
    Named* entry = MemberEntry(nick, channel);
    if (entry == nullptr || !kStatusPrefixes.contains(prefix))
        return;
    // Works on a copy, since SetPrefixes clears the entry's bytes before it reads its argument.
    QByteArray prefixes = entry->prefixes;
    prefixes.replace(QByteArrayView(&prefix, 1), QByteArrayView());
    if (on)
        prefixes.append(prefix);
    SetPrefixes(nick, channel, prefixes);
}

QByteArray MemberList::PrefixesOf(QByteArrayView nick, QByteArrayView channel) const {
    return nicksIn_.value(Key(channel)).value(Key(nick)).prefixes;
}

// The revision and nextOrder_ are not reset, so a view holding an older revision still notices the
// change.
void MemberList::Clear() {
    ++revision_;
    channels_.clear();
    nicksIn_.clear();
    channelsOf_.clear();
    entryCount_ = 0;
}

QByteArrayList MemberList::InOrder(std::vector<const Named*> entries) {
    // A QHash has no useful order of its own, and RenameNick can append an older channel behind a
    // newer one, so both listings need this sort.
    std::sort(entries.begin(), entries.end(),
              [](const Named* a, const Named* b) { return a->order < b->order; });
    QByteArrayList names;
    names.reserve(static_cast<qsizetype>(entries.size()));
    for (const Named* entry : entries)
        names.append(entry->name);
    return names;
}

QByteArrayList MemberList::NicksIn(QByteArrayView channel) const {
    const auto nicks = nicksIn_.constFind(Key(channel));
    if (nicks == nicksIn_.constEnd())
        return {};
    std::vector<const Named*> entries;
    entries.reserve(static_cast<std::size_t>(nicks->size()));
    for (const Named& entry : *nicks)
        entries.push_back(&entry);
    return InOrder(std::move(entries));
}

QByteArrayList MemberList::ChannelsOf(QByteArrayView nick) const {
    const auto channels = channelsOf_.constFind(Key(nick));
    if (channels == channelsOf_.constEnd())
        return {};
    std::vector<const Named*> entries;
    for (const ChannelOfNick& of : *channels)
        entries.push_back(&of.channel);
    return InOrder(std::move(entries));
}

} // namespace orvex
