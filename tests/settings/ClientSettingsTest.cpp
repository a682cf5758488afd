// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ClientSettings.h"
#include "settings/TrustedHosts.h"

#include "platform/store/RegistryKey.h"
#include "tests/platform/store/RawStore.h"
#include "tests/platform/store/TemporaryStore.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// In slot order: the tests use a network's number as the index here, so number 1 must stay
// irc.quakenet.org.
const char* kBuiltInHosts[] = {"open.ircnet.net", "irc.quakenet.org", "se.quakenet.org",
                               "irc.undernet.org", "irc.dal.net"};

// Both lookups use at(), which throws on a missing network or server, so a short list fails the
// test instead of reading past its end.
const NetworkServer& ServerOf(const ClientSettings& settings, std::size_t network) {
    return settings.Networks.at(network).servers.at(0);
}

// On an empty store LoadSettings does two things, and both are checked: it fills the members with
// defaults, and it writes values back to the store. The two can differ, as SndFile shows.
TEST(ClientSettings, FirstRunLoadsTheDefaultsAndCreatesWhatLoadingReads) {
    TemporaryStore store;
    ClientSettings settings;
    ASSERT_TRUE(settings.LoadSettings()) << settings.LastStoreError().toStdString();

    EXPECT_EQ(settings.Nick, u"orvex"_s);
    EXPECT_EQ(settings.User, u"orvex"_s) << "letters and digits, which every server takes";
    EXPECT_EQ(settings.FullName, u"orvex_username"_s);
    EXPECT_EQ(settings.CurrentConnectionParameters().server, QString::fromLatin1(kBuiltInHosts[0]));
    EXPECT_EQ(settings.CurrentConnectionParameters().port, 6667u);
    EXPECT_EQ(settings.SndFile, u"message.wav"_s);
    EXPECT_EQ(settings.ActiveNetwork, 0u);
    ASSERT_EQ(settings.Networks.size(), 5u);
    for (std::size_t index = 0; index < 5; ++index) {
        // Each network is compared whole with an otherwise default one, so the name and the single
        // server on port 6667 are all that a built-in network may set.
        Network expected;
        expected.name = QString::fromLatin1(kBuiltInHosts[index]);
        expected.servers = {{expected.name, 6667}};
        EXPECT_EQ(settings.Networks[index], expected) << "network " << index;
    }

    // The expected types follow how a value is written: 1 for the ones read back as strings, such
    // as Nick, and 4 for numbers, such as LinesKept.
    const struct {
        const char* name;
        std::optional<int> type; // nothing: must not exist
    } values[] = {
        {"FullName", 1},
        {"Email", 1},
        {"Nick", 1},
        {"User", 1},
        {"SndFile", 1},
        {"NetworkCount", 4},
        {"Network0", 1},
        {"Network4", 1},
        {"Network0Pwd", std::nullopt}, // an empty password is no value
        {"Network4AccountPwd", std::nullopt},
        {"ActiveNetwork", 4},
        {"T9", 4},
        {"NewMsgSound", 4},
        {"PreventSuspend", 4},
        {"ShowColours", 4},
        {"HighlightWords", 1},
        {"Notify", 4},
        {"ChatLogs", 4},
        {"LinesKept", 4},
        {"ScrollbackLines", 4},
        {"TimeStampFormat", 1},
        {"Server", std::nullopt},
        {"pwd", std::nullopt},
        {"Port", std::nullopt},
        {"CodePage", std::nullopt},
        // The slots of earlier versions are for them only.
        {"aserv", std::nullopt},
        {"Server0", std::nullopt},
        {"Port4", std::nullopt},
        {"TLS", std::nullopt},
        {"TrustedCert", std::nullopt},
    };
    // Read below RegistryKey, whose read methods hand back the caller's default for a missing
    // value and so could not show that a value does not exist.
    RawStore raw(store.SettingsFile());
    for (const auto& value : values)
        EXPECT_EQ(raw.TypeOf(value.name), value.type) << value.name;
    // Each default passed below differs from the expected value, so a value that was not stored
    // fails its check. Keep it so when adding one.
    RegistryKey key;
    // Stored empty although the member holds "message.wav": an empty stored name loads as the
    // built-in sound.
    EXPECT_EQ(key.ReadString(u"SndFile"_s, u"x"_s), u""_s);
    EXPECT_EQ(key.ReadNumber(u"PreventSuspend"_s, 1), 0u);
    EXPECT_EQ(key.ReadNumber(u"ShowColours"_s, 0), 1u);
    EXPECT_EQ(key.ReadNumber(u"ChatLogs"_s, 1), 0u);
    EXPECT_EQ(key.ReadNumber(u"LinesKept"_s, 0), 200u);
    EXPECT_EQ(key.ReadNumber(u"ScrollbackLines"_s, 0), 5000u);
    EXPECT_EQ(key.ReadString(u"TimeStampFormat"_s, u"x"_s), u"HH:mm"_s);
}

