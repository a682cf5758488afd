// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/NetworkSettings.h"
#include "settings/SettingsRecord.h"
#include "settings/StsPolicies.h"
#include "settings/TrustedHosts.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace orvex {

class RegistryKey;

// The user's settings, kept under "Software\Orvex" of the per-user store.
// Read and written on the user interface thread only; a connection attempt
// takes a copy of what it needs (CurrentConnectionParameters).
class ClientSettings : public NetworkSettings, public SettingsRecord {
public:
    // Every field at its built-in default, the five built-in networks the
    // list, the first one active.
    ClientSettings();

    // The record of the values, without the session's state. A dialog edits
    // a copy and hands it back on OK; a record without networks keeps the
    // networks there were.
    const SettingsRecord& Record() const { return *this; }
    void ReplaceRecord(const SettingsRecord& record);

    // The network connections go to (ActiveNetwork names it).
    const Network& CurrentNetwork() const;
    Network& CurrentNetwork();
    // The current network's code page, of every text to and from its server.
    std::uint32_t CodePage() const { return CurrentNetwork().codePage; }
    // The identity whose fields stand in for a network's empty ones.
    Identity DefaultIdentity() const;

    // The current network's server that connections go to, of its servers
    // tried in turn: UseNextServer moves on to the next after one failed (the
    // last is followed by the first again). Another network made current
    // starts at its first.
    std::size_t CurrentServerIndex() const;
    void UseNextServer();

    // What is sent once the current network registered us: its channels
    // (with their keys) and its commands. Nothing for a session server,
    // which is none of the network's.
    std::vector<AutoJoinChannel> ChannelsOnConnect() const;
    QStringList CommandsOnConnect() const;

    // The server confirmed the nick the user asked for: it is kept where the
    // nick came from, the current network's own identity or the default one.
    void KeepOwnNick(const QString& nick);

    // Keeping the system awake while connected is on by default in the
    // Pocket PC layout, the one device that suspends soon when idle and shows
    // the option; elsewhere the desktop's own power settings are left to
    // decide. Called before LoadSettings, which keeps a stored value.
    void UseDeviceDefaults(bool pocketPc) { PreventSuspend = pocketPc ? 1 : 0; }

    // Reads the store, creating every missing value with the field's current
    // value. A store of the five server slots is read into five networks,
    // which are stored beside the slots. When the store cannot be read the
    // fields keep their defaults and false is returned, with the reason in
    // LastStoreError().
    bool LoadSettings();

    // Writes the record as one transaction: all of it is stored or none.
    // False, with the reason in LastStoreError(), when the store refused it.
    // "SndFile" and "ActiveNetwork" are written only while the Preferences
    // window is open (see SetOpenSoundFileField); other saves leave them as
    // stored. The five server slots of earlier versions are never written.
    bool SaveSettings();

    // Why the last load or save failed, or a note that a damaged settings
    // file was set aside; empty when all went well.
    const QString& LastStoreError() const { return lastStoreError_; }

    // The Preferences window gives the text of its sound-file field while it
    // is open, and an empty function when it closes.
    void SetOpenSoundFileField(std::function<QString()> field);

    // Trusts the certificate of SHA-256 `fingerprint` (hex) for the server
    // connections go to, in place of any trusted before, and saves: for that
    // server of the current network, or for the host and port of a session
    // server. Changes
    // nothing and returns false when that server is no longer `server` on
    // `port` (the user switched while being asked) or the fingerprint is not
    // 64 hex digits.
    // False too when the store refused the save: the certificate is then
    // trusted for this run only.
    bool TrustCertificate(const QString& server, std::uint16_t port, const QByteArray& fingerprint);

    // A server for this run only, named on the command line or by a link:
    // while one is set, connections go there instead of to the current
    // server. It is never stored, and neither is its nick: saves keep the
    // user's own nick unless it was changed after the session began.
    struct SessionServer {
        QString host;
        std::uint16_t port = 6667;
        bool tls = false;
        QString nick; // empty: the user's nick
    };
    void UseSessionServer(const SessionServer& server);
    const std::optional<SessionServer>& CurrentSessionServer() const { return session_; }

    // A server's strict transport policy, received over TLS from host on
    // port: kept for durationSeconds (0 withdraws it) and stored with the
    // next save. Every attempt to that host then goes over TLS to port,
    // whatever its server's settings say.
    void KeepStsPolicy(const QString& host, std::uint16_t port, std::int64_t durationSeconds);
    // A policy seen in clear text is not kept (anyone on the path could have
    // sent it); it only sends the attempts of this run over TLS to port.
    void UpgradeThisRun(const QString& host, std::uint16_t port);

    ConnectionParameters CurrentConnectionParameters() const override;
    bool SaveTrafficTotals(std::uint32_t totalSent, std::uint32_t totalReceived) override;

private:
    void LoadNetworks(RegistryKey& key);
    // The nick a save writes: the user's own while the session's is in use.
    QString StoredNick() const;
    bool TrustForCurrentServer(const QString& server, std::uint16_t port,
                               const QString& fingerprint);

    std::function<QString()> soundFileField_;
    std::optional<SessionServer> session_;
    void FollowStsPolicy(ConnectionParameters& parameters) const;

    TrustedHosts trustedHosts_; // "TrustedHostCerts": the session servers' certificates
    StsPolicies stsPolicies_;   // "StsPolicies"
    QMap<QString, std::uint16_t> stsUpgrades_; // this run's, by host in lower case
    QString userNick_;          // the stored nick while a session server is in use
    QString sessionNick_;       // the nick the session server gave
    QString lastStoreError_;
    std::uint32_t storedNetworkCount_ = 0; // how many networks the store holds
    std::size_t serverIndex_ = 0;          // of the current network's servers
    std::uint32_t serverIndexNetwork_ = 0; // the network serverIndex_ is of
};

// The stored "Language", read before the window and its settings exist:
// the program's texts are chosen before any widget is made.
QString StoredLanguage();

} // namespace orvex
