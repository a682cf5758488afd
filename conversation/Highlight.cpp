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

} // namespace

CaseMapping CaseMappingNamed(QStringView name) {
    if (name.compare(u"ascii", Qt::CaseInsensitive) == 0)
        return CaseMapping::Ascii;
    if (name.compare(u"strict-rfc1459", Qt::CaseInsensitive) == 0)
        return CaseMapping::StrictRfc1459;
    return CaseMapping::Rfc1459;
}

// Only ASCII letters fold (and rfc1459's four pairs): letters beyond ASCII
// are different nicks on the server, so they stay as they are.
QString FoldCase(QStringView text, CaseMapping mapping) {
    QString folded = text.toString();
    for (QChar& c : folded) {
        const char16_t unit = c.unicode();
        if (unit >= u'A' && unit <= u'Z')
            c = QChar(unit + (u'a' - u'A'));
        else if (mapping != CaseMapping::Ascii && unit >= u'[' && unit <= u']')
            c = QChar(unit + (u'{' - u'['));
        else if (mapping == CaseMapping::Rfc1459 && unit == u'^')
            c = u'~';
    }
    return folded;
}

QStringList HighlightWordsOf(const QString& setting) {
    static const QRegularExpression separators(u"[\\s,]+"_s);
    return setting.split(separators, Qt::SkipEmptyParts);
}

bool IsHighlight(QStringView text, QStringView ownNick, const QStringList& words,
                 CaseMapping mapping) {
    const QString folded = FoldCase(StripIrcFormatting(text), mapping);
    if (ContainsAsWord(folded, FoldCase(ownNick, mapping)))
        return true;
    for (const QString& word : words) {
        if (ContainsAsWord(folded, FoldCase(word, mapping)))
            return true;
    }
    return false;
}

} // namespace orvex
