// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/ChatLineFormat.h"

#include "conversation/IrcFormatting.h"
#include "conversation/LineTime.h"
#include "conversation/TimeFormat.h"
#include "resources/TextFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Lines are formatted on the UI thread only.
bool showFormattingCodes = true;
bool oneLineForm = false;
QString chosenTimeFormat; // empty: the locale's

// Far enough apart to tell nicks apart, each dark enough to read on white.
constexpr const char* kNickColours[] = {
    "#b03030", "#2a6f2a", "#2450a8", "#8a4f00", "#7a2e8e", "#00707a",
    "#a0306a", "#4d6b00", "#5a4ab0", "#8a6200", "#006e4a", "#9a3c00",
};

// "[12:34] " before a one-line line; nothing when the locale gives no time.
QString TimeStamp() {
    const QString time = TimeOfDayText();
    return time.isEmpty() ? QString() : u"<span class=\"time\">["_s + time + u"]</span> "_s;
}

// The one-line form stamps every line; the handhelds' two lines only talk.
QString EventStamp() {
    return oneLineForm ? TimeStamp() : QString();
}

QString ColouredNick(const QString& nick) {
    return u"<span class=\""_s + NickColourClass(nick) + u"\">"_s + EscapeHtml(nick) + u"</span>"_s;
}

QString TextHtml(const QString& text, LineLook look) {
    const QString html = IrcTextToHtml(text, showFormattingCodes);
    if (!look.highlight)
        return html;
    return u"<span class=\"highlight\">"_s + html + u"</span>"_s;
}

} // namespace

void ShowFormattingCodes(bool show) {
    showFormattingCodes = show;
}

void UseOneLineForm(bool oneLine) {
    oneLineForm = oneLine;
}

void UseTimeStampFormat(const QString& format) {
    chosenTimeFormat = format;
}

QString NickColourRules() {
    QString rules;
    for (std::size_t i = 0; i < std::size(kNickColours); ++i)
        rules += u".n%1 {color: %2;}"_s.arg(i).arg(QString::fromLatin1(kNickColours[i]));
    return rules;
}

// FNV-1a over the nick in lower case: stable across runs, unlike qHash.
QString NickColourClass(const QString& nick) {
    std::uint32_t hash = 2166136261u;
    for (const QChar unit : nick.toLower()) {
        hash ^= unit.unicode();
        hash *= 16777619u;
    }
    return u'n' + QString::number(hash % std::size(kNickColours));
}

QString FormatMessageLine(QString nick, QString text, LineLook look) {
    if (oneLineForm)
        return TimeStamp() + u"<span class=\"nick\">&lt;"_s + ColouredNick(nick) +
               u"&gt;</span> "_s + TextHtml(text, look) + u"<br>"_s;
    return FillPlaceholders(u"<span class=\"nick\">%s&nbsp;</span><span class=\"time\">(%s)</span>:"
                            "<br>%s<br>",
                            {EscapeHtml(nick), TimeOfDayText(), TextHtml(text, look)});
}

QString FormatActionLine(QString nick, QString text, LineLook look) {
    if (oneLineForm) {
        const QString action = text.startsWith(u"* "_s) ? text.mid(2) : text;
        return TimeStamp() + u"<span class=\"me\">* "_s + ColouredNick(nick) + u" "_s +
               TextHtml(action, look) + u"</span><br>"_s;
    }
    return FillPlaceholders(u"<span class=\"nick\">%s&nbsp;</span><span class=\"time\">(%s)</span>:"
                            "<br><span class=\"me\">%s</span><br>",
                            {EscapeHtml(nick), TimeOfDayText(), TextHtml(text, look)});
}

QString FormatSysLine(QString text, LineLook look) {
    return EventStamp() +
           FillPlaceholders(u"<span class=\"sys\">%s</span><br>", {TextHtml(text, look)});
}

QString FormatInfoLine(QString text, LineLook look) {
    return EventStamp() +
           FillPlaceholders(u"<span class=\"info\">%s</span><br>", {TextHtml(text, look)});
}