TEST(ClientSettings, AStoredLinesKeptOutsideItsLimitsIsTakenAsTheNearestOne) {
    // 0 is raised to the minimum, 1000 stays, and 4000000000 is lowered to the maximum. The last
    // is above 2147483647, so it would turn negative if it passed through a signed 32-bit number
    // and end at the wrong limit.
    for (const auto& [stored, loaded] :
         {std::pair{0u, kMinLinesKept}, {1000u, 1000u}, {4000000000u, kMaxLinesKept}}) {
        TemporaryStore store;
        // The unnamed key closes at the end of this statement, so the number is in the store
        // before LoadSettings reads it.
        RegistryKey().WriteNumber(u"LinesKept"_s, stored);
        ClientSettings settings;
        ASSERT_TRUE(settings.LoadSettings());
        EXPECT_EQ(settings.LinesKept, loaded) << stored;
    }
}

// Its own value: a handheld's LinesKept is not taken over by the desktop.
TEST(ClientSettings, AStoredScrollbackOutsideItsLimitsIsTakenAsTheNearestOneAndLinesKeptIsNotUsed) {
    // The same three cases as for LinesKept: below the minimum, within the limits, and above both
    // the maximum and the signed 32-bit range.
    for (const auto& [stored, loaded] : {std::pair{0u, kMinScrollbackLines},
                                         {20000u, 20000u},
                                         {4000000000u, kMaxScrollbackLines}}) {
        TemporaryStore store;
        {
            RegistryKey key;
            key.WriteNumber(u"ScrollbackLines"_s, stored);
            // Planted beside every row, so a loader that mixed up the two values would come out
            // with 300.
            key.WriteNumber(u"LinesKept"_s, 300);
        }
        ClientSettings settings;
        ASSERT_TRUE(settings.LoadSettings());
        EXPECT_EQ(settings.ScrollbackLines, loaded) << stored;
    }
    // The harder case: ScrollbackLines is missing and LinesKept is there. The default must be
    // used, not the 300.
    TemporaryStore store;
    RegistryKey().WriteNumber(u"LinesKept"_s, 300);
    ClientSettings settings;
    ASSERT_TRUE(settings.LoadSettings());
    EXPECT_EQ(settings.ScrollbackLines, kDefaultScrollbackLines);
}

// The kind of device decides only while nothing is stored. A stored 0 stays 0 on a Pocket PC, and
// a stored 1 stays 1 elsewhere.
TEST(ClientSettings, KeepingAwakeIsOnByDefaultOnlyOnAPocketPcAndAStoredChoiceStays) {
    struct Case {
        bool pocketPc;
        std::optional<std::uint32_t> stored;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {true, std::nullopt, 1}, {false, std::nullopt, 0}, {true, 0u, 0}, {false, 1u, 1},
        {true, 1u, 1},           {false, 0u, 0},
    };
    for (const Case& c : cases) {
        TemporaryStore store;
        if (c.stored) {
            RegistryKey key;
            key.WriteNumber(u"PreventSuspend"_s, *c.stored);
        }
        ClientSettings settings;
        // Must come before LoadSettings, which takes the device's default for a missing value and
        // writes it to the store. From then on it counts as a stored choice.
        settings.UseDeviceDefaults(c.pocketPc);
        ASSERT_TRUE(settings.LoadSettings());
        EXPECT_EQ(settings.PreventSuspend, c.expected)
            << "Pocket PC " << c.pocketPc << ", stored " << c.stored.value_or(9);
        // 9 is neither of the possible values, so a value that was not written back cannot pass.
        EXPECT_EQ(RegistryKey().ReadNumber(u"PreventSuspend"_s, 9), c.expected) << "written back";
    }
}

// Values as an earlier run left them in the store.
void Plant(const std::function<void(RegistryKey&)>& write) {
    // The key is closed again when Plant returns, so the test's settings open the store afresh.
    // Commit is checked so that values which did not reach the store are reported here and not as
    // puzzling defaults later. ASSERT_TRUE needs a function returning void, and on failure it
    // leaves Plant, not the calling test.
    RegistryKey key;
    write(key);
    ASSERT_TRUE(key.Commit());
}

