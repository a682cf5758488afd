// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/Highlight.h"

#include "conversation/IrcFormatting.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Characters a nick may hold besides letters and digits; next to a match
// they make it part of a longer nick.
bool IsNickCharacter(QChar c) {
    return c.isLetterOrNumber() || QStringView(u"-_[]\\`^{|}").contains(c);
}

bool ContainsAsWord(QStringView text, QStringView word) {
    if (word.isEmpty())
        return false;
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        const bool startsWord = at == 0 || !IsNickCharacter(text[at - 1]);
        const bool endsWord = end == text.size() || !IsNickCharacter(text[end]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// The server folds ASCII letters only (and rfc1459's four pairs): letters
// beyond ASCII stay as they are.
QString Folded(QStringView text, CaseMapping mapping) {
    QString folded = text.toString();
    for (QChar& c : folded) {
        if (c.unicode() < 0x80)
            c = QChar::fromLatin1(FoldCase(static_cast<char>(c.unicode()), mapping));
    }
    return folded;
}

} // namespace

// Asked for every line that arrives; the setting seldom changes.
QStringList HighlightWordsOf(const QString& setting) {
    static const QRegularExpression separators(u"[\\s,]+"_s);
    thread_local QString lastSetting;
    thread_local QStringList lastWords;
    if (setting != lastSetting) {
        lastWords = setting.split(separators, Qt::SkipEmptyParts);
        lastSetting = setting;
    }
    return lastWords;
}

bool IsHighlight(QStringView text, QStringView ownNick, const QStringList& words,
                 CaseMapping mapping) {
    const QString folded = Folded(StripIrcFormatting(text), mapping);
    if (ContainsAsWord(folded, Folded(ownNick, mapping)))
        return true;
    for (const QString& word : words) {
        if (ContainsAsWord(folded, Folded(word, mapping)))
            return true;
    }
    return false;
}

} // namespace orvex
