// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Network.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvex {

class RegistryKey;

// The networks in the store: "NetworkCount", then for each network n a JSON
// text "Network<n>" with everything but its secrets, and the secrets, each
// protected: "Network<n>Pwd", "Network<n>AccountPwd", "Network<n>ProxyPwd",
// "Network<n>ChannelKeys" and "Network<n>Commands" (commands often carry an
// identify password).

// Nothing when the store holds no networks yet (a first run, or a store of
// the five server slots). A network whose text does not read is left out.
std::optional<std::vector<Network>> ReadNetworks(RegistryKey& key);

// Writes `networks` and removes what is stored of networks beyond them, of
// the `storedCount` the store held.
void WriteNetworks(RegistryKey& key, const std::vector<Network>& networks,
                   std::uint32_t storedCount);

} // namespace orvex
