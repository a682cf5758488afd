// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/CodePage.h"
#include "shell/input/MessageSplit.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// Checks SplitToFit, which cuts a text into parts that each fit a byte budget once encoded in the
// given code page. Each table row names a text, a budget, a code page and the exact parts
// expected. Besides comparing these, the test has Rejoins walk the text with the parts and encodes
// each part again to measure it. Shift JIS has a test of its own, where every part must survive
// the way to bytes and back.
struct SplitRow {
    const char* what;
    QString text;
    qsizetype budget;
    std::uint32_t codePage;
    QStringList parts;
};

// The parts follow each other in the text, at most one blank between two.
bool Rejoins(const QStringList& parts, const QString& text) {
    qsizetype at = 0;
    for (const QString& part : parts) {
        // The blank is stepped over only if the part does not match right here, so a part that
        // itself begins with a blank still counts. In "aaaa bbbb cccc" the first part ends at 9,
        // the blank there is skipped, and "cccc" matches from 10 to the end at 14.
        if (at > 0 && text.mid(at, 1) == u" " && !text.mid(at).startsWith(part))
            ++at;
        if (!QStringView(text).mid(at).startsWith(part))
            return false;
        at += part.size();
    }
    return at == text.size();
}

TEST(MessageSplitTest, PartsFitAndJoinToTheText) {
    const QString emoji = QString::fromUtf8("😀");
    const QString accented = QString::fromUtf8("e\u0301"); // e and a combining acute
    // Colour codes are written as two literals because a hex escape takes every hex digit after
    // it: the digits of the colour would become part of the character.
    const SplitRow rows[] = {
        {"a text that fits is one part", "hello there", 20, 65001, {"hello there"}},
        {"nothing gives no part", "", 20, 65001, {}},
        {"the cut is at a blank near the end", "aaaa bbbb cccc", 12, 65001, {"aaaa bbbb", "cccc"}},
        {"a blank just past the room is the cut", "abcd efgh", 4, 65001, {"abcd", "efgh"}},
        {"without a blank the cut is where the room ends", "abcdefghij", 4, 65001,
         {"abcd", "efgh", "ij"}},
        {"a blank far back is not used", "ab cdefghijklmnop", 8, 65001,
         {"ab cdefg", "hijklmno", "p"}},
        {"Cyrillic takes two bytes a letter in UTF-8",
         QString::fromUtf8("абвгд"),
         4,
         65001,
         {QString::fromUtf8("аб"), QString::fromUtf8("вг"), QString::fromUtf8("д")}},
        {"and one in windows-1251",
         QString::fromUtf8("абвгд"),
         4,
         1251,
         {QString::fromUtf8("абвг"), QString::fromUtf8("д")}},
        {"a UTF-8 sequence is never cut", "ab" + emoji, 5, 65001, {"ab", emoji}},
        {"an accent stays with its letter", "abc" + accented, 4, 65001, {"abc", accented}},
        {"a colour code goes whole with its colours", "abcd\x03" "12,04efgh", 6, 65001,
         {"abcd", "\x03" "12,04", "efgh"}},
        {"a colour code without a background ends at its comma", "ab\x03" "4,x", 4, 65001,
         {"ab\x03" "4", ",x"}},
        {"a hex colour code goes whole", "ab\x04" "FF0000xy", 8, 65001,
         {"ab", "\x04" "FF0000x", "y"}},
        {"a letter too big for the room alone goes by code points",
         "e" + QString(4, QChar(0x0301)),
         4,
         65001,
         {"e\u0301", "\u0301\u0301", "\u0301"}},
    };
    for (const SplitRow& row : rows) {
        const QStringList parts = SplitToFit(row.text, row.budget, row.codePage);
        EXPECT_EQ(parts, row.parts) << row.what;
        EXPECT_TRUE(Rejoins(parts, row.text)) << row.what;
        // The budget counts encoded bytes, not characters: "абвг" is 4 bytes in windows-1251 but 8
        // in UTF-8.
        for (const QString& part : parts)
            EXPECT_LE(WideToBytes(part, row.codePage).size(), row.budget) << row.what;
    }
}

// Shift JIS keeps ASCII in one byte and a kanji in two: a cut between the
// two bytes of a kanji would turn both parts into garbage.
TEST(MessageSplitTest, AMultiByteCodePageIsCutBetweenItsCharacters) {
    const QString text = QString::fromUtf8("a漢字かな");
    // The parts take 3, 4 and 2 bytes. The first stays at 3 because the next kanji would make it
    // 5.
    const QStringList parts = SplitToFit(text, 4, 932);
    EXPECT_EQ(parts, (QStringList{QString::fromUtf8("a漢"), QString::fromUtf8("字か"),
                                  QString::fromUtf8("な")}));
    for (const QString& part : parts)
        EXPECT_EQ(BytesToWide(WideToBytes(part, 932), 932), part);
}

} // namespace
} // namespace orvex