TEST(ClientSettings, TheSlotsOfAnEarlierVersionBecomeNetworksWithTheOneAservNamedActive) {
    // Every row plants the same slots, and only aserv differs. 3 names a complete slot, 9 lies
    // beyond the five slots and falls back to network 0, 1 names a slot with an empty address, and
    // 4 names one whose port does not fit 16 bits.
    const struct {
        std::uint32_t aserv;
        QString server;
        std::uint32_t port;
        std::uint32_t codePage;
    } rows[] = {
        {3, u"irc.example.net"_s, 7000, 1251},
        {9, QString::fromLatin1(kBuiltInHosts[0]), 6667, 0},
        {1, QString::fromLatin1(kBuiltInHosts[1]), 6667, 0}, // stored empty: built-in slot
        {4, u"big.example.net"_s, 70000 & 0xFFFF, 4242},
    };
    for (const auto& row : rows) {
        TemporaryStore store;
        Plant([&](RegistryKey& key) {
            key.WriteNumber(u"aserv"_s, row.aserv);
            key.WriteString(u"Server3"_s, u"irc.example.net"_s);
            key.WriteNumber(u"Port3"_s, 7000);
            key.WriteNumber(u"CodePage3"_s, 1251);
            // An empty address makes the whole slot the built-in one: port 1111 below is dropped
            // with it, and the network gets 6667.
            key.WriteString(u"Server1"_s, u""_s);
            key.WriteNumber(u"Port1"_s, 1111);
            key.WriteString(u"Server4"_s, u"big.example.net"_s);
            // Only the low 16 bits are kept: 70000 - 65536 = 4464.
            key.WriteNumber(u"Port4"_s, 70000);
            key.WriteNumber(u"CodePage4"_s, 4242);
            // The single values are written for others to read, never read back.
            key.WriteString(u"Server"_s, u"ignored.example.net"_s);
            key.WriteNumber(u"Port"_s, 1234);
            key.WriteNumber(u"CodePage"_s, 866);
        });
        ClientSettings settings;
        settings.LoadSettings();
        const ConnectionParameters active = settings.CurrentConnectionParameters();
        EXPECT_EQ(active.server, row.server) << "aserv " << row.aserv;
        EXPECT_EQ(active.port, row.port) << "aserv " << row.aserv;
        EXPECT_EQ(active.codePage, row.codePage) << "aserv " << row.aserv;
        // aserv becomes the active network's index unchanged when it is below 5. The row with 9
        // gives 0.
        EXPECT_EQ(settings.ActiveNetwork, row.aserv < 5 ? row.aserv : 0u);
        EXPECT_EQ(settings.CurrentNetwork().name, row.server) << "named by its address";
        EXPECT_EQ(ServerOf(settings, 1).port, 6667) << "an empty address keeps the built-in slot";

        // Read once: the networks are what the next start reads, and the
        // slots stay as they were.
        settings.CurrentNetwork().codePage = 28595;
        ASSERT_TRUE(settings.SaveSettings());
        ClientSettings reloaded;
        reloaded.LoadSettings();
        // The records are compared whole, so the changed code page and the networks taken from the
        // slots must all survive the save.
        EXPECT_EQ(reloaded.Record(), settings.Record());
        RegistryKey key;
        // In the row with aserv 4 the current network came from this very slot and now has code
        // page 28595. The slot still holding 4242 shows that a save does not write networks back
        // into the slots.
        EXPECT_EQ(key.FindNumber(u"CodePage4"_s), 4242u);
        EXPECT_EQ(key.FindNumber(u"aserv"_s), row.aserv);
    }
}

// 16 digits repeated 4 times make the 64 hex digits a fingerprint needs to be accepted, in the
// lower case it is loaded in.
const QString kFingerprint = QString(u"0123456789abcdef"_s).repeated(4);

