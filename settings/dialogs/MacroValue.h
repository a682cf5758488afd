// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <vector>

namespace orvex {

// The stored form of the macros, the multi-string "macros": each text with
// one zero after it, then two more zeros.
inline constexpr qsizetype kMacroValueCapacity = 4096;
inline constexpr qsizetype kMacroTextRoom = kMacroValueCapacity - 2; // texts with their zeros
inline constexpr qsizetype kMaxSavedMacros = 20;

// The non-empty zero-terminated pieces among `length` characters of a
// stored value, in order. A last piece without its zero is dropped.
QStringList MacroTexts(const char16_t* value, qsizetype length);

struct PackedMacros {
    std::vector<char16_t> value; // what is written, the two final zeros included
    QStringList texts;           // the texts as they went in
};

// The first 20 texts, in order, as far as they fit the room: the text at
// the boundary is cut to the room left, later texts are dropped.
PackedMacros PackMacros(const QStringList& texts);

} // namespace orvex
