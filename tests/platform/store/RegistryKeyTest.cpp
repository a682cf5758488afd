// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/RegistryKey.h"

#include "tests/platform/store/RawStore.h"
#include "tests/platform/store/TemporaryStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <barrier>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Tests the settings store through its key objects, with a temporary store for each test. A key
// collects reads and writes, and they reach the file together on Commit() or when the key is
// destroyed, so the tests use inner scopes to end one key before another looks. Reading a missing
// value also writes its default, which is why a read can change the file. Where the stored form
// matters, the file is opened directly with SQLite.
TEST(RegistryKey, ReadsReturnStoredValuesAndWriteMissingOnesBackWithTheirDefault) {
    TemporaryStore store;
    {
        RegistryKey key;
        key.WriteString(u"Empty"_s, u""_s);
        key.WriteString(u"Nick"_s, u"alice"_s);
        // The largest 32-bit value, which would come back changed if it were narrowed to a signed
        // type on the way.
        key.WriteNumber(u"Number"_s, 0xFFFFFFFFu);
        key.WriteString(u"NotANumber"_s, u"7"_s);
    }
    RegistryKey key;
    EXPECT_EQ(key.ReadString(u"Empty"_s, u"default"_s), u""_s) << "an empty string is a value";
    EXPECT_EQ(key.ReadString(u"nick"_s, u"default"_s), u"alice"_s) << "names ignore case";
    EXPECT_EQ(key.ReadNumber(u"Number"_s, 1), 0xFFFFFFFFu);
    // The stored text "7" is not converted: the default 5 is returned and takes its place, as the
    // type number checked below shows.
    EXPECT_EQ(key.ReadNumber(u"NotANumber"_s, 5), 5u) << "a value of another type is replaced";
    EXPECT_EQ(key.ReadString(u"Missing"_s, u"fallback"_s), u"fallback"_s);
    EXPECT_EQ(key.ReadNumber(u"MissingNumber"_s, 42), 42u);
    // Without a name there is nothing to look up, and the result is an empty string rather than
    // the default.
    EXPECT_EQ(key.ReadString(QString(), u"x"_s), QString());
    // A null default is the exception to writing back. The raw check below finds no row for it.
    EXPECT_EQ(key.ReadString(u"NullDefault"_s, QString()), QString());
    // Needed before the raw look, because another SQLite connection sees only committed changes.
    ASSERT_TRUE(key.Commit());

    RawStore raw(store.SettingsFile());
    EXPECT_EQ(raw.TypeOf("Missing"), 1);
    EXPECT_EQ(raw.TypeOf("MissingNumber"), 4);
    EXPECT_EQ(raw.TypeOf("NotANumber"), 4);
    EXPECT_EQ(raw.TypeOf("NullDefault"), std::nullopt);
    RegistryKey again;
    EXPECT_EQ(again.ReadString(u"Missing"_s, u"other"_s), u"fallback"_s);
    EXPECT_EQ(again.ReadNumber(u"MissingNumber"_s, 0), 42u);
}

TEST(RegistryKey, WritesBecomeVisibleTogetherWhenTheKeyCloses) {
    TemporaryStore store;
    auto writer = std::make_unique<RegistryKey>();
    writer->WriteString(u"Nick"_s, u"bob"_s);
    writer->WriteNumber(u"Port0"_s, 7000);
    EXPECT_EQ(writer->ReadString(u"Nick"_s, u"x"_s), u"bob"_s) << "a key sees its own writes";
    {
        // The null default matters: any other would be written back by this reader and add a Nick
        // of its own.
        RegistryKey reader;
        EXPECT_EQ(reader.ReadString(u"Nick"_s, QString()), QString());
    }
    // Destroying the key saves its writes, with no explicit Commit().
    writer.reset();
    RegistryKey reader;
    EXPECT_EQ(reader.ReadString(u"Nick"_s, u"x"_s), u"bob"_s);
    EXPECT_EQ(reader.ReadNumber(u"Port0"_s, 1), 7000u);
}

