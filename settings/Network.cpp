// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Network.h"

namespace orvex {

// Fills the gaps in a network's data: a first server is added when there is none, and empty
// identity fields are taken from a fallback.
NetworkServer& FirstServer(Network& network) {
    if (network.servers.empty())
        network.servers.emplace_back();
    return network.servers.front();
}

// The alternative nicks fall back as a whole list; the two lists are not merged.
Identity EffectiveIdentity(const Identity& own, const Identity& fallback) {
    const auto either = [](const QString& mine, const QString& other) {
        return mine.isEmpty() ? other : mine;
    };
    return {either(own.nick, fallback.nick),
            own.alternativeNicks.isEmpty() ? fallback.alternativeNicks : own.alternativeNicks,
            either(own.user, fallback.user), either(own.realName, fallback.realName)};
}

} // namespace orvex