TEST(ClientSettings, EachSlotKeepsItsTlsFlagAndTrustedCertificateAsANetwork) {
    // A stored fingerprint counts only as exactly 64 hex digits, and upper case is lowered.
    // Anything else loads as empty, so a damaged value trusts no certificate instead of a wrong
    // one.
    const struct {
        const char* name;
        QString stored;
        QString loaded;
    } fingerprints[] = {
        {"as written by a trust", kFingerprint, kFingerprint},
        {"upper case, by hand", kFingerprint.toUpper(), kFingerprint},
        {"with colons", u"01:23:45:67"_s, u""_s},
        {"one digit short", kFingerprint.left(63), u""_s},
        {"not hex", QString(64, u'g'), u""_s},
    };
    for (const auto& row : fingerprints) {
        SCOPED_TRACE(row.name);
        TemporaryStore store;
        Plant([&](RegistryKey& key) {
            key.WriteNumber(u"aserv"_s, 2);
            key.WriteString(u"Server2"_s, u"irc.secure.example"_s);
            key.WriteNumber(u"Port2"_s, 6697);
            key.WriteNumber(u"TLS2"_s, 1);
            key.WriteString(u"TrustedCert2"_s, row.stored);
            // Slot 3 gets an address but neither a TLS flag nor a certificate, so anything leaking
            // over from slot 2 would show in it.
            key.WriteString(u"Server3"_s, u"irc.plain.example"_s);
        });
        ClientSettings settings;
        ASSERT_TRUE(settings.LoadSettings());
        EXPECT_TRUE(ServerOf(settings, 2).tls);
        EXPECT_EQ(ServerOf(settings, 2).trustedFingerprint, row.loaded);
        EXPECT_FALSE(ServerOf(settings, 3).tls);
        const ConnectionParameters active = settings.CurrentConnectionParameters();
        EXPECT_TRUE(active.tls);
        EXPECT_EQ(active.trustedFingerprint, row.loaded.toLatin1());

        // The flags stay with their networks, and a save keeps them apart.
        settings.ActiveNetwork = 3;
        // The parameters are put together anew on each call, so changing ActiveNetwork is enough
        // to switch to the other network's flags.
        EXPECT_FALSE(settings.CurrentConnectionParameters().tls);
        EXPECT_TRUE(settings.CurrentConnectionParameters().trustedFingerprint.isEmpty());
        // FirstServer gives access to the server inside the network, so this assignment changes
        // what the save below stores.
        FirstServer(settings.CurrentNetwork()).tls = true;
        ASSERT_TRUE(settings.SaveSettings());
        ClientSettings reloaded;
        reloaded.LoadSettings();
        // Network 3 now has TLS but still no fingerprint, and network 2 keeps its own: the two
        // fields are stored per network and independently.
        EXPECT_TRUE(ServerOf(reloaded, 3).tls);
        EXPECT_EQ(ServerOf(reloaded, 2).trustedFingerprint, row.loaded);
        EXPECT_TRUE(ServerOf(reloaded, 3).trustedFingerprint.isEmpty());
    }
}

// TrustCertificate takes a fingerprint only if host and port match the connection in use and the
// fingerprint is well formed. Otherwise it returns false and leaves the earlier one in place.
TEST(ClientSettings, TrustingACertificateStoresItForTheCurrentNetworksServerOnly) {
    TemporaryStore store;
    Plant([](RegistryKey& key) {
        key.WriteNumber(u"aserv"_s, 1);
        key.WriteString(u"Server1"_s, u"irc.secure.example"_s);
        key.WriteNumber(u"TLS1"_s, 1);
        // An earlier fingerprint that differs from the new one, so that a refused call can be told
        // from an accepted one.
        key.WriteString(u"TrustedCert1"_s, QString(64, u'f'));
    });
    ClientSettings settings;
    settings.LoadSettings();

    // Passed in upper case to show that trusting lowers it just as loading does.
    const QByteArray upper = kFingerprint.toUpper().toLatin1();
    EXPECT_FALSE(settings.TrustCertificate(u"irc.other.example"_s, 6667, upper))
        << "the user switched servers while being asked";
    // No Port1 was planted, so the slot's port is 6667 and 7000 is another server. The next call
    // has the right server but a malformed fingerprint.
    EXPECT_FALSE(settings.TrustCertificate(u"irc.secure.example"_s, 7000, upper));
    EXPECT_FALSE(settings.TrustCertificate(u"irc.secure.example"_s, 6667, "01:23"));
    EXPECT_EQ(ServerOf(settings, 1).trustedFingerprint, QString(64, u'f'));

    ASSERT_TRUE(settings.TrustCertificate(u"irc.secure.example"_s, 6667, upper));
    EXPECT_EQ(settings.CurrentConnectionParameters().trustedFingerprint, kFingerprint.toLatin1());
    // SaveSettings is not called in between: trusting a certificate stores it by itself.
    ClientSettings reloaded;
    reloaded.LoadSettings();
    EXPECT_EQ(ServerOf(reloaded, 1).trustedFingerprint, kFingerprint) << "the old one is replaced";
    for (std::size_t index : {0, 2, 3, 4})
        EXPECT_TRUE(ServerOf(reloaded, index).trustedFingerprint.isEmpty()) << "network " << index;
}

