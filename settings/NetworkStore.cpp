// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/NetworkStore.h"

#include "platform/store/RegistryKey.h"
#include "settings/TrustedHosts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Turns the list of networks into store values and back. Each network is one JSON text under its
// index, holding what may be read openly, while passwords, channel keys and commands go into
// separate secret values beside it. Reading therefore takes two steps, NetworkOf for the JSON and
// then ReadSecrets for the rest, and writing mirrors them. The count value says how many indexes
// to read, and its absence tells the caller that no list was ever stored.
const QString kCountValue = u"NetworkCount"_s;

// ValueName(2) gives "Network2" and ValueName(2, u"Pwd") gives "Network2Pwd".
QString ValueName(std::uint32_t index, QStringView part = {}) {
    return u"Network"_s + QString::number(index) + part.toString();
}

// Must list every part that WriteSecrets writes: WriteNetworks goes through it for removed
// networks, and a part left out here would keep its old value in the store.
constexpr QStringView kSecretParts[] = {u"Pwd", u"AccountPwd", u"ProxyPwd", u"ChannelKeys",
                                        u"Commands"};

// These words are part of the stored format and must match those ProxyKindOf recognises, or a
// saved proxy is read back as none.
QString ProxyKindName(NetworkProxy::Kind kind) {
    switch (kind) {
    case NetworkProxy::Kind::Socks5:
        return u"socks5"_s;
    case NetworkProxy::Kind::HttpConnect:
        return u"http"_s;
    case NetworkProxy::Kind::None:
        break;
    }
    return u"none"_s;
}

// An unknown or missing word reads as no proxy.
NetworkProxy::Kind ProxyKindOf(const QString& name) {
    if (name == u"socks5")
        return NetworkProxy::Kind::Socks5;
    if (name == u"http")
        return NetworkProxy::Kind::HttpConnect;
    return NetworkProxy::Kind::None;
}

// The fallback stands in for a missing value, one that is not a whole number and one outside 1 to
// 65535: with fallback 6667, both 0 and 70000 give 6667.
std::uint16_t PortOf(const QJsonValue& value, std::uint16_t fallback) {
    const int port = value.toInt(fallback);
    return port > 0 && port <= 0xFFFF ? static_cast<std::uint16_t>(port) : fallback;
}

QJsonObject ServerObject(const NetworkServer& server) {
    return {{u"host"_s, server.host},
            {u"port"_s, server.port},
            {u"tls"_s, server.tls},
            {u"trustedCert"_s, server.trustedFingerprint}};
}

// Missing keys give an empty host, port 6667 and no TLS. The fingerprint is normalized again,
// since the text could have been edited in the store.
NetworkServer ServerOf(const QJsonObject& object) {
    return {object[u"host"].toString(), PortOf(object[u"port"], 6667), object[u"tls"].toBool(),
            NormalizedFingerprint(object[u"trustedCert"].toString())};
}

// Everything of the network that is not secret, as a reader of the store sees it.
QJsonObject NetworkObject(const Network& network) {
    QJsonArray servers;
    for (const NetworkServer& server : network.servers)
        servers.append(ServerObject(server));
    QJsonArray channels;
    // Only the names go in here; the keys are stored by ChannelKeysText as a secret.
    for (const AutoJoinChannel& channel : network.channels)
        channels.append(channel.name);
    const NetworkProxy& proxy = network.proxy;
    // The key names are the stored format, read back by NetworkOf, so the two must change
    // together. The code page is widened to qint64 because QJsonValue has no constructor for an
    // unsigned 32-bit number.
    return {{u"name"_s, network.name},
            {u"servers"_s, servers},
            {u"nick"_s, network.identity.nick},
            {u"altNicks"_s, QJsonArray::fromStringList(network.identity.alternativeNicks)},
            {u"user"_s, network.identity.user},
            {u"realName"_s, network.identity.realName},
            {u"account"_s, network.login.account},
            {u"clientCert"_s, network.login.clientCertificate},
            {u"codePage"_s, static_cast<qint64>(network.codePage)},
            {u"channels"_s, channels},
            {u"connectAtStart"_s, network.connectAtStart},
            {u"proxy"_s, QJsonObject{{u"type"_s, ProxyKindName(proxy.kind)},
                                     {u"host"_s, proxy.host},
                                     {u"port"_s, proxy.port},
                                     {u"user"_s, proxy.user}}}};
}

// Anything but an array gives an empty list. An item that is not a string becomes an empty string
// and keeps its place.
QStringList StringsOf(const QJsonValue& value) {
    QStringList strings;
    for (const QJsonValue& item : value.toArray())
        strings.append(item.toString());
    return strings;
}

