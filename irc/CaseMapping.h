// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace orvex {

// How the server compares nicks and channel names (its CASEMAPPING): in
// "rfc1459", the default, "[]\~" are the capitals of "{}|^"; "strict-rfc1459"
// leaves "~" and "^" apart; "ascii" folds letters only.
enum class CaseMapping { Ascii, StrictRfc1459, Rfc1459 };

// The name the server's CASEMAPPING token gives; Rfc1459 for any other.
CaseMapping CaseMappingNamed(QByteArrayView token);

// The form two names share when the server counts them as one.
QByteArray FoldCase(QByteArrayView name, CaseMapping mapping);

// One byte of that form.
char FoldCase(char c, CaseMapping mapping);

} // namespace orvex
