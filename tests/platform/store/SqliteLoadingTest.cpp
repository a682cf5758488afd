// SPDX-License-Identifier: GPL-3.0-or-later
// A program of its own that does not link SQLite, so that what is mapped is
// only what the store loaded.
#include "platform/store/RegistryKey.h"

#include "tests/platform/store/TemporaryStore.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

bool MapsSqlite() {
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libsqlite3");
}

TEST(SqliteLoading, TheLibraryIsMappedOnlyWhileASettingsKeyIsOpen) {
    TemporaryStore store;
    ASSERT_FALSE(MapsSqlite()) << "the test program itself must not link it";
    {
        RegistryKey writer;
        EXPECT_TRUE(MapsSqlite());
        {
            RegistryKey reader;
            EXPECT_EQ(reader.ReadString(u"Nick"_s, u"none"_s), u"none"_s);
        }
        EXPECT_TRUE(MapsSqlite()) << "the writer still holds it";
        writer.WriteString(u"Nick"_s, u"alice"_s);
    }
    EXPECT_FALSE(MapsSqlite()) << "unloaded with the last key";
    RegistryKey again;
    EXPECT_EQ(again.ReadString(u"Nick"_s, u"none"_s), u"alice"_s) << "loaded again, and the save held";
}

} // namespace
} // namespace orvex