TEST(RegistryKey, MultiStringsComeBackExactlyAsWritten) {
    TemporaryStore store;
    // The _s literal keeps embedded nulls: 9 + 2 + 6 + 3 gives 20 characters. The length has to be
    // passed along with the pointer, as a search for a null would stop after the first 9.
    const QString macros = u"hello all\0\0Привет\0\0\0"_s; // an empty piece in the middle
    {
        RegistryKey key;
        key.WriteMultiString(u"macros"_s, reinterpret_cast<const char16_t*>(macros.utf16()),
                             macros.size());
    }
    RegistryKey key;
    char16_t buffer[64] = {};
    ASSERT_EQ(key.ReadMultiString(u"macros"_s, buffer, 64), macros.size());
    EXPECT_EQ(QString::fromUtf16(buffer, macros.size()), macros);
    // A buffer of 19 for 20 characters gives 0, not a shortened text.
    EXPECT_EQ(key.ReadMultiString(u"macros"_s, buffer, macros.size() - 1), 0) << "does not fit";
    EXPECT_EQ(key.ReadMultiString(u"none"_s, buffer, 64), 0);
    key.Commit();
    // A multi-string read has no default to write back, so a missing value stays missing even
    // after a commit.
    EXPECT_EQ(RawStore(store.SettingsFile()).TypeOf("none"), std::nullopt);
}

// Each round both threads open, read and save at the same moment, so every
// save meets the other's. The rounds keep step: a thread saving in a tight
// loop could otherwise hold the file for longer than the other's wait for it
// on a loaded machine, which no caller of the store does.
TEST(RegistryKey, TwoThreadsSavingAtOnceLoseNothing) {
    TemporaryStore store;
    constexpr int kRounds = 150;
    std::barrier roundStart(2);
    auto saver = [&roundStart](const QString& prefix) {
        for (int round = 1; round <= kRounds; ++round) {
            roundStart.arrive_and_wait();
            RegistryKey key;
            // In the first round this value is missing, so the read writes its default too.
            key.ReadString(prefix + u"Nick"_s, u"default"_s);
            key.WriteNumber(prefix + u"first"_s, round);
            key.WriteNumber(prefix + u"second"_s, round);
            if (!key.Commit())
                ADD_FAILURE() << prefix.toStdString() << key.ErrorText().toStdString();
        }
    };
    std::thread ui(saver, u"ui-"_s);
    std::thread network(saver, u"net-"_s);
    ui.join();
    network.join();
    // Read only after both threads are joined. Each name must hold 150, the number of the last
    // round; a save lost in that round would leave an older number or none.
    RegistryKey key;
    for (const QString& name : {u"ui-first"_s, u"ui-second"_s, u"net-first"_s, u"net-second"_s})
        EXPECT_EQ(key.ReadNumber(name, 0), std::uint32_t(kRounds)) << name.toStdString();
}

TEST(RegistryKey, AStoreThatCannotBeOpenedGivesDefaultsAndReportsFailedWrites) {
    // A regular file takes the place of the configuration folder, so no settings folder can be
    // made beneath it.
    TemporaryStore store;
    QFile blocker(store.Path() + u"/not-a-folder"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    store.UseConfigHome(blocker.fileName());

    RegistryKey key;
    EXPECT_FALSE(key.IsOpen());
    EXPECT_EQ(key.ReadString(u"Nick"_s, u"orvex"_s), u"orvex"_s);
    EXPECT_EQ(key.ReadNumber(u"aserv"_s, 3), 3u);
    EXPECT_FALSE(key.WriteString(u"Nick"_s, u"bob"_s));
    EXPECT_FALSE(key.Commit());
    EXPECT_FALSE(key.ErrorText().isEmpty());
}

TEST(RegistryKey, ADamagedFileIsKeptAsideAndANewOneStarted) {
    TemporaryStore store;
    // QFile creates a file but not its folders, so the path has to exist first.
    QDir().mkpath(QFileInfo(store.SettingsFile()).path());
    const QByteArray garbage(4096, 'x');
    {
        // The inner scope closes the file, so the garbage is on disk before a key opens it.
        QFile file(store.SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    {
        RegistryKey key;
        EXPECT_TRUE(key.IsOpen());
        // The key that meets the damage is usable and still carries a message about it. The key
        // opened at the end of the test has none.
        EXPECT_TRUE(key.ErrorText().contains(u"damaged"_s)) << key.ErrorText().toStdString();
        EXPECT_EQ(key.ReadString(u"Nick"_s, u"orvex"_s), u"orvex"_s);
        EXPECT_TRUE(key.Commit());
    }
    const QStringList aside = QDir(QFileInfo(store.SettingsFile()).path())
                                  .entryList({u"settings.db.damaged-*"_s}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(store.SettingsFile()).path() + u"/"_s + aside[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
    RegistryKey key;
    EXPECT_TRUE(key.ErrorText().isEmpty());
    // Getting "orvex" and not "other" shows that the default written back above was saved in the
    // new file.
    EXPECT_EQ(key.ReadString(u"Nick"_s, u"other"_s), u"orvex"_s);
}

} // namespace
} // namespace orvex
