// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/NetworkSettings.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace orvex {

// One address of a network. The servers of a network are tried in turn.
struct NetworkServer {
    QString host;
    std::uint16_t port = 6667;
    bool tls = false;
    // The SHA-256 of the one certificate the user trusts for this server
    // although it failed the checks: 64 lower-case hex digits, empty: none.
    QString trustedFingerprint = {};

    friend bool operator==(const NetworkServer&, const NetworkServer&) = default;
};

// Who the user is on a network. An empty field means the settings' default
// identity.
struct Identity {
    QString nick;
    QStringList alternativeNicks; // tried in order when the nick is taken
    QString user;
    QString realName;

    friend bool operator==(const Identity&, const Identity&) = default;
};

// How the user logs in. The account and its password are a SASL PLAIN login;
// a client certificate file (PEM with its key), presented over TLS, is a SASL
// EXTERNAL one. Empty: none.
struct Login {
    QString serverPassword; // the PASS line
    QString account;
    QString accountPassword;
    QString clientCertificate;

    friend bool operator==(const Login&, const Login&) = default;
};

struct AutoJoinChannel {
    QString name;
    QString key; // empty: none

    friend bool operator==(const AutoJoinChannel&, const AutoJoinChannel&) = default;
};

// The proxy a network is reached through.
using NetworkProxy = ConnectionProxy;

struct Network {
    QString name; // what the user sees the network called
    std::vector<NetworkServer> servers;
    Identity identity;
    Login login;
    std::uint32_t codePage = 0; // see CodePageTable
    std::vector<AutoJoinChannel> channels;
    // Sent after registration, in order: typed lines ("/msg NickServ ...") or
    // raw ones.
    QStringList connectCommands;
    bool connectAtStart = false;
    NetworkProxy proxy;

    friend bool operator==(const Network&, const Network&) = default;
};

// The network's server the form fields show and the first one tried; a
// network without one gets an empty one.
NetworkServer& FirstServer(Network& network);

// The identity to use on a network: its own fields, the default's where its
// own are empty.
Identity EffectiveIdentity(const Identity& own, const Identity& fallback);

} // namespace orvex
