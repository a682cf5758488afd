// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ReceivedMessage.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// "привет" ("hello") and "мир" ("world") as UTF-8 and as windows-1251.
const QByteArray kUtf8Hello = "\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82";
const QByteArray kCp1251Hello = "\xef\xf0\xe8\xe2\xe5\xf2";
const QByteArray kCp1251World = "\xec\xe8\xf0";
const QString kHello = QString::fromUtf8(kUtf8Hello);
const QString kWorld = QStringLiteral(u"\u043c\u0438\u0440");

TEST(ReceivedText, ValidUtf8WinsAndTheCodePageTakesTheRest) {
    const QByteArray mixed = kUtf8Hello + ' ' + kCp1251World;
    const QByteArray invalid = "caf\xc3(";
    const struct {
        const char* description;
        QByteArray bytes;
        std::uint32_t codePage;
        QString text; // null: as the code page reads the bytes
    } rows[] = {
        {"ASCII", "hello", 1251, QStringLiteral("hello")},
        {"ASCII", "hello", 65001, QStringLiteral("hello")},
        {"ASCII", "hello", 0, QStringLiteral("hello")},
        {"UTF-8 Cyrillic", kUtf8Hello, 1251, kHello},
        {"UTF-8 Cyrillic", kUtf8Hello, 65001, kHello},
        {"UTF-8 Cyrillic", kUtf8Hello, 0, kHello},
        {"windows-1251 Cyrillic", kCp1251Hello, 1251, kHello},
        {"windows-1251 Cyrillic", kCp1251Hello, 65001,
         QString(6, QChar::ReplacementCharacter)},
        {"windows-1251 Cyrillic", kCp1251Hello, 0, {}},
        // One line is one text: not valid UTF-8 as a whole, so the code page
        // reads all of it.
        {"mixed", mixed, 1251, BytesToWide(kUtf8Hello, 1251) + u' ' + kWorld},
        {"mixed", mixed, 65001, kHello + u' ' + QString(3, QChar::ReplacementCharacter)},
        {"mixed", mixed, 0, {}},
        {"invalid", invalid, 1251, QStringLiteral(u"caf\u0413(")},
        {"invalid", invalid, 65001, QStringLiteral(u"caf\ufffd(")},
        {"invalid", invalid, 0, {}},
    };
    for (const auto& row : rows) {
        const QString expected = row.text.isNull() ? BytesToWide(row.bytes, row.codePage) : row.text;
        EXPECT_EQ(ReceivedText(row.bytes, row.codePage), expected)
            << row.description << " in " << row.codePage;
    }
}

} // namespace
} // namespace orvex
