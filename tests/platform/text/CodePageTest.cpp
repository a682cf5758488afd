// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Checks BytesToWide() and WideToBytes(), which turn bytes in a numbered code page into a QString
// and back. kLanguageRows is the shared data: each row pairs a text with its bytes in hex, and
// both the two-way conversion test and the thread test walk through it. The other tests cover what
// the table cannot: bytes and characters with no counterpart, and code page numbers that are
// treated as UTF-8.
struct TextRow {
    std::uint32_t codePage;
    QString text;
    const char* hex; // the text's bytes in that code page
};

// Expected bytes come from an independent converter, not from ours.
const std::vector<TextRow> kLanguageRows = {
    {866, u"Привет, мир"_s, "8fe0a8a2a5e22c20aca8e0"},
    {1251, u"Привет, мир"_s, "cff0e8e2e5f22c20ece8f0"},
    {1252, u"Café déjà vu €"_s, "436166e92064e96ae02076752080"},
    {1253, u"Καλημέρα κόσμε"_s, "cae1ebe7ecddf1e120eafcf3ece5"},
    {1254, u"Işık ğüşöç İ"_s, "49fefd6b20f0fcfef6e720dd"},
    {1257, u"Ąžuolas šū"_s, "c0fe756f6c617320f0fb"},
    {20866, u"Привет, мир"_s, "f0d2c9d7c5d42c20cdc9d2"},
    {21866, u"Їжак ґанок є"_s, "b7d6c1cb20adc1cecfcb20a4"},
    {28592, u"Łódź żółć"_s, "a3f364bc20bff3b3e6"},
    {28593, u"Işık ğüş"_s, "49bab96b20bbfcba"},
    {28594, u"Ķēniņš"_s, "d3ba6e69f1b9"},
    {28595, u"Привет, мир"_s, "bfe0d8d2d5e22c20dcd8e0"},
    {28597, u"Καλημέρα"_s, "cae1ebe7ecddf1e1"},
    {65001, u"Привет Καλημέρα Işık"_s,
     "d09fd180d0b8d0b2d0b5d18220ce9aceb1cebbceb7cebcceadcf81ceb12049c59fc4b16b"},
    // Outside the Preferences list, still used as stored.
    {1250, u"Łódź"_s, "a3f3649f"},
    {932, u"日本語"_s, "93fa967b8cea"},
};

TEST(CodePage, ConvertsRealTextBothWays) {
    for (const TextRow& row : kLanguageRows) {
        const QByteArray bytes = QByteArray::fromHex(row.hex);
        EXPECT_EQ(BytesToWide(bytes, row.codePage), row.text) << "code page " << row.codePage;
        EXPECT_EQ(WideToBytes(row.text, row.codePage).toHex(), QByteArray(row.hex))
            << "code page " << row.codePage;
    }
}

TEST(CodePage, InvalidBytesBecomeReplacementCharacters) {
    // In the first row ff never occurs in UTF-8 and c3 needs a continuation byte, which ( is not.
    // Each becomes one U+FFFD, and the ( survives as itself.
    const struct {
        const char* what;
        std::uint32_t codePage;
        QByteArray bytes;
        QString text;
    } rows[] = {
        {"stray and cut UTF-8", 65001, "ok\xff\xc3(", u"ok\uFFFD\uFFFD("_s},
        {"UTF-8 sequence cut at the line's end", 65001, "a\xd0", u"a\uFFFD"_s},
        {"byte undefined in windows-1253", 1253, "\xd2x", u"\uFFFDx"_s},
        {"byte undefined in ISO-8859-3", 28593, "\xa5", u"\uFFFD"_s},
        {"control bytes pass through", 1251, QByteArray("\x01\x1a\x7f", 3),
         u"\u0001\u001a\u007f"_s},
    };
    for (const auto& row : rows)
        EXPECT_EQ(BytesToWide(row.bytes, row.codePage), row.text) << row.what;
}

TEST(CodePage, CharactersASingleByteSetLacksBecomeQuestionMarks) {
    EXPECT_EQ(WideToBytes(u"Жи中😀!"_s, 1251), QByteArray("\xc6\xe8??") + "!");
    EXPECT_EQ(WideToBytes(u"Ж"_s, 28597), QByteArray("?"));
}

TEST(CodePage, UnknownNumbersAndTheAsciiLocaleConvertAsUtf8) {
    // Tests run in the C locale, whose codeset is ASCII.
    for (std::uint32_t codePage : {0u, 4242u, 99999999u}) {
        // As UTF-8, d0 96 is 0x10 << 6 | 0x16 = 0x416, the letter Ж.
        EXPECT_EQ(BytesToWide(QByteArray("\xd0\x96"), codePage), u"Ж"_s) << codePage;
        EXPECT_EQ(WideToBytes(u"Ж"_s, codePage), QByteArray("\xd0\x96")) << codePage;
    }
}

TEST(CodePage, ThreadsSharingTheConvertersGetTheSameResults) {
    std::vector<std::thread> threads;
    // Sized before the threads start and never resized, so each thread can count in its own
    // element without a lock.
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &failures] {
            for (int round = 0; round < 50; ++round) {
                for (const TextRow& row : kLanguageRows) {
                    if (BytesToWide(QByteArray::fromHex(row.hex), row.codePage) != row.text)
                        ++failures[t];
                }
            }
        });
    }
    // The counts may be read only after every thread has finished.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<int>(8, 0));
}

} // namespace
} // namespace orvex
