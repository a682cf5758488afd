// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orvex {

// Cuts `text` into parts that each take at most `budget` bytes in the code
// page, in order. A cut falls between two characters as people see them (a
// letter with its accents, a pair of surrogates), so no part ends inside a
// UTF-8 sequence or a multi-byte character of the code page. Where a blank
// lies near the end of the room the cut is that blank, which then belongs to
// neither part (servers drop a blank at the end of a line): the parts joined
// by the blanks they were cut at give the text back. A text that fits is one
// part; an empty text gives none.
QStringList SplitToFit(const QString& text, qsizetype budget, std::uint32_t codePage);

} // namespace orvex
