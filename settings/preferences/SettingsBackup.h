// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ClientSettings.h"

namespace orvex {

// What Cancel puts back: the server slots, the active slot and the fields
// the dialog moves in and out of them. The three option flags and the sound
// file are not part of it.
struct SettingsBackup {
    std::array<ServerEntry, kServerSlotCount> servers;
    std::uint32_t aserv = 0;
    QString fullName;
    QString email;
    QString nick;
    QString user;
    QString server;
    QString pwd;
    std::uint32_t port = 0;
    std::uint32_t codePage = 0;
    std::uint32_t tls = 0;
    QString trustedCert;

    static SettingsBackup Of(const ClientSettings& settings) {
        return {settings.Servers, settings.aserv,    settings.FullName, settings.Email,
                settings.Nick,    settings.User,     settings.Server,   settings.pwd,
                settings.Port,    settings.CodePage, settings.TLS,      settings.TrustedCert};
    }

    // The caller holds the settings' connection-field lock.
    void PutBack(ClientSettings& settings) const {
        settings.Servers = servers;
        settings.aserv = aserv;
        settings.FullName = fullName;
        settings.Email = email;
        settings.Nick = nick;
        settings.User = user;
        settings.Server = server;
        settings.pwd = pwd;
        settings.Port = port;
        settings.CodePage = codePage;
        settings.TLS = tls;
        settings.TrustedCert = trustedCert;
    }
};

} // namespace orvex
