// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace orvex {

// One channel of a LIST reply, as the user reads it: the topic without its
// formatting codes.
struct ListedChannel {
    QString name;
    int users = 0;
    QString topic;
    bool operator==(const ListedChannel&) const = default;
};

// The channels of the last LIST, in the order the server sent them. A
// listing of tens of thousands arrives over many batches; whoever shows it
// takes what was added since it last looked (Entries() past its count), and
// starts again when the generation moved (a new listing began).
class ChannelListing {
public:
    // What a server may send is kept up to this, the largest networks' lists
    // with room to spare; the rest of a longer one is dropped.
    static constexpr qsizetype kMostEntries = 250000;

    // A new listing, empty so far: asked for, or its first entry came.
    void Begin();
    // The first entry after the end of a listing (or of none) begins a new one.
    void Add(ListedChannel channel);
    // The server's end of the listing; an end with no entry before it is an
    // empty listing. A listing cut short by a lost link ends as far as it came.
    void End();

    const QList<ListedChannel>& Entries() const { return entries_; }
    bool Complete() const { return complete_; }
    std::uint64_t Generation() const { return generation_; }

private:
    QList<ListedChannel> entries_;
    bool complete_ = true;
    std::uint64_t generation_ = 0;
};

} // namespace orvex