// A server named by a link or on the command line is not the slot's, even
// by the same name: its certificate is trusted for its host and port, and
// kept for the next time it is named.
TEST(ClientSettings, ASessionServersCertificateIsTrustedForItsHostAndPort) {
    TemporaryStore store;
    Plant([](RegistryKey& key) {
        key.WriteString(u"Server0"_s, u"irc.secure.example"_s);
        key.WriteNumber(u"Port0"_s, 7000);
    });
    // No fingerprint is given with the server, so one that turns up in the connection parameters
    // must come from the stored list of trusted hosts.
    const auto useSessionServer = [](ClientSettings& settings, const QString& host,
                                     std::uint16_t port) {
        settings.UseSessionServer({host, port, true, {}});
    };
    ClientSettings settings;
    settings.LoadSettings();
    // The same host, but for its case, and the same port as network 0. Even so the fingerprint
    // must not end up in that network.
    useSessionServer(settings, u"IRC.Secure.Example"_s, 7000);
    EXPECT_FALSE(settings.TrustCertificate(u"IRC.Secure.Example"_s, 6697, kFingerprint.toLatin1()))
        << "another port than the one asked about";
    ASSERT_TRUE(settings.TrustCertificate(u"IRC.Secure.Example"_s, 7000, kFingerprint.toLatin1()));
    EXPECT_EQ(settings.CurrentConnectionParameters().trustedFingerprint, kFingerprint.toLatin1());
    EXPECT_TRUE(ServerOf(settings, 0).trustedFingerprint.isEmpty())
        << "the network trusts nothing new";

    // Each row loads new settings from the store, so what it finds was saved and not just
    // remembered. Host and port together are the key: the same host on 6697 is not trusted.
    const struct {
        const char* host;
        std::uint16_t port;
        QByteArray trusted;
    } cases[] = {
        {"irc.secure.example", 7000, kFingerprint.toLatin1()}, // host names have no case
        {"irc.secure.example", 6697, {}},
        {"irc.other.example", 7000, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.host + (':' + std::to_string(row.port)));
        ClientSettings reloaded;
        reloaded.LoadSettings();
        EXPECT_TRUE(ServerOf(reloaded, 0).trustedFingerprint.isEmpty());
        useSessionServer(reloaded, QString::fromLatin1(row.host), row.port);
        EXPECT_EQ(reloaded.CurrentConnectionParameters().trustedFingerprint, row.trusted);
    }
    // One entry is the host in lower case, the port and the fingerprint, parted by single spaces.
    EXPECT_EQ(RegistryKey().ReadString(u"TrustedHostCerts"_s, u"-"_s),
              u"irc.secure.example 7000 "_s + kFingerprint);
}

TEST(ClientSettings, TrustedHostLinesThatDoNotReadTrustNothing) {
    const QString good(64, u'b');
    // Only the entries for a.example and ::1 survive. The others have port 0, port 70000, a
    // fingerprint that is not hex, no fingerprint, or a fourth field. A bad line is skipped
    // without losing the good ones around it.
    const TrustedHosts hosts = TrustedHosts::FromText(
        u"a.example 6697 "_s + good + u"\nb.example 0 "_s + good + u"\nc.example 70000 "_s + good +
        u"\nd.example 6697 xyz\ne.example 6697\n::1 6697 "_s + good.toUpper() +
        u"\nf.example 6697 "_s + good + u" extra"_s);
    // The text comes out sorted by host, not in the order read, and with the fingerprint in lower
    // case. The colons in ::1 do no harm because fields are parted by spaces.
    EXPECT_EQ(hosts.ToText(), u"::1 6697 "_s + good + u"\na.example 6697 "_s + good);
    // A space parts the fields of a stored line, so a host containing one could not be read back
    // and is refused.
    EXPECT_FALSE(TrustedHosts().Trust(u"a b"_s, 6697, good));
}

