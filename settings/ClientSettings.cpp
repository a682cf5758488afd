// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ClientSettings.h"
#include "settings/SettingsLog.h"
#include "settings/TrustedHosts.h"

#include "platform/store/RegistryKey.h"
#include "platform/store/StorePaths.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// One host of each network, in slot order.
constexpr const char16_t* kBuiltInHosts[kServerSlotCount] = {
    u"open.ircnet.net",  // IRCnet
    u"irc.quakenet.org", // QuakeNet
    u"se.quakenet.org",  // QuakeNet
    u"irc.undernet.org", // UnderNet
    u"irc.dal.net",      // DALnet
};

const QString kDefaultSoundFile = u"message.wav"_s;
constexpr qsizetype kSoundFileFieldLimit = 259;

// "Server0" .. "Server4".
QString SlotValue(const char16_t* name, int slot) {
    return QString::fromUtf16(name) + QString::number(slot);
}

} // namespace

ClientSettings::ClientSettings() {
    FullName = u"orvex_username"_s;
    Email = u"orvex@localhost"_s;
    Nick = u"orvex"_s;
    // Letters and digits only: some servers refuse any other byte in it.
    User = u"orvex"_s;
    Server = QString::fromUtf16(kBuiltInHosts[0]);
    SndFile = u""_s; // empty, not null: a null default would not be written back
    HighlightWords = u""_s;
    Ignore = u""_s;
    for (int slot = 0; slot < kServerSlotCount; ++slot)
        Servers[slot].address = QString::fromUtf16(kBuiltInHosts[slot]);
}

bool ClientSettings::LoadSettings() {
    RegistryKey key;
    FullName = key.ReadString(u"FullName"_s, FullName);
    Email = key.ReadString(u"Email"_s, Email);
    Nick = key.ReadString(u"Nick"_s, Nick);
    User = key.ReadString(u"User"_s, User);
    PreventSuspend = key.ReadNumber(u"PreventSuspend"_s, PreventSuspend);
    SndFile = key.ReadString(u"SndFile"_s, SndFile);
    if (SndFile.isEmpty())
        SndFile = kDefaultSoundFile;
    for (int slot = 0; slot < kServerSlotCount; ++slot) {
        ServerEntry& entry = Servers[slot];
        const QString address = key.ReadString(SlotValue(u"Server", slot), entry.address);
        // An empty address keeps the slot's built-in host, port, password and code page.
        if (address.isEmpty())
            continue;
        entry.address = address;
        entry.password = key.ReadSecret(SlotValue(u"pwd", slot), entry.password);
        entry.port =
            static_cast<std::uint16_t>(key.ReadNumber(SlotValue(u"Port", slot), entry.port));
        entry.codePage = key.ReadNumber(SlotValue(u"CodePage", slot), entry.codePage);
        entry.tls = key.ReadNumber(SlotValue(u"TLS", slot), entry.tls ? 1 : 0) != 0;
        // Not the entry's null default: the store reads nothing for a null one.
        entry.trustedFingerprint =
            NormalizedFingerprint(key.ReadString(SlotValue(u"TrustedCert", slot), u""_s));
        entry.account = key.ReadString(SlotValue(u"Account", slot), u""_s);
        entry.accountPassword = key.ReadSecret(SlotValue(u"AccountPwd", slot), u""_s);
        entry.clientCertificate = key.ReadString(SlotValue(u"ClientCert", slot), u""_s);
    }
    trustedHosts_ = TrustedHosts::FromText(key.ReadString(u"TrustedHostCerts"_s, u""_s));
    aserv = key.ReadNumber(u"aserv"_s, aserv);
    if (aserv >= kServerSlotCount)
        aserv = 0;
    MakeSlotCurrent(aserv);
    T9 = key.ReadNumber(u"T9"_s, T9);
    NewMsgSound = key.ReadNumber(u"NewMsgSound"_s, NewMsgSound);
    ShowColours = key.ReadNumber(u"ShowColours"_s, ShowColours);
    HighlightWords = key.ReadString(u"HighlightWords"_s, HighlightWords);
    Ignore = key.ReadString(u"Ignore"_s, Ignore);
    Notify = key.ReadNumber(u"Notify"_s, Notify);
    ChatLogs = key.ReadNumber(u"ChatLogs"_s, ChatLogs);
    LinesKept = std::clamp(key.ReadNumber(u"LinesKept"_s, LinesKept), kMinLinesKept, kMaxLinesKept);
    const bool stored = key.Commit() && key.IsOpen();
    lastStoreError_ = key.ErrorText();
    if (stored)
        qCInfo(lcSettings).noquote() << "settings loaded from" << SettingsFilePath();
    else
        qCWarning(lcSettings).noquote() << "settings could not be read:" << lastStoreError_;
    return stored;
}

// The single "Server", "pwd", "Port" and "CodePage" values are never read: the
// active server always comes from the slot "aserv" names.
void ClientSettings::MakeSlotCurrent(std::size_t slot) {
    const ServerEntry& entry = Servers[slot];
    Server = entry.address;
    CodePage = entry.codePage;
    Port = entry.port;
    pwd = entry.password;
    TLS = entry.tls ? 1 : 0;
    TrustedCert = entry.trustedFingerprint;
    Account = entry.account;
    AccountPwd = entry.accountPassword;
    ClientCert = entry.clientCertificate;
}

