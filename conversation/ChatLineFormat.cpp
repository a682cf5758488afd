// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/ChatLineFormat.h"

#include "conversation/IrcFormatting.h"
#include "conversation/TimeFormat.h"
#include "resources/TextFormat.h"

#include <QDateTime>
#include <QLocale>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Lines are formatted on the UI thread only.
bool showFormattingCodes = true;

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

QString FormatMessageLine(QString nick, QString text, LineLook look) {
    return FillPlaceholders(u"<span class=\"nick\">%s&nbsp;</span><span class=\"time\">(%s)</span>:"
                            "<br>%s<br>",
                            {EscapeHtml(nick), TimeOfDayText(), TextHtml(text, look)});
}

QString FormatActionLine(QString nick, QString text, LineLook look) {
    return FillPlaceholders(u"<span class=\"nick\">%s&nbsp;</span><span class=\"time\">(%s)</span>:"
                            "<br><span class=\"me\">%s</span><br>",
                            {EscapeHtml(nick), TimeOfDayText(), TextHtml(text, look)});
}

QString FormatSysLine(QString text, LineLook look) {
    return FillPlaceholders(u"<span class=\"sys\">%s</span><br>", {TextHtml(text, look)});
}

QString FormatInfoLine(QString text, LineLook look) {
    return FillPlaceholders(u"<span class=\"info\">%s</span><br>", {TextHtml(text, look)});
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
    return FillPlaceholders(
        u"<span class=\"nick\">%s %s&nbsp;</span><span class=\"time\">(%s)</span>:"
        "<br><span class=\"notice\">%s</span><br>",
        {arrow, EscapeHtml(nick), TimeOfDayText(), TextHtml(text, look)});
}

QString EscapeHtml(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (QChar unit : text) {
        switch (unit.unicode()) {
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
            result += unit;
        }
    }
    return result;
}

QString TimeOfDayText() {
    constexpr qsizetype kMaxTimeChars = 19;
    // Every timed line asks for the time; the 24-hour form of the locale's
    // format is derived again only when the locale changes.
    struct DerivedFormat {
        QLocale locale;
        QString format;
    };
    thread_local std::optional<DerivedFormat> derived;
    const QLocale locale;
    if (!derived || derived->locale != locale)
        derived =
            DerivedFormat{locale, TwentyFourHourFormat(locale.timeFormat(QLocale::ShortFormat))};
    const QString text = locale.toString(QTime::currentTime(), derived->format);
    return text.size() <= kMaxTimeChars ? text : QString();
}

} // namespace orvex
