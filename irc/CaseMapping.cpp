// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/CaseMapping.h"

namespace orvex {

CaseMapping CaseMappingNamed(QByteArrayView token) {
    if (token == "ascii")
        return CaseMapping::Ascii;
    if (token == "strict-rfc1459")
        return CaseMapping::StrictRfc1459;
    return CaseMapping::Rfc1459;
}

QByteArray FoldCase(QByteArrayView name, CaseMapping mapping) {
    const char lastFolded = mapping == CaseMapping::Ascii           ? 'Z'
                            : mapping == CaseMapping::StrictRfc1459 ? ']'
                                                                    : '^';
    QByteArray folded = name.toByteArray();
    for (char& c : folded) {
        if (c >= 'A' && c <= lastFolded)
            c = static_cast<char>(c + ('a' - 'A'));
    }
    return folded;
}

} // namespace orvex
