// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ServerSlots.h"

#include "platform/store/RegistryKey.h"
#include "settings/TrustedHosts.h"

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Turns the five server slots of an older store into networks. ReadServerSlots starts from
// BuiltInNetworks and lays slot n of the store over entry n, so the order of this table is the
// slot order. The address of a slot is settled first, then ReadSlot fills in port, code page, TLS
// and login. Reading can also write: ReadSlotSecret protects a plain-text password in its place.
constexpr const char16_t* kBuiltInHosts[kServerSlotCount] = {
    u"open.ircnet.net",  // IRCnet
    u"irc.quakenet.org", // QuakeNet
    u"se.quakenet.org",  // QuakeNet
    u"irc.undernet.org", // UnderNet
    u"irc.dal.net",      // DALnet
};

// "Server0" .. "Server4".
QString SlotValue(QStringView name, int slot) {
    return name.toString() + QString::number(slot);
}

Network NamedByAddress(const NetworkServer& server) {
    Network network;
    network.name = server.host;
    network.servers.push_back(server);
    return network;
}

// A plain-text password of the earliest versions is read as it is and
// protected where it lies: later versions read it protected too.
QString ReadSlotSecret(RegistryKey& key, const QString& name) {
    // The plain form is tried first, and the text found is returned directly, so the password also
    // reaches the caller on the run that protects it.
    if (const std::optional<QString> plain = key.FindString(name)) {
        key.WriteSecret(name, *plain);
        return *plain;
    }
    return key.ReadSecret(name, u""_s);
}

// Takes the network by value and hands it back filled in. A number missing from the store leaves
// the port and code page as they came in, while a missing text gives an empty field.
Network ReadSlot(RegistryKey& key, int slot, Network network) {
    NetworkServer& server = FirstServer(network);
    const auto number = [&](QStringView name, std::uint32_t fallback) {
        return key.FindNumber(SlotValue(name, slot)).value_or(fallback);
    };
    const auto text = [&](QStringView name) {
        return key.FindString(SlotValue(name, slot)).value_or(QString());
    };
    network.login.serverPassword = ReadSlotSecret(key, SlotValue(u"pwd", slot));
    // A port above 65535 keeps its low 16 bits.
    server.port = static_cast<std::uint16_t>(number(u"Port", server.port));
    network.codePage = number(u"CodePage", network.codePage);
    // Any number but 0 turns TLS on; a missing one leaves it off.
    server.tls = number(u"TLS", 0) != 0;
    server.trustedFingerprint = NormalizedFingerprint(text(u"TrustedCert"));
    network.login.account = text(u"Account");
    network.login.accountPassword = ReadSlotSecret(key, SlotValue(u"AccountPwd", slot));
    network.login.clientCertificate = text(u"ClientCert");
    return network;
}

} // namespace

std::vector<Network> BuiltInNetworks() {
    std::vector<Network> networks;
    for (const char16_t* host : kBuiltInHosts)
        networks.push_back(NamedByAddress({QString::fromUtf16(host)}));
    return networks;
}

SlotNetworks ReadServerSlots(RegistryKey& key) {
    SlotNetworks fromSlots{BuiltInNetworks(), 0};
    for (int slot = 0; slot < kServerSlotCount; ++slot) {
        Network& network = fromSlots.networks[static_cast<std::size_t>(slot)];
        const QString address = key.FindString(SlotValue(u"Server", slot)).value_or(network.name);
        // An empty address skips the whole slot, its port and login included. A missing one has
        // become the built-in name above, and the slot's other values are still read.
        if (address.isEmpty())
            continue;
        network.name = address;
        FirstServer(network).host = address;
        network = ReadSlot(key, slot, std::move(network));
    }
    const std::uint32_t active = key.FindNumber(u"aserv"_s).value_or(0);
    // A stored 4 is kept and a stored 5 gives 0, so the result is an index of the networks.
    fromSlots.active = active < kServerSlotCount ? active : 0;
    return fromSlots;
}

} // namespace orvex