// The format's own words are escaped before the values go in, so that
// FillPlaceholders, reading the format once, never reads a value's text.
QString FormatInfoLine(QStringView format, std::initializer_list<SentenceValue> values) {
    QStringList pieces;
    for (const SentenceValue& value : values)
        pieces.append(value.link.isEmpty() ? TextHtml(value.text, {})
                                           : LinkHtml(value.text, value.link));
    return EventStamp() + u"<span class=\"info\">"_s +
           FillPlaceholders(EscapeHtml(format.toString()), pieces) + u"</span><br>"_s;
}

QString FormatTopicLine(QString text, LineLook look) {
    return FillPlaceholders(
        u"<span class=\"time\">(%s)</span>:&nbsp;<span class=\"topic\">%s</span><br>",
        {TimeOfDayText(), TextHtml(text, look)});
}

// The received arrow is written as an entity: a bare "<--" would open a tag
// for the view and take the sender's nick with it.
QString FormatNoticeLine(QString nick, QString text, bool outgoing, LineLook look) {
    const QString arrow = QString::fromUtf8(outgoing ? "-->" : "&lt;--");
    if (oneLineForm)
        return TimeStamp() + u"<span class=\"nick\">"_s + arrow + u" "_s + ColouredNick(nick) +
               u"</span> <span class=\"notice\">"_s + TextHtml(text, look) + u"</span><br>"_s;
    return FillPlaceholders(
        u"<span class=\"nick\">%s %s&nbsp;</span><span class=\"time\">(%s)</span>:"
        "<br><span class=\"notice\">%s</span><br>",
        {arrow, EscapeHtml(nick), TimeOfDayText(), TextHtml(text, look)});
}

namespace {

// The view keeps blanks as sent, and with them every character that breaks
// a line: one received line would then show as two, the second looking like
// a line of its own from anyone.
bool BreaksLine(QChar c) {
    const char16_t unit = c.unicode();
    return (unit >= u'\n' && unit <= u'\r') || unit == 0x85 || unit == 0x2028 || unit == 0x2029;
}

} // namespace

// Most texts hold nothing to escape and are returned as they are; the rest
// are copied a run at a time between the characters that are replaced.
QString EscapeHtml(const QString& text) {
    const auto special = [](QChar c) {
        return c == u'"' || c == u'&' || c == u'<' || c == u'>' || BreaksLine(c);
    };
    auto next = std::find_if(text.begin(), text.end(), special);
    if (next == text.end())
        return text;
    QString result;
    result.reserve(text.size() + 16);
    auto from = text.begin();
    while (next != text.end()) {
        result.append(from, next - from);
        switch (next->unicode()) {
        case u'"':
            result += u"&quot;<spot/>";
            break;
        case u'&':
            result += u"&amp;<spot/>";
            break;
        case u'<':
            result += u"&lt;<spot/>";
            break;
        case u'>':
            result += u"&gt;<spot/>";
            break;
        default:
            result += u' ';
        }
        from = next + 1;
        next = std::find_if(from, text.end(), special);
    }
    result.append(from, text.end() - from);
    return result;
}

QString TimeOfDayText() {
    constexpr qsizetype kMaxTimeChars = 19;
    // Every timed line asks for the time; the 24-hour form of the locale's
    // format is derived again only when the locale changes, and the text
    // only when the second does (a flood brings thousands of lines in one).
    struct DerivedFormat {
        QLocale locale;
        QString chosen;
        QString format;
        bool showsMilliseconds = false;
        int second = -1;
        QString text;
    };
    thread_local std::optional<DerivedFormat> derived;
    const QLocale locale;
    if (!derived || derived->locale != locale || derived->chosen != chosenTimeFormat) {
        const QString format = chosenTimeFormat.isEmpty()
                                   ? TwentyFourHourFormat(locale.timeFormat(QLocale::ShortFormat))
                                   : chosenTimeFormat;
        derived =
            DerivedFormat{locale, chosenTimeFormat, format, format.contains(u'z'), -1, QString()};
    }
    const QTime now = LineTimeOfDay();
    const int second = now.msecsSinceStartOfDay() / 1000;
    if (derived->showsMilliseconds || second != derived->second) {
        const QString text = locale.toString(now, derived->format);
        derived->text = text.size() <= kMaxTimeChars ? text : QString();
        derived->second = second;
    }
    return derived->text;
}

} // namespace orvex
