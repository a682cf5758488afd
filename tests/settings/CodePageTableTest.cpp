// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CodePageTable.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// The label ids are not in the order of the rows, so each row is checked
// against the text the user sees.
TEST(CodePageTable, RowsCarryTheirLabelsAndNumbersInListOrder) {
    const struct {
        const char* label;
        std::uint32_t codePage;
    } expected[] = {
        {"Active Code Page", 0},
        {"866 MS-DOS Russian", 866},
        {"1251 Windows Cyrillic", 1251},
        {"1252 Windows US", 1252},
        {"1253 Windows Greek", 1253},
        {"1254 Windows Turkish", 1254},
        {"1257 Baltic", 1257},
        {"Ukranian - KOI8-U", 20866},
        {"21866 Urkanian - KOI8", 21866},
        {"28592 ISO 8859-2 Eastern European", 28592},
        {"28593 ISO 8859-3 Turkish", 28593},
        {"28594 ISO 8859-4 Baltic", 28594},
        {"28595 ISO 8859-5 Cyrillic", 28595},
        {"28597 ISO 8859-7 Greek", 28597},
        {"UTF-8 (Unicode)", 65001},
    };
    ASSERT_EQ(std::size(expected), CodePageTable.size());
    for (std::size_t row = 0; row < CodePageTable.size(); ++row) {
        EXPECT_EQ(CodePageLabel(CodePageTable[row]), QString::fromUtf8(expected[row].label))
            << "row " << row;
        EXPECT_EQ(CodePageTable[row].codePage, expected[row].codePage) << "row " << row;
        EXPECT_EQ(CodePageRowOf(expected[row].codePage), static_cast<int>(row));
    }
    EXPECT_EQ(CodePageRowOf(1250), -1);
}

} // namespace
} // namespace orvex
