// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace orvex {

// How the server compares nicks (its CASEMAPPING); rfc1459 when it says
// nothing, as the protocol has it.
enum class CaseMapping { Ascii, Rfc1459, StrictRfc1459 };

CaseMapping CaseMappingNamed(QStringView name);
QString FoldCase(QStringView text, CaseMapping mapping);

// The highlight words of the setting: separated by blanks or commas.
QStringList HighlightWordsOf(const QString& setting);

// True when the text, formatting codes aside, holds the own nick or one of
// the words as a word of its own: "bob:" and "@bob" say "bob", "bobby" and
// "bob_" do not.
bool IsHighlight(QStringView text, QStringView ownNick, const QStringList& words,
                 CaseMapping mapping);

} // namespace orvex