// Everything a network has goes to the store and comes back; its secrets
// only protected.
TEST(ClientSettings, ANetworkIsStoredWholeWithItsSecretsProtected) {
    TemporaryStore store;
    ClientSettings settings;
    ASSERT_TRUE(settings.LoadSettings());
    // The fields are filled with values other than their defaults, because one left at its default
    // would compare equal after loading even if it were not stored. A field added to Network is
    // covered here only once it is set too.
    Network full;
    full.name = u"Example"_s;
    full.servers = {{u"irc.example.org"_s, 6697, true, kFingerprint},
                    {u"irc2.example.org"_s, 6667, false}};
    full.identity = {u"jill"_s, {u"jill_"_s, u"jillian"_s}, u"jl"_s, u"Jill L."_s};
    full.login = {u"server-secret"_s, u"jilles"_s, u"account-secret"_s,
                  u"/home/me/.irc/client.pem"_s};
    full.codePage = 1251;
    full.channels = {{u"#orvex"_s, {}}, {u"#hidden"_s, u"channel-secret"_s}};
    full.connectCommands = {u"/msg NickServ identify command-secret"_s, u"MODE jill +i"_s};
    full.connectAtStart = true;
    full.proxy = {NetworkProxy::Kind::Socks5, u"proxy.example"_s, 1081, u"pu"_s, u"proxy-secret"_s};
    // Network 0 is kept in front, so the full network has index 1 and its values are named
    // Network1 and so on.
    settings.Networks = {settings.Networks[0], full};
    settings.ActiveNetwork = 1;
    const ConnectionParameters parameters = settings.CurrentConnectionParameters();
    EXPECT_EQ(parameters.server, u"irc.example.org"_s);
    EXPECT_EQ(parameters.nick, u"jill"_s);
    EXPECT_EQ(parameters.account, u"jilles"_s);
    EXPECT_EQ(parameters.accountPassword, u"account-secret"_s);
    EXPECT_EQ(parameters.clientCertificate, u"/home/me/.irc/client.pem"_s);
    settings.SetOpenSoundFileField([] { return u"/ding.wav"_s; }); // stores ActiveNetwork
    ASSERT_TRUE(settings.SaveSettings()) << settings.LastStoreError().toStdString();
    // An empty function takes the sound field away again, as when the dialog closes.
    settings.SetOpenSoundFileField({});

    RawStore raw(store.SettingsFile());
    // Type 3 is the protected form, where plain strings have type 1. Channel keys and connect
    // commands are included because they can carry passwords, as the NickServ command above does.
    for (const char* secret : {"Network1Pwd", "Network1AccountPwd", "Network1ProxyPwd",
                               "Network1ChannelKeys", "Network1Commands"})
        EXPECT_EQ(raw.TypeOf(secret), 3) << secret;
    // The raw bytes of the database and its journal are searched, because a checked type says
    // nothing about copies elsewhere in the files.
    const QByteArray onDisk = store.SettingsBytes();
    for (const char* secret :
         {"server-secret", "account-secret", "channel-secret", "command-secret", "proxy-secret"})
        EXPECT_FALSE(onDisk.contains(secret)) << secret;
    ClientSettings reloaded;
    reloaded.LoadSettings();
    EXPECT_EQ(reloaded.Record(), settings.Record());

    // A network removed leaves nothing of it behind.
    settings.Networks.pop_back();
    // Index 1 no longer exists after the removal, so the active network must be set back to one
    // that does.
    settings.ActiveNetwork = 0;
    ASSERT_TRUE(settings.SaveSettings());
    RawStore after(store.SettingsFile());
    for (const char* gone : {"Network1", "Network1Pwd", "Network1Commands"})
        EXPECT_EQ(after.TypeOf(gone), std::nullopt) << gone;
    ClientSettings shorter;
    shorter.LoadSettings();
    // A stored list shorter than five is taken as it is and not filled up with the built-in
    // networks.
    EXPECT_EQ(shorter.Networks.size(), 1u);
}

// An empty field of a network's identity is the default identity's.
TEST(ClientSettings, ANetworksEmptyIdentityFieldsAreTheDefaultOnes) {
    // No temporary store is needed, as nothing here is loaded or saved.
    ClientSettings settings;
    settings.Nick = u"me"_s;
    settings.AltNicks = {u"me_"_s};
    settings.User = u"mine"_s;
    settings.FullName = u"Me Myself"_s;
    // The nick and the full name are set, the alternative nicks and the user name left empty. The
    // fallback works field by field, so the result mixes both identities: "other" with "mine".
    settings.CurrentNetwork().identity = {u"other"_s, {}, {}, u"Other Me"_s};
    const ConnectionParameters parameters = settings.CurrentConnectionParameters();
    EXPECT_EQ(parameters.nick, u"other"_s);
    EXPECT_EQ(parameters.user, u"mine"_s);
    EXPECT_EQ(parameters.fullName, u"Other Me"_s);
    EXPECT_EQ(EffectiveIdentity(settings.CurrentNetwork().identity, settings.DefaultIdentity())
                  .alternativeNicks,
              QStringList{u"me_"_s});

    // A confirmed nick change is kept where the nick came from.
    settings.KeepOwnNick(u"renamed"_s);
    EXPECT_EQ(settings.CurrentNetwork().identity.nick, u"renamed"_s);
    EXPECT_EQ(settings.Nick, u"me"_s);
    // Without a nick of its own the network uses the default one, so the next change must land in
    // settings.Nick instead.
    settings.CurrentNetwork().identity.nick.clear();
    settings.KeepOwnNick(u"again"_s);
    EXPECT_EQ(settings.Nick, u"again"_s);
}

