#include "irc/MemberList.h"

#include "platform/text/CodePage.h"

#include <algorithm>

namespace orvex {

// Entries are at most 254 bytes long, which bounds the converted query texts too.

void MemberList::Add(std::string_view nick, std::string_view channel) {
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const MemberEntry& e) {
        return e.nick == nick && e.channel == channel;
    });
    if (found == entries_.end())
        entries_.push_back(MemberEntry{std::string(nick), std::string(channel)});
}

bool MemberList::Remove(std::string_view nick, std::string_view channel) {
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const MemberEntry& e) {
        return e.nick == nick && e.channel == channel;
    });
    if (found == entries_.end())
        return false;
    entries_.erase(found);
    return true;
}

void MemberList::RemoveChannel(std::string_view channel) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](const MemberEntry& e) { return e.channel == channel; });
}

void MemberList::RenameNick(std::string_view oldNick, std::string_view newNick) {
    std::lock_guard lock(mutex_);
    for (MemberEntry& entry : entries_) {
        if (entry.nick == oldNick)
            entry.nick = newNick;
    }
}

std::optional<MemberEntry> MemberList::FirstOfNick(std::string_view nick) const {
    std::lock_guard lock(mutex_);
    for (const MemberEntry& entry : entries_) {
        if (entry.nick == nick)
            return entry;
    }
    return std::nullopt;
}

void MemberList::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::vector<MemberEntry> MemberList::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

void MemberList::NicksInChannel(std::string_view channel, QStringList& result,
                                std::uint32_t codePage) const {
    std::lock_guard lock(mutex_);
    for (const MemberEntry& entry : entries_) {
        if (entry.channel == channel)
            result.append(BytesToWide(entry.nick, codePage));
    }
}

void MemberList::ChannelsOfNick(std::string_view nick, QStringList& result,
                                std::uint32_t codePage) const {
    std::lock_guard lock(mutex_);
    for (const MemberEntry& entry : entries_) {
        if (entry.nick == nick)
            result.append(BytesToWide(entry.channel, codePage));
    }
}

} // namespace orvex
