// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ClientSettings.h"
#include "settings/NetworkStore.h"
#include "settings/ServerSlots.h"
#include "settings/SettingsLog.h"
#include "settings/TrustedHosts.h"

#include "platform/store/RegistryKey.h"
#include "platform/store/StorePaths.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Loads the user's settings from the store, saves them back and works out from them what the next
// connection attempt uses. LoadSettings reads over the constructor's defaults, and SaveSettings
// writes the values under the same names. ActiveNetwork and serverIndex_ pick the current server,
// and session_ displaces that server for this run while it is set. CurrentConnectionParameters
// joins the chosen server with the identity and login, then lets the strict transport policies
// change TLS and the port.
const QString kDefaultSoundFile = u"message.wav"_s;
// Counted in QChars: SaveSettings cuts a longer sound file text to this length before storing it.
constexpr qsizetype kSoundFileFieldLimit = 259;
const QString kLanguageValue = u"Language"_s;

// Repeated or trailing spaces make no empty nicks: "a  b " gives "a" and "b".
QStringList NicksOf(const QString& text) {
    return text.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// Opens the store on its own, with the value name and empty default that LoadSettings uses too, so
// both read the same setting.
QString StoredLanguage() {
    RegistryKey key;
    return key.ReadString(kLanguageValue, u""_s);
}

// These values also serve as the fallbacks LoadSettings passes to its reads, so a changed default
// reaches every store that lacks the value.
ClientSettings::ClientSettings() {
    FullName = u"orvex_username"_s;
    Email = u"orvex@localhost"_s;
    Nick = u"orvex"_s;
    // Letters and digits only: some servers refuse any other byte in it.
    User = u"orvex"_s;
    SndFile = u""_s; // empty, not null: a null default would not be written back
    HighlightWords = u""_s;
    Ignore = u""_s;
    Language = u""_s;
    Networks = BuiltInNetworks();
}

// Each field is its own fallback: a value missing from the store leaves the field as it was before
// the call.
bool ClientSettings::LoadSettings() {
    RegistryKey key;
    FullName = key.ReadString(u"FullName"_s, FullName);
    Email = key.ReadString(u"Email"_s, Email);
    Nick = key.ReadString(u"Nick"_s, Nick);
    AltNicks = NicksOf(key.ReadString(u"AltNicks"_s, AltNicks.join(u' ')));
    User = key.ReadString(u"User"_s, User);
    PreventSuspend = key.ReadNumber(u"PreventSuspend"_s, PreventSuspend);
    SndFile = key.ReadString(u"SndFile"_s, SndFile);
    // Replaced only in memory and after the read, so the default file name is not what a missing
    // value is created with.
    if (SndFile.isEmpty())
        SndFile = kDefaultSoundFile;
    LoadNetworks(key);
    trustedHosts_ = TrustedHosts::FromText(key.ReadString(u"TrustedHostCerts"_s, u""_s));
    stsPolicies_ = StsPolicies::FromText(key.ReadString(u"StsPolicies"_s, u""_s));
    // Policies that ran out while the program was not running are dropped here, before a
    // connection can follow them.
    stsPolicies_.DropExpired(QDateTime::currentSecsSinceEpoch());
    T9 = key.ReadNumber(u"T9"_s, T9);
    NewMsgSound = key.ReadNumber(u"NewMsgSound"_s, NewMsgSound);
    ShowColours = key.ReadNumber(u"ShowColours"_s, ShowColours);
    HighlightWords = key.ReadString(u"HighlightWords"_s, HighlightWords);
    TimeStampFormat = key.ReadString(u"TimeStampFormat"_s, TimeStampFormat);
    Ignore = key.ReadString(u"Ignore"_s, Ignore);
    Notify = key.ReadNumber(u"Notify"_s, Notify);
    ChatLogs = key.ReadNumber(u"ChatLogs"_s, ChatLogs);
    // A number edited outside the program is brought into range rather than refused; the clamped
    // value reaches the store with the next save.
    LinesKept = std::clamp(key.ReadNumber(u"LinesKept"_s, LinesKept), kMinLinesKept, kMaxLinesKept);
    Language = key.ReadString(kLanguageValue, Language);
    ScrollbackLines = std::clamp(key.ReadNumber(u"ScrollbackLines"_s, ScrollbackLines),
                                 kMinScrollbackLines, kMaxScrollbackLines);
    // Commit stands first so that it runs in any case: the reads above may have created missing
    // values, and LoadNetworks may have written networks.
    const bool stored = key.Commit() && key.IsOpen();
    lastStoreError_ = key.ErrorText();
    if (stored)
        qCInfo(lcSettings).noquote() << "settings loaded from" << SettingsFilePath();
    else
        qCWarning(lcSettings).noquote() << "settings could not be read:" << lastStoreError_;
    return stored;
}

// The first load after the five slots were the store's reads them once into
// networks and stores those; the slots stay for an older version.
void ClientSettings::LoadNetworks(RegistryKey& key) {
    // No value means that the store has no network list yet, which is different from a list that
    // is there but empty.
    if (std::optional<std::vector<Network>> networks = ReadNetworks(key)) {
        storedNetworkCount_ = static_cast<std::uint32_t>(networks->size());
        // An empty stored list leaves the networks already in the record, as CurrentNetwork needs
        // at least one.
        if (!networks->empty())
            Networks = std::move(*networks);
        ActiveNetwork = key.ReadNumber(u"ActiveNetwork"_s, ActiveNetwork);
    } else {
        SlotNetworks fromSlots = ReadServerSlots(key);
        Networks = std::move(fromSlots.networks);
        ActiveNetwork = fromSlots.active;
        // The stored count is given as 0 because no networks were stored under the new names, so
        // there are no surplus ones to remove.
        WriteNetworks(key, Networks, 0);
        key.WriteNumber(u"ActiveNetwork"_s, ActiveNetwork);
        storedNetworkCount_ = static_cast<std::uint32_t>(Networks.size());
    }
    // A stored index can lie past the end of the list, for instance 4 with three networks; the
    // first network is then used.
    if (ActiveNetwork >= Networks.size())
        ActiveNetwork = 0;
}

void ClientSettings::ReplaceRecord(const SettingsRecord& record) {
    // Taken out before the assignment overwrites Networks, so that they can be put back when the
    // new record brings none.
    std::vector<Network> kept = std::move(Networks);
    SettingsRecord::operator=(record);
    if (Networks.empty())
        Networks = std::move(kept);
    if (ActiveNetwork >= Networks.size())
        ActiveNetwork = 0;
}

// Networks must not be empty: an index out of range falls back to 0, and at() throws when even
// that does not exist.
const Network& ClientSettings::CurrentNetwork() const {
    return Networks.at(ActiveNetwork < Networks.size() ? ActiveNetwork : 0);
}

Network& ClientSettings::CurrentNetwork() {
    return Networks.at(ActiveNetwork < Networks.size() ? ActiveNetwork : 0);
}

// The index counts only for the network it was recorded for; for another one the answer is 0. The
// remainder covers a server list that was shortened since: index 3 with two servers left gives 1.
// With no servers the result is 0 too, so callers must check the list before indexing it.
std::size_t ClientSettings::CurrentServerIndex() const {
    const std::size_t servers = CurrentNetwork().servers.size();
    if (serverIndexNetwork_ != ActiveNetwork || servers == 0)
        return 0;
    return serverIndex_ % servers;
}

// A session server is none of the network's: its failure moves nothing.
void ClientSettings::UseNextServer() {
    if (session_)
        return;
    const std::size_t servers = CurrentNetwork().servers.size();
    // With three servers, index 2 leads to (2 + 1) % 3 = 0, the first again. Starting from
    // CurrentServerIndex rather than serverIndex_ drops a position left over from another network.
    serverIndex_ = servers == 0 ? 0 : (CurrentServerIndex() + 1) % servers;
    serverIndexNetwork_ = ActiveNetwork;
}

std::vector<AutoJoinChannel> ClientSettings::ChannelsOnConnect() const {
    return session_ ? std::vector<AutoJoinChannel>{} : CurrentNetwork().channels;
}

QStringList ClientSettings::CommandsOnConnect() const {
    return session_ ? QStringList{} : CurrentNetwork().connectCommands;
}

Identity ClientSettings::DefaultIdentity() const {
    return {Nick, AltNicks, User, FullName};
}

// An empty nick in the network's identity means that the default Nick was in use, so that one is
// changed. During a session the network's identity is left alone, and a nick that differs from
// sessionNick_ becomes the one saves write.
void ClientSettings::KeepOwnNick(const QString& nick) {
    Network& network = CurrentNetwork();
    if (session_ || network.identity.nick.isEmpty())
        Nick = nick;
    else
        network.identity.nick = nick;
}

// The certificate is recorded in memory first; a failed save does not take it back.
bool ClientSettings::TrustCertificate(const QString& server, std::uint16_t port,
                                      const QByteArray& fingerprint) {
    if (!TrustForCurrentServer(server, port, QString::fromLatin1(fingerprint)))
        return false;
    return SaveSettings();
}

// A server for this run only is not the network's, whatever its name: its
// certificate is trusted by its host and port.
bool ClientSettings::TrustForCurrentServer(const QString& server, std::uint16_t port,
                                           const QString& fingerprint) {
    if (session_)
        return server == session_->host && port == session_->port &&
               trustedHosts_.Trust(server, port, fingerprint);
    // Normalized before anything is compared or changed: an empty result stands for an unusable
    // fingerprint and ends the call with the server untouched.
    const QString trusted = NormalizedFingerprint(fingerprint);
    Network& network = CurrentNetwork();
    if (trusted.isEmpty() || network.servers.empty())
        return false;
    NetworkServer& current = network.servers[CurrentServerIndex()];
    // Both host and port must match, so an answer given after the current server moved on is not
    // applied to a different one.
    if (server != current.host || port != current.port)
        return false;
    current.trustedFingerprint = trusted;
    return true;
}

bool ClientSettings::SaveSettings() {
    RegistryKey key;
    key.WriteString(u"FullName"_s, FullName);
    key.WriteString(u"Email"_s, Email);
    // Brings userNick_ up to date with a nick the user changed during the session, so that a later
    // return to the session's nick still stores the user's latest own one.
    if (session_)
        userNick_ = StoredNick();
    key.WriteString(u"Nick"_s, StoredNick());
    key.WriteString(u"AltNicks"_s, AltNicks.join(u' '));
    key.WriteString(u"User"_s, User);
    key.WriteNumber(u"T9"_s, T9);
    key.WriteNumber(u"NewMsgSound"_s, NewMsgSound);
    key.WriteNumber(u"PreventSuspend"_s, PreventSuspend);
    key.WriteNumber(u"ShowColours"_s, ShowColours);
    key.WriteString(u"HighlightWords"_s, HighlightWords);
    key.WriteString(u"TimeStampFormat"_s, TimeStampFormat);
    key.WriteString(u"Ignore"_s, Ignore);
    key.WriteNumber(u"Notify"_s, Notify);
    key.WriteNumber(u"ChatLogs"_s, ChatLogs);
    key.WriteNumber(u"LinesKept"_s, LinesKept);
    key.WriteString(kLanguageValue, Language);
    key.WriteNumber(u"ScrollbackLines"_s, ScrollbackLines);
    key.WriteString(u"TrustedHostCerts"_s, trustedHosts_.ToText());
    stsPolicies_.DropExpired(QDateTime::currentSecsSinceEpoch());
    key.WriteString(u"StsPolicies"_s, stsPolicies_.ToText());
    // The stored count tells WriteNetworks which surplus entries to remove: with 5 stored and 3 in
    // the list, indexes 3 and 4 go.
    WriteNetworks(key, Networks, storedNetworkCount_);
    // An empty function counts as false, which is how a closed Preferences window keeps these two
    // values out of the save.
    if (soundFileField_) {
        SndFile = soundFileField_().left(kSoundFileFieldLimit);
        key.WriteString(u"SndFile"_s, SndFile);
        key.WriteNumber(u"ActiveNetwork"_s, ActiveNetwork);
    }
    const bool stored = key.Commit();
    lastStoreError_ = key.ErrorText();
    // Moved on only after a successful commit. After a failed one the store still holds the old
    // networks, and the next save must again know how many to clear away.
    if (stored)
        storedNetworkCount_ = static_cast<std::uint32_t>(Networks.size());
    return stored;
}

// SaveSettings calls the function on each save, so whatever it refers to must outlive it here;
// passing an empty function ends that.
void ClientSettings::SetOpenSoundFileField(std::function<QString()> field) {
    soundFileField_ = std::move(field);
}

void ClientSettings::UseSessionServer(const SessionServer& server) {
    // Kept only on the first switch: on a second one Nick may hold the previous session's nick,
    // which is not the user's own.
    if (!session_)
        userNick_ = Nick;
    session_ = server;
    Nick = server.nick.isEmpty() ? userNick_ : server.nick;
    sessionNick_ = Nick;
}

// Compares Nick with the one the session began with: while they are equal the user has changed
// nothing and userNick_ is stored, otherwise the new Nick is.
QString ClientSettings::StoredNick() const {
    return session_ && Nick == sessionNick_ ? userNick_ : Nick;
}

// Fills the parameters from the current network first and then replaces what a session server must
// not inherit. The result is a copy, so later changes to the settings do not reach an attempt
// already begun.
ConnectionParameters ClientSettings::CurrentConnectionParameters() const {
    const Network& network = CurrentNetwork();
    // A network without servers gives an empty host with port 6667 instead of an index out of
    // range.
    const NetworkServer server =
        network.servers.empty() ? NetworkServer{} : network.servers[CurrentServerIndex()];
    const Identity identity = EffectiveIdentity(network.identity, DefaultIdentity());
    ConnectionParameters parameters;
    parameters.server = server.host;
    parameters.port = server.port;
    parameters.nick = identity.nick;
    parameters.alternativeNicks = identity.alternativeNicks;
    parameters.user = identity.user;
    parameters.fullName = identity.realName;
    parameters.password = network.login.serverPassword;
    parameters.codePage = network.codePage;
    parameters.tls = server.tls;
    parameters.trustedFingerprint = server.trustedFingerprint.toLatin1();
    parameters.account = network.login.account;
    parameters.accountPassword = network.login.accountPassword;
    parameters.clientCertificate = network.login.clientCertificate;
    parameters.proxy = network.proxy;
    // The code page, user and real name set above stay in use for a session server too.
    if (session_) {
        // The network's password, trusted certificate, login, nick and proxy
        // belong to the network's servers.
        parameters.server = session_->host;
        parameters.port = session_->port;
        parameters.nick = Nick;
        parameters.alternativeNicks = AltNicks;
        parameters.password.clear();
        parameters.tls = session_->tls;
        parameters.trustedFingerprint =
            trustedHosts_.Find(session_->host, session_->port).toLatin1();
        parameters.account.clear();
        parameters.accountPassword.clear();
        parameters.clientCertificate.clear();
        parameters.proxy = {};
    }
    // Comes last because the policy is looked up by the final host, which the session server may
    // have replaced.
    FollowStsPolicy(parameters);
    return parameters;
}

// The policy changes this attempt only: the stored server keeps its port
// and its TLS box as the user set them.
void ClientSettings::FollowStsPolicy(ConnectionParameters& parameters) const {
    // A kept policy goes before an upgrade of this run; the upgrade is consulted only when there
    // is no port from the first.
    std::optional<std::uint16_t> port =
        stsPolicies_.PortFor(parameters.server, QDateTime::currentSecsSinceEpoch());
    const auto upgrade = stsUpgrades_.constFind(parameters.server.toLower());
    if (!port && upgrade != stsUpgrades_.cend())
        port = *upgrade;
    if (!port)
        return;
    // Set even when TLS was already on. In that case the server keeps its own port: one set to TLS
    // on 7000 stays there, while a clear text one on 6667 with a policy for 6697 moves to 6697.
    parameters.strictTransport = true;
    if (parameters.tls)
        return;
    parameters.tls = true;
    parameters.port = *port;
}

void ClientSettings::KeepStsPolicy(const QString& host, std::uint16_t port,
                                   std::int64_t durationSeconds) {
    stsPolicies_.Keep(host, port, durationSeconds, QDateTime::currentSecsSinceEpoch());
}

// Port 0 is ignored. The host is stored in lower case because FollowStsPolicy looks it up that
// way.
void ClientSettings::UpgradeThisRun(const QString& host, std::uint16_t port) {
    if (port > 0)
        stsUpgrades_.insert(host.toLower(), port);
}

// Uses a transaction of its own, so the totals can be stored without writing any of the other
// settings.
bool ClientSettings::SaveTrafficTotals(std::uint32_t totalSent, std::uint32_t totalReceived) {
    RegistryKey key;
    key.WriteNumber(u"send"_s, totalSent);
    key.WriteNumber(u"recv"_s, totalReceived);
    return key.Commit();
}

} // namespace orvex