TEST(ClientSettings, ALegacyPlainPasswordIsUsedAndStoredProtectedWhereItLies) {
    TemporaryStore store;
    Plant([](RegistryKey& key) { key.WriteString(u"Server2"_s, u"irc.example.org"_s); });
    // Written below RegistryKey to leave a plain string under a name that is otherwise read as a
    // secret.
    RawStore(store.SettingsFile()).PutString("pwd2", "old-plain-secret");
    Plant([](RegistryKey& key) { key.WriteNumber(u"aserv"_s, 2); });

    ClientSettings settings;
    settings.LoadSettings();
    EXPECT_EQ(settings.Networks[2].login.serverPassword, u"old-plain-secret"_s);
    EXPECT_EQ(settings.CurrentConnectionParameters().password, u"old-plain-secret"_s);
    // A second password in another network, so that one save has to handle an inherited and a new
    // secret together.
    settings.Networks[0].login.serverPassword = u"brand-new-secret"_s;
    ASSERT_TRUE(settings.SaveSettings()) << settings.LastStoreError().toStdString();

    RawStore raw(store.SettingsFile());
    EXPECT_EQ(raw.TypeOf("pwd2"), 3) << "protected where an older version reads it";
    EXPECT_EQ(raw.TypeOf("Network2Pwd"), 3);
    EXPECT_EQ(raw.TypeOf("Network0Pwd"), 3);
    // Replacing a value in SQLite can leave its old bytes in unused parts of the file, so the
    // whole content is searched for the plain password.
    const QByteArray onDisk = store.SettingsBytes();
    EXPECT_FALSE(onDisk.contains("old-plain-secret"));
    EXPECT_FALSE(onDisk.contains("brand-new-secret"));
    // The slot still gives the same password through ReadSecret: protecting it changed its form,
    // not its value.
    EXPECT_EQ(RegistryKey().ReadSecret(u"pwd2"_s, u""_s), u"old-plain-secret"_s);
    ClientSettings reloaded;
    reloaded.LoadSettings();
    EXPECT_EQ(reloaded.Networks[2].login.serverPassword, u"old-plain-secret"_s);
    EXPECT_EQ(reloaded.Networks[0].login.serverPassword, u"brand-new-secret"_s);
}

TEST(ClientSettings, SoundFileAndActiveNetworkAreSavedOnlyWhilePreferencesIsOpen) {
    TemporaryStore store;
    Plant([](RegistryKey& key) {
        key.WriteString(u"SndFile"_s, u""_s);
        key.WriteNumber(u"aserv"_s, 2);
    });
    ClientSettings settings;
    settings.LoadSettings();
    EXPECT_EQ(settings.SndFile, u"message.wav"_s);

    // The own-nick-change path: the dialog is closed.
    settings.Nick = u"renamed"_s;
    EXPECT_EQ(settings.ActiveNetwork, 2u);
    // Changed in memory only. With no sound field set, the save below stores the nick but keeps
    // the stored 2 and the empty sound file.
    settings.ActiveNetwork = 4;
    ASSERT_TRUE(settings.SaveSettings());
    {
        RegistryKey key;
        EXPECT_EQ(key.ReadString(u"Nick"_s, u"x"_s), u"renamed"_s);
        EXPECT_EQ(key.ReadString(u"SndFile"_s, u"x"_s), u""_s);
        EXPECT_EQ(key.ReadNumber(u"ActiveNetwork"_s, 0), 2u);
    }

    // 9 + 300 = 309 characters. The save cuts the path to 259, that is the folder and 250 letters,
    // both in the member and in the store.
    const QString longPath = u"/home/me/"_s + QString(300, u'a');
    // The function is called during the save, so the text is the field's content at that moment.
    // It refers to longPath, which must live until then.
    settings.SetOpenSoundFileField([&] { return longPath; });
    ASSERT_TRUE(settings.SaveSettings());
    EXPECT_EQ(settings.SndFile, longPath.left(259));
    RegistryKey key;
    EXPECT_EQ(key.ReadString(u"SndFile"_s, u"x"_s), longPath.left(259));
    // The 4 set before the first save is stored now that the field is there.
    EXPECT_EQ(key.ReadNumber(u"ActiveNetwork"_s, 0), 4u);
    EXPECT_EQ(key.FindNumber(u"aserv"_s), 2u) << "the slots' value stays as it was";
}

