// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ClientSession.h"

namespace orvex {

void ClientSession::SetLink(LinkState link) {
    if (link == link_)
        return;
    link_ = link;
    emit linkStateChanged(link);
}

void ClientSession::BeginAttempt(const QString& nick) {
    facts_ = ConnectionFacts();
    facts_.ownNick = nick;
    // End() on a complete listing would empty it, so only one cut short is ended.
    if (!listing_.Complete())
        listing_.End();
    // Last, so that linkStateChanged finds the new facts already set.
    SetLink(LinkState::Connecting);
}

void ClientSession::RecordLine(const QString& line) {
    // Dropping the oldest first keeps the count at kRecentLineCount.
    recentLines_.removeFirst();
    recentLines_.append(line);
    emit recentLinesChanged();
}

} // namespace orvex
