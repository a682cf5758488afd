// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace orvex {

// The value types of the store. The numbers are the ones kept in the file's
// "type" column; they follow the classic registry's type numbers so that a
// value's type reads the same to anyone used to them.
enum class ValueType : int {
    String = 1,      // text, kept as UTF-8 without a terminator
    Binary = 3,      // bytes, kept as a blob
    Number = 4,      // unsigned 32-bit number, kept as an integer
    MultiString = 7, // pieces each followed by U+0000, kept as a JSON array of the pieces
};

struct StoredValue {
    ValueType type = ValueType::String;
    QString text;             // String and MultiString
    std::uint32_t number = 0; // Number
    QByteArray bytes;         // Binary
};

} // namespace orvex
