// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/CaseMapping.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace orvex {

// The highlight words of the setting: separated by blanks or commas.
QStringList HighlightWordsOf(const QString& setting);

// True when the text, formatting codes aside, holds the own nick or one of
// the words as a word of its own: "bob:" and "@bob" say "bob", "bobby" and
// "bob_" do not.
bool IsHighlight(QStringView text, QStringView ownNick, const QStringList& words,
                 CaseMapping mapping);

} // namespace orvex
