// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/TimeFormat.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace orvex {
namespace {

// Turns a locale's own date and time patterns into a shorter date and a 24-hour time, and writes a
// moment with them. Tokenize cuts a pattern into fields and literals, the unwanted fields are
// dropped together with the literals that tie them in, and the rest is joined into a pattern
// again. Quoted literals keep their quotes, so the result can still be read as a pattern. A token
// is never empty, which the helpers that read its first character rely on.
struct FormatToken {
    QString text;
    bool isField = false;
};

// Seconds, AM/PM and the other fields that are not shown must be listed too: a letter missing here
// would pass as literal text and stay in the result.
constexpr QStringView kTimeLetters = u"hHmszaApPt";
constexpr QStringView kDateLetters = u"dMy";

// The AM/PM marker is written "AP", "ap", "A" or "a"; its "P" belongs to it.
qsizetype FieldLength(const QString& format, qsizetype start) {
    const QChar letter = format[start];
    qsizetype end = start + 1;
    // A marker does not repeat like other fields: "AP" is one field of length 2, while "aa" is two
    // fields.
    if (letter == u'a' || letter == u'A') {
        if (end < format.size() && (format[end] == u'p' || format[end] == u'P'))
            ++end;
        return end - start;
    }
    while (end < format.size() && format[end] == letter)
        ++end;
    return end - start;
}

qsizetype QuotedLength(const QString& format, qsizetype start) {
    qsizetype end = start + 1;
    while (end < format.size()) {
        if (format[end] == u'\'') {
            // A doubled quote inside quoted text stands for one quote and does not end it:
            // 'o''clock' is a single token of 10 characters. Text whose quote is never closed runs
            // to the end of the format.
            if (end + 1 < format.size() && format[end + 1] == u'\'') {
                end += 2;
                continue;
            }
            return end + 1 - start;
        }
        ++end;
    }
    return end - start;
}

std::vector<FormatToken> Tokenize(const QString& format, QStringView fieldLetters) {
    std::vector<FormatToken> tokens;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        const bool field = fieldLetters.contains(c);
        // Unquoted literals become one token per character, so ", " gives two. The length is at
        // least 1, so the loop ends.
        const qsizetype length = field        ? FieldLength(format, i)
                                 : c == u'\'' ? QuotedLength(format, i)
                                              : 1;
        tokens.push_back({format.mid(i, length), field});
        i += length;
    }
    return tokens;
}

bool IsHourOrMinute(const FormatToken& token) {
    const QChar c = token.text[0];
    return token.isField && (c == u'h' || c == u'H' || c == u'm');
}

// Drops a field the time of day does not show, and the literal run that ties
// it to the field before it (or after it, when it comes first).
void DropField(std::vector<FormatToken>& tokens, size_t index) {
    // In "h:mm:ss AP", dropping "ss" takes the ":" before it and dropping "AP" takes the blank,
    // leaving "h:mm". In "AP h:mm" no field comes before the marker, so the blank after it goes
    // instead.
    size_t first = index;
    while (first > 0 && !tokens[first - 1].isField)
        --first;
    size_t last = index + 1;
    if (first == 0)
        while (last < tokens.size() && !tokens[last].isField)
            ++last;
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(first),
                 tokens.begin() + static_cast<std::ptrdiff_t>(last));
}

bool IsWeekday(const FormatToken& token) {
    // One or two letters d are the day of the month; three or more are the weekday's name.
    return token.isField && token.text[0] == u'd' && token.text.size() >= 3;
}

bool IsSeparator(const FormatToken& token) {
    return !token.isField &&
           std::none_of(token.text.begin(), token.text.end(), [](QChar c) { return c.isLetter(); });
}

// The weekday goes with the blanks and punctuation that set it apart; a
// word of the format (the "日" that ends "yyyy年M月d日dddd") stays.
void DropWeekday(std::vector<FormatToken>& tokens) {
    const auto weekday = std::find_if(tokens.begin(), tokens.end(), IsWeekday);
    if (weekday == tokens.end())
        return;
    auto first = weekday;
    auto last = weekday + 1;
    // "dddd, MMMM d, yyyy" loses the comma and blank after the weekday, "d MMMM yyyy, dddd" those
    // before it. Only one side is taken, so fields around a weekday in the middle stay apart.
    if (weekday == tokens.begin())
        while (last != tokens.end() && IsSeparator(*last))
            ++last;
    else
        while (first != tokens.begin() && IsSeparator(*(first - 1)))
            --first;
    tokens.erase(first, last);
}

} // namespace

QString TwentyFourHourFormat(const QString& localeFormat) {
    std::vector<FormatToken> tokens = Tokenize(localeFormat, kTimeLetters);
    const auto notShown = [](const FormatToken& t) { return t.isField && !IsHourOrMinute(t); };
    // Erasing invalidates the iterators, so the search starts over after each drop. Each pass
    // removes at least one token.
    for (auto it = std::find_if(tokens.begin(), tokens.end(), notShown); it != tokens.end();
         it = std::find_if(tokens.begin(), tokens.end(), notShown))
        DropField(tokens, static_cast<size_t>(it - tokens.begin()));
    QString result;
    for (const FormatToken& token : tokens)
        result += token.isField ? QString(token.text).replace(u'h', u'H') : token.text;
    return result.trimmed();
}

QString DayMonthYearFormat(const QString& localeFormat) {
    std::vector<FormatToken> tokens = Tokenize(localeFormat, kDateLetters);
    DropWeekday(tokens);
    QString result;
    for (const FormatToken& token : tokens) {
        // Only the full month name is shortened; the numeric "M" and "MM" keep their form.
        const bool monthName = token.isField && token.text == u"MMMM";
        result += monthName ? QStringLiteral("MMM") : token.text;
    }
    return result.trimmed();
}

QString DateTimeText(const QDateTime& when, const QLocale& locale) {
    const QString format = DayMonthYearFormat(locale.dateFormat(QLocale::LongFormat)) + u' ' +
                           TwentyFourHourFormat(locale.timeFormat(QLocale::ShortFormat));
    // A moment given in UTC is shown in local time, with month names in the language of the
    // locale.
    return locale.toString(when.toLocalTime(), format);
}

} // namespace orvex
