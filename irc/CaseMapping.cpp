// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/CaseMapping.h"

namespace orvex {

// Folds names to the form in which the server compares them, byte by byte, by the mapping its
// token names.
CaseMapping CaseMappingNamed(QByteArrayView token) {
    if (token == "ascii")
        return CaseMapping::Ascii;
    if (token == "strict-rfc1459")
        return CaseMapping::StrictRfc1459;
    return CaseMapping::Rfc1459;
}

char FoldCase(char c, CaseMapping mapping) {
    // In ASCII "[", "\", "]" and "^" follow "Z", and each lies 32 below its partner, so one upper
    // bound covers every mapping: "[" (91) becomes "{" (123), but stays under Ascii, where the
    // range ends at 90.
    const char lastFolded = mapping == CaseMapping::Ascii           ? 'Z'
                            : mapping == CaseMapping::StrictRfc1459 ? ']'
                                                                    : '^';
    return c >= 'A' && c <= lastFolded ? static_cast<char>(c + ('a' - 'A')) : c;
}

QByteArray FoldCase(QByteArrayView name, CaseMapping mapping) {
    QByteArray folded = name.toByteArray();
    for (char& c : folded)
        c = FoldCase(c, mapping);
    return folded;
}

} // namespace orvex
