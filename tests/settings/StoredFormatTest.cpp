// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ClientSettings.h"

#include "platform/store/RegistryKey.h"
#include "tests/platform/store/RawStore.h"
#include "tests/platform/store/TemporaryStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// A store an earlier version wrote, with its key file. A later change of the
// file's layout must still read every value of it.
void InstallStore(const TemporaryStore& store, const QString& version) {
    // The fixture directory comes from the build as a string literal; the version names a
    // subdirectory with the same config and data layout as a user's home.
    const QString fixture = QStringLiteral(ORVEX_SETTINGS_FIXTURES "/") + version;
    for (const auto& [from, to] :
         {std::pair{fixture + u"/config/orvex/settings.db"_s, store.SettingsFile()},
          std::pair{fixture + u"/data/orvex/secret.key"_s, store.KeyFile()}}) {
        // QFile::copy creates no directories and does not overwrite, so the folder is made first
        // and the store must still be without these files.
        QDir().mkpath(QFileInfo(to).path());
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
        // The copy takes over the permissions of the fixture. A read-only source tree would
        // otherwise give a store that the later save could not write.
        QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

// Builds a network of one server that is named after its host, as the tests expect of a slot read
// from an earlier store. The login stays empty; a test that needs one fills it in afterwards.
Network SlotNetwork(const QString& host, std::uint16_t port, std::uint32_t codePage,
                    bool tls = false, const QString& trusted = {}) {
    Network network;
    network.name = host;
    network.servers = {{host, port, tls, trusted}};
    network.codePage = codePage;
    return network;
}

// Loading and saving an unchanged record leaves every value the earlier
// version wrote as it was, so that version still starts on the same store.
void ExpectEarlierValuesKept(const TemporaryStore& store, ClientSettings& settings,
                             const QMap<QString, QByteArray>& before) {
    // The caller must have loaded the settings from this store and taken the earlier rows before
    // that, or the comparison would be of the save with itself.
    ASSERT_TRUE(settings.SaveSettings()) << settings.LastStoreError().toStdString();
    const QMap<QString, QByteArray> after = RawStore(store.SettingsFile()).Rows();
    // Only the earlier rows are walked, so the save may add rows of its own. A row that vanished
    // compares as an empty value.
    for (auto value = before.begin(); value != before.end(); ++value)
        EXPECT_EQ(after.value(value.key()), value.value()) << value.key().toStdString();
    // The first load read the earlier values; this one reads the store after the save, and both
    // must give the same record.
    ClientSettings reloaded;
    ASSERT_TRUE(reloaded.LoadSettings());
    EXPECT_EQ(reloaded.Record(), settings.Record()) << "read once, then from the networks";
}

// Goes from the shared identity and options through the slots to the values outside the settings
// record, and saves only at the very end, so that all checks before it see the store as installed.
TEST(StoredFormat, TheFirstVersionsStoreStillLoadsWhole) {
    TemporaryStore store;
    InstallStore(store, u"first-version"_s);
    const QMap<QString, QByteArray> before = RawStore(store.SettingsFile()).Rows();
    ClientSettings settings;
    ASSERT_TRUE(settings.LoadSettings()) << settings.LastStoreError().toStdString();

    EXPECT_EQ(settings.FullName, u"Fixture Person"_s);
    EXPECT_EQ(settings.Email, u"fixture@example.org"_s);
    EXPECT_EQ(settings.Nick, u"fixturenick"_s);
    EXPECT_EQ(settings.User, u"fixuser"_s);
    EXPECT_EQ(settings.T9, 1u);
    EXPECT_EQ(settings.NewMsgSound, 1u);
    EXPECT_EQ(settings.PreventSuspend, 0u);
    EXPECT_EQ(settings.SndFile, u"/home/fixture/ding.wav"_s);
    EXPECT_EQ(settings.ActiveNetwork, 1u);
    ASSERT_EQ(settings.Networks.size(), 5u);
    // The number after the port is the slot's code page, 0 here.
    EXPECT_EQ(settings.Networks[0], SlotNetwork(u"open.ircnet.net"_s, 6667, 0));
    // Slot 1 is also the active one, so its host and password come back in the connection
    // parameters below.
    Network withPassword = SlotNetwork(u"irc.fixture.example"_s, 6697, 1251);
    withPassword.login.serverPassword = u"slot1-pass"_s;
    EXPECT_EQ(settings.Networks[1], withPassword);
    EXPECT_EQ(settings.Networks[3], SlotNetwork(u"chat.fixture.example"_s, 7000, 65001));
    const ConnectionParameters active = settings.CurrentConnectionParameters();
    EXPECT_EQ(active.server, u"irc.fixture.example"_s);
    EXPECT_EQ(active.password, u"slot1-pass"_s);
    EXPECT_EQ(active.nick, u"fixturenick"_s) << "the shared identity is the default one";
    // That version knew no TLS: port 6697 alone does not turn it on.
    EXPECT_FALSE(active.tls);
    EXPECT_TRUE(active.trustedFingerprint.isEmpty());

    // These values are read straight from the store, since they are not fields of the settings
    // checked above.
    RegistryKey key;
    EXPECT_EQ(key.ReadNumber(u"send"_s, 0), 123456u);
    EXPECT_EQ(key.ReadNumber(u"recv"_s, 0), 654321u);
    char16_t macros[4096] = {};
    // The _s literal takes its length from the array, so the embedded zeros count: 14 characters,
    // a zero, 12 characters and two zeros make 29. The size returned must therefore include the
    // zero after each string and the one that ends the list.
    const QString expected = u"hello everyone\0/join #orvex\0\0"_s;
    ASSERT_EQ(key.ReadMultiString(u"macros"_s, macros, 4096), expected.size());
    EXPECT_EQ(QString::fromUtf16(macros, expected.size()), expected);
    ExpectEarlierValuesKept(store, settings, before);
}

// The last version of the five slots, each with its TLS flag, trusted
// certificate and login.
TEST(StoredFormat, TheServerSlotsWithLoginsBecomeFiveNetworksWithNothingLost) {
    // Follows the same order as the test of the first version: take the raw rows, load, compare,
    // and save last.
    TemporaryStore store;
    InstallStore(store, u"server-slots"_s);
    const QMap<QString, QByteArray> before = RawStore(store.SettingsFile()).Rows();
    ClientSettings settings;
    ASSERT_TRUE(settings.LoadSettings()) << settings.LastStoreError().toStdString();

    // The second field of the identity is expected to be empty, as this store holds a single nick.
    EXPECT_EQ(settings.DefaultIdentity(),
              (Identity{u"slotnick"_s, {}, u"slotuser"_s, u"Slot Person"_s}));
    EXPECT_EQ(settings.Email, u"slots@example.org"_s);
    EXPECT_EQ(settings.SndFile, u"/home/slots/bell.wav"_s);
    EXPECT_EQ(settings.ShowColours, 0u);
    EXPECT_EQ(settings.HighlightWords, u"orvex, release"_s);
    EXPECT_EQ(settings.Ignore, u"spam!*@*"_s);
    EXPECT_EQ(settings.ChatLogs, 1u);
    EXPECT_EQ(settings.LinesKept, 500u);
    EXPECT_EQ(settings.ActiveNetwork, 2u);

    // Three slots use port 6697 with TLS and two do not use TLS at all. Both trusted fingerprints
    // have 64 characters, the last one as 16 characters repeated four times.
    std::vector<Network> expected{
        SlotNetwork(u"irc.libera.example"_s, 6697, 65001, true, QString(64, u'a')),
        SlotNetwork(u"irc.oftc.example"_s, 6697, 65001, true),
        SlotNetwork(u"irc.plain.example"_s, 6667, 1251),
        SlotNetwork(u"irc.old.example"_s, 7000, 28595),
        SlotNetwork(u"irc.self.example"_s, 6697, 0, true, u"0123456789abcdef"_s.repeated(4)),
    };
    // The order is server password, account, account password, client certificate. Network 3 is
    // left out because its slot had no login.
    expected[0].login = {u"server-pass-0"_s, u"alice"_s, u"sasl-pass-0"_s, {}};
    expected[1].login.clientCertificate = u"/home/slots/.irc/oftc.pem"_s;
    expected[2].login = {u"server-pass-2"_s, u"bob"_s, u"sasl-pass-2"_s, {}};
    expected[4].login = {{}, u"carol"_s, u"sasl-pass-4"_s, {}};
    EXPECT_EQ(settings.Networks, expected);
    // ActiveNetwork is 2, so these must be the login of the third slot.
    const ConnectionParameters active = settings.CurrentConnectionParameters();
    EXPECT_EQ(active.account, u"bob"_s);
    EXPECT_EQ(active.accountPassword, u"sasl-pass-2"_s);

    ExpectEarlierValuesKept(store, settings, before);
    // Searched after the save, so that the check covers the bytes just written as well as those
    // the fixture brought: no password may stand in the file in clear text.
    for (const char* secret : {"server-pass-0", "sasl-pass-0", "sasl-pass-4"})
        EXPECT_FALSE(store.SettingsBytes().contains(secret)) << secret;
}

} // namespace
} // namespace orvex
