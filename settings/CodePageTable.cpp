// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CodePageTable.h"

namespace orvex {

// Fetches the list text of a code page row and finds a number's row by linear search: 1251 gives
// row 2.
QString CodePageLabel(const CodePageRow& row) {
    return LoadText(row.label);
}

int CodePageRowOf(std::uint32_t codePage) {
    for (std::size_t row = 0; row < CodePageTable.size(); ++row) {
        if (CodePageTable[row].codePage == codePage)
            return static_cast<int>(row);
    }
    return -1;
}

} // namespace orvex