TEST(ClientSettings, AFailedSaveIsReportedAndStoresNothing) {
    TemporaryStore store;
    ClientSettings settings;
    ASSERT_TRUE(settings.LoadSettings());
    settings.Nick = u"unsaved"_s;
    settings.CurrentNetwork().login.serverPassword = u"some-secret"_s;

    // The key for the passwords cannot be made, so the save must not go half way.
    QFile blocker(store.Path() + u"/blocked"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // The data folder now points to an ordinary file, under which no folder or key file can be
    // made.
    store.UseDataHome(blocker.fileName());
    // The result is ignored, since the key file need not exist at this point.
    std::remove(QFile::encodeName(store.Path() + u"/data/orvex/secret.key"_s).constData());
    EXPECT_FALSE(settings.SaveSettings());
    EXPECT_FALSE(settings.LastStoreError().isEmpty());
    // The nick needs no key, yet it was not stored either: the save is all or nothing.
    EXPECT_EQ(RegistryKey().ReadString(u"Nick"_s, u"x"_s), u"orvex"_s);

    // With the configuration folder blocked as well, the settings file itself can be neither
    // written nor read. A load that fails reports an error and leaves the defaults in the members.
    store.UseConfigHome(blocker.fileName());
    EXPECT_FALSE(settings.SaveSettings());
    ClientSettings unreadable;
    EXPECT_FALSE(unreadable.LoadSettings());
    EXPECT_FALSE(unreadable.LastStoreError().isEmpty());
    EXPECT_EQ(unreadable.Nick, u"orvex"_s);
}

// The key is needed only for a password that is not empty. A user without passwords can therefore
// save and load even when no key can be made.
TEST(ClientSettings, WithoutAPasswordKeySettingsWithEmptyPasswordsStillSaveAndLoad) {
    TemporaryStore store;
    QFile blocker(store.Path() + u"/blocked"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    store.UseDataHome(blocker.fileName());

    ClientSettings settings;
    ASSERT_TRUE(settings.LoadSettings()) << settings.LastStoreError().toStdString();
    EXPECT_EQ(RawStore(store.SettingsFile()).TypeOf("Nick"), 1) << "the defaults are created";
    settings.Nick = u"renamed"_s;
    ASSERT_TRUE(settings.SaveSettings()) << settings.LastStoreError().toStdString();
    ClientSettings reloaded;
    ASSERT_TRUE(reloaded.LoadSettings()) << reloaded.LastStoreError().toStdString();
    EXPECT_EQ(reloaded.Nick, u"renamed"_s);

    settings.Nick = u"unsaved"_s;
    // One password is enough to stop the save, even in a network that is not the active one.
    settings.Networks[4].login.serverPassword = u"needs-a-key"_s;
    EXPECT_FALSE(settings.SaveSettings());
    EXPECT_FALSE(settings.LastStoreError().isEmpty());
    // The last complete save still stands, with no trace of the nick or the password from the
    // failed one.
    EXPECT_EQ(RegistryKey().ReadString(u"Nick"_s, u"x"_s), u"renamed"_s);
    EXPECT_EQ(RawStore(store.SettingsFile()).TypeOf("Network4Pwd"), std::nullopt);
}

TEST(ClientSettings, EachAttemptCopiesTheActiveConnectionAsItIsThen) {
    TemporaryStore store;
    Plant([](RegistryKey& key) {
        key.WriteNumber(u"aserv"_s, 3);
        key.WriteString(u"Server3"_s, u"irc.example.net"_s);
        key.WriteSecret(u"pwd3"_s, u"letmein"_s);
        key.WriteNumber(u"Port3"_s, 7000);
        key.WriteNumber(u"CodePage3"_s, 1251);
    });
    ClientSettings settings;
    settings.LoadSettings();
    // The same object seen as NetworkSettings: the calls for the connection parameters and the
    // traffic totals below go through this type.
    NetworkSettings& network = settings;
    const ConnectionParameters loaded = network.CurrentConnectionParameters();
    EXPECT_EQ(loaded.server, u"irc.example.net"_s);
    EXPECT_EQ(loaded.port, 7000u);
    EXPECT_EQ(loaded.password, u"letmein"_s);
    EXPECT_EQ(loaded.codePage, 1251u);
    EXPECT_EQ(loaded.nick, u"orvex"_s);
    EXPECT_EQ(loaded.user, u"orvex"_s);
    EXPECT_EQ(loaded.fullName, u"orvex_username"_s);

    // Replaces the whole server list after `loaded` was copied, so only the next copy has the new
    // address and port.
    settings.CurrentNetwork().servers = {{u"other.example.net"_s, 6697}};
    const ConnectionParameters next = network.CurrentConnectionParameters();
    EXPECT_EQ(next.server, u"other.example.net"_s);
    EXPECT_EQ(next.port, 6697u);

    // The totals are stored without a SaveSettings call. 0xFFFFFFF0 lies above the signed 32-bit
    // range, so reading it back unchanged shows that it is kept as an unsigned number.
    ASSERT_TRUE(network.SaveTrafficTotals(0xFFFFFFF0u, 12345));
    RegistryKey key;
    EXPECT_EQ(key.ReadNumber(u"send"_s, 0), 0xFFFFFFF0u);
    EXPECT_EQ(key.ReadNumber(u"recv"_s, 0), 12345u);
}

} // namespace
} // namespace orvex
