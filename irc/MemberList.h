#pragma once

#include <QStringList>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

// One nick in one channel. Nicks carry no "@" or "+" mark.
struct MemberEntry {
    std::string nick;
    std::string channel;
    bool operator==(const MemberEntry&) const = default;
};

// Which nick is in which channel, in order of insertion. The network thread
// changes it while parsing; the UI thread reads it at any time, so every
// operation takes the list's lock. None of them calls out while holding it.
// Comparisons are exact byte comparisons.
class MemberList {
public:
    // Appends the pair unless it is already there.
    void Add(std::string_view nick, std::string_view channel);
    // Removes the first entry of the pair; false when there is none.
    bool Remove(std::string_view nick, std::string_view channel);
    void RemoveChannel(std::string_view channel);
    void RenameNick(std::string_view oldNick, std::string_view newNick);
    // The first entry of the nick, in list order.
    std::optional<MemberEntry> FirstOfNick(std::string_view nick) const;
    void Clear();
    std::vector<MemberEntry> Entries() const;

    // Append the nicks of a channel, or the channels of a nick, as wide text.
    void NicksInChannel(std::string_view channel, QStringList& result,
                        std::uint32_t codePage) const;
    void ChannelsOfNick(std::string_view nick, QStringList& result, std::uint32_t codePage) const;

private:
    mutable std::mutex mutex_;
    std::vector<MemberEntry> entries_;
};

} // namespace orvex