// A port typed above 65535 keeps its low 16 bits in the slot.
void ClientSettings::StoreCurrentInSlot(std::size_t slot) {
    ServerEntry& entry = Servers[slot];
    entry.address = Server;
    entry.password = pwd;
    entry.codePage = CodePage;
    entry.port = static_cast<std::uint16_t>(Port);
    entry.tls = TLS != 0;
    entry.trustedFingerprint = TrustedCert;
    entry.account = Account;
    entry.accountPassword = AccountPwd;
    entry.clientCertificate = ClientCert;
}

bool ClientSettings::TrustCertificate(const QString& server, std::uint16_t port,
                                      const QByteArray& fingerprint) {
    if (!TrustForCurrentServer(server, port, QString::fromLatin1(fingerprint)))
        return false;
    return SaveSettings();
}

// A server for this run only is not the slot's, whatever its name: its
// certificate is trusted by its host and port.
bool ClientSettings::TrustForCurrentServer(const QString& server, std::uint16_t port,
                                           const QString& fingerprint) {
    if (session_)
        return server == session_->host && port == session_->port &&
               trustedHosts_.Trust(server, port, fingerprint);
    const QString trusted = NormalizedFingerprint(fingerprint);
    if (trusted.isEmpty() || server != Server || port != static_cast<std::uint16_t>(Port) ||
        aserv >= kServerSlotCount)
        return false;
    TrustedCert = trusted;
    Servers[aserv].trustedFingerprint = trusted;
    return true;
}

bool ClientSettings::SaveSettings() {
    RegistryKey key;
    key.WriteString(u"FullName"_s, FullName);
    key.WriteString(u"Email"_s, Email);
    if (session_)
        userNick_ = StoredNick();
    key.WriteString(u"Nick"_s, StoredNick());
    key.WriteString(u"User"_s, User);
    key.WriteString(u"Server"_s, Server);
    key.WriteSecret(u"pwd"_s, pwd);
    key.WriteNumber(u"Port"_s, Port);
    key.WriteNumber(u"CodePage"_s, CodePage);
    key.WriteNumber(u"T9"_s, T9);
    key.WriteNumber(u"NewMsgSound"_s, NewMsgSound);
    key.WriteNumber(u"PreventSuspend"_s, PreventSuspend);
    key.WriteNumber(u"ShowColours"_s, ShowColours);
    key.WriteString(u"HighlightWords"_s, HighlightWords);
    key.WriteString(u"Ignore"_s, Ignore);
    key.WriteNumber(u"Notify"_s, Notify);
    key.WriteNumber(u"ChatLogs"_s, ChatLogs);
    key.WriteNumber(u"LinesKept"_s, LinesKept);
    key.WriteString(u"TrustedHostCerts"_s, trustedHosts_.ToText());
    for (int slot = 0; slot < kServerSlotCount; ++slot) {
        const ServerEntry& entry = Servers[slot];
        key.WriteString(SlotValue(u"Server", slot), entry.address);
        key.WriteSecret(SlotValue(u"pwd", slot), entry.password);
        key.WriteNumber(SlotValue(u"Port", slot), entry.port);
        key.WriteNumber(SlotValue(u"CodePage", slot), entry.codePage);
        key.WriteNumber(SlotValue(u"TLS", slot), entry.tls ? 1 : 0);
        key.WriteString(SlotValue(u"TrustedCert", slot), entry.trustedFingerprint);
        key.WriteString(SlotValue(u"Account", slot), entry.account);
        key.WriteSecret(SlotValue(u"AccountPwd", slot), entry.accountPassword);
        key.WriteString(SlotValue(u"ClientCert", slot), entry.clientCertificate);
    }
    if (soundFileField_) {
        SndFile = soundFileField_().left(kSoundFileFieldLimit);
        key.WriteString(u"SndFile"_s, SndFile);
        key.WriteNumber(u"aserv"_s, aserv);
    }
    const bool stored = key.Commit();
    lastStoreError_ = key.ErrorText();
    return stored;
}

void ClientSettings::SetOpenSoundFileField(std::function<QString()> field) {
    soundFileField_ = std::move(field);
}

void ClientSettings::UseSessionServer(const SessionServer& server) {
    if (!session_)
        userNick_ = Nick;
    session_ = server;
    Nick = server.nick.isEmpty() ? userNick_ : server.nick;
    sessionNick_ = Nick;
}

QString ClientSettings::StoredNick() const {
    return session_ && Nick == sessionNick_ ? userNick_ : Nick;
}

ConnectionParameters ClientSettings::CurrentConnectionParameters() const {
    ConnectionParameters parameters;
    parameters.server = Server;
    parameters.port = Port;
    parameters.nick = Nick;
    parameters.user = User;
    parameters.fullName = FullName;
    parameters.password = pwd;
    parameters.codePage = CodePage;
    parameters.tls = TLS != 0;
    parameters.trustedFingerprint = TrustedCert.toLatin1();
    parameters.account = Account;
    parameters.accountPassword = AccountPwd;
    parameters.clientCertificate = ClientCert;
    if (session_) {
        // The slot's password, trusted certificate and login belong to the
        // slot's server.
        parameters.server = session_->host;
        parameters.port = session_->port;
        parameters.password.clear();
        parameters.tls = session_->tls;
        parameters.trustedFingerprint =
            trustedHosts_.Find(session_->host, session_->port).toLatin1();
        parameters.account.clear();
        parameters.accountPassword.clear();
        parameters.clientCertificate.clear();
    }
    return parameters;
}

bool ClientSettings::SaveTrafficTotals(std::uint32_t totalSent, std::uint32_t totalReceived) {
    RegistryKey key;
    key.WriteNumber(u"send"_s, totalSent);
    key.WriteNumber(u"recv"_s, totalReceived);
    return key.Commit();
}

} // namespace orvex