// The passwords, channel keys and commands are still empty in the result; ReadSecrets fills them
// in.
Network NetworkOf(const QJsonObject& object) {
    Network network;
    network.name = object[u"name"].toString();
    for (const QJsonValue& server : object[u"servers"].toArray())
        network.servers.push_back(ServerOf(server.toObject()));
    network.identity = {object[u"nick"].toString(), StringsOf(object[u"altNicks"]),
                        object[u"user"].toString(), object[u"realName"].toString()};
    network.login.account = object[u"account"].toString();
    network.login.clientCertificate = object[u"clientCert"].toString();
    network.codePage = static_cast<std::uint32_t>(object[u"codePage"].toInteger());
    for (const QString& channel : StringsOf(object[u"channels"]))
        network.channels.push_back({channel, {}});
    network.connectAtStart = object[u"connectAtStart"].toBool();
    const QJsonObject proxy = object[u"proxy"].toObject();
    network.proxy = {ProxyKindOf(proxy[u"type"].toString()),
                     proxy[u"host"].toString(),
                     PortOf(proxy[u"port"], 1080),
                     proxy[u"user"].toString(),
                     {}};
    return network;
}

// Maps channel names to keys, leaving out channels without one: "#a" with key "x" and "#b" with
// none give {"#a":"x"}. Should a name occur twice with keys, the last one is kept.
QString ChannelKeysText(const std::vector<AutoJoinChannel>& channels) {
    QJsonObject keys;
    for (const AutoJoinChannel& channel : channels) {
        if (!channel.key.isEmpty())
            keys.insert(channel.name, channel.key);
    }
    return keys.isEmpty() ? QString()
                          : QString::fromUtf8(QJsonDocument(keys).toJson(QJsonDocument::Compact));
}

// Matches the keys by exact channel name. A channel missing from the text, or a text that is not a
// JSON object, leaves the key empty.
void TakeChannelKeys(std::vector<AutoJoinChannel>& channels, const QString& text) {
    const QJsonObject keys = QJsonDocument::fromJson(text.toUtf8()).object();
    for (AutoJoinChannel& channel : channels)
        channel.key = keys[channel.name].toString();
}

// An array keeps the order of the commands and any spaces or quotes inside them.
QString CommandsText(const QStringList& commands) {
    if (commands.isEmpty())
        return {};
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(commands)).toJson(QJsonDocument::Compact));
}

// Needs the channels already in place, because their keys are assigned by name; call it after
// NetworkOf.
void ReadSecrets(RegistryKey& key, std::uint32_t index, Network& network) {
    const auto secret = [&](QStringView part) {
        return key.ReadSecret(ValueName(index, part), u""_s);
    };
    network.login.serverPassword = secret(u"Pwd");
    network.login.accountPassword = secret(u"AccountPwd");
    network.proxy.password = secret(u"ProxyPwd");
    TakeChannelKeys(network.channels, secret(u"ChannelKeys"));
    network.connectCommands =
        StringsOf(QJsonDocument::fromJson(secret(u"Commands").toUtf8()).array());
}

// The commands count as secret as well, since a line such as "/msg NickServ ..." can carry a
// password.
void WriteSecrets(RegistryKey& key, std::uint32_t index, const Network& network) {
    key.WriteSecret(ValueName(index, u"Pwd"), network.login.serverPassword);
    key.WriteSecret(ValueName(index, u"AccountPwd"), network.login.accountPassword);
    key.WriteSecret(ValueName(index, u"ProxyPwd"), network.proxy.password);
    key.WriteSecret(ValueName(index, u"ChannelKeys"), ChannelKeysText(network.channels));
    key.WriteSecret(ValueName(index, u"Commands"), CommandsText(network.connectCommands));
}

} // namespace

// Returns no value when the count is missing, which makes LoadNetworks turn to the server slots; a
// count of 0 gives an empty list instead.
std::optional<std::vector<Network>> ReadNetworks(RegistryKey& key) {
    const std::optional<std::uint32_t> count = key.FindNumber(kCountValue);
    if (!count)
        return std::nullopt;
    std::vector<Network> networks;
    for (std::uint32_t index = 0; index < *count; ++index) {
        const QJsonDocument text =
            QJsonDocument::fromJson(key.FindString(ValueName(index)).value_or(QString()).toUtf8());
        // A missing value and a text that is not a JSON object end up here alike, and do not stop
        // the networks after it from being read.
        if (!text.isObject())
            continue;
        Network network = NetworkOf(text.object());
        // The index is the one in the store, not the position in networks, because the secrets are
        // named after it.
        ReadSecrets(key, index, network);
        networks.push_back(std::move(network));
    }
    return networks;
}

// Only puts the values into key; the caller commits them. storedCount is the number of networks
// the store held before.
void WriteNetworks(RegistryKey& key, const std::vector<Network>& networks,
                   std::uint32_t storedCount) {
    const auto count = static_cast<std::uint32_t>(networks.size());
    key.WriteNumber(kCountValue, count);
    for (std::uint32_t index = 0; index < count; ++index) {
        const QJsonDocument text(NetworkObject(networks[index]));
        key.WriteString(ValueName(index), QString::fromUtf8(text.toJson(QJsonDocument::Compact)));
        WriteSecrets(key, index, networks[index]);
    }
    // Clears what a longer list left behind: with storedCount 5 and 3 networks now, indexes 3 and
    // 4 are handled. When the list grew or kept its length the loop does not run.
    for (std::uint32_t index = count; index < storedCount; ++index) {
        key.Remove(ValueName(index));
        for (QStringView part : kSecretParts)
            key.WriteSecret(ValueName(index, part), QString());
    }
}

} // namespace orvex
