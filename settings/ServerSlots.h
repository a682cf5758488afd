// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Network.h"

#include <cstdint>
#include <vector>

namespace orvex {

class RegistryKey;

// Earlier versions kept five server slots ("Server0".."Server4" and their
// "pwd", "Port", "CodePage", "TLS", "TrustedCert", "Account", "AccountPwd",
// "ClientCert"), one of them active ("aserv").
inline constexpr int kServerSlotCount = 5;

// The built-in slots as networks: one host of IRCnet, two of QuakeNet, one
// of UnderNet and one of DALnet, each named by its address.
std::vector<Network> BuiltInNetworks();

struct SlotNetworks {
    std::vector<Network> networks; // the five slots, in slot order
    std::uint32_t active = 0;      // the slot "aserv" named, 0 when out of range
};

// The slots as the user saw them, one network each, named by its address and
// with no identity of its own (the default identity is the one the slots
// shared). A slot whose address is missing or empty keeps its built-in
// server. The slots' values are left as they were, so that an older version
// still starts on the same store; only a password an even older one left in
// plain text is protected in its place.
SlotNetworks ReadServerSlots(RegistryKey& key);

} // namespace orvex
