// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ChannelListing.h"

namespace orvex {

void ChannelListing::Begin() {
    entries_.clear();
    complete_ = false;
    // The count alone cannot show a restart: a reader that took 300 entries may next find 500, all
    // of them new.
    ++generation_;
}

void ChannelListing::Add(ListedChannel channel) {
    if (complete_)
        Begin();
    if (entries_.size() < kMostEntries)
        entries_.append(std::move(channel));
}

void ChannelListing::End() {
    if (complete_)
        Begin();
    complete_ = true;
}

} // namespace orvex
