#include "conversation/ChatLineFormat.h"

#include "conversation/TimeFormat.h"
#include "resources/TextFormat.h"

#include <QDateTime>
#include <QLocale>

#include <optional>

namespace orvex {

QString FormatMessageLine(QString nick, QString text) {
    return FillPlaceholders(u"<span class=\"nick\">%s&nbsp;</span><span class=\"time\">(%s)</span>:"
                            "<br>%s<br>",
                            {EscapeHtml(nick), TimeOfDayText(), EscapeHtml(text)});
}

QString FormatActionLine(QString nick, QString text) {
    return FillPlaceholders(u"<span class=\"nick\">%s&nbsp;</span><span class=\"time\">(%s)</span>:"
                            "<br><span class=\"me\">%s</span><br>",
                            {EscapeHtml(nick), TimeOfDayText(), EscapeHtml(text)});
}

QString FormatSysLine(QString text) {
    return FillPlaceholders(u"<span class=\"sys\">%s</span><br>", {EscapeHtml(text)});
}

QString FormatInfoLine(QString text) {
    return FillPlaceholders(u"<span class=\"info\">%s</span><br>", {EscapeHtml(text)});
}

QString FormatTopicLine(QString text) {
    return FillPlaceholders(
        u"<span class=\"time\">(%s)</span>:&nbsp;<span class=\"topic\">%s</span><br>",
        {TimeOfDayText(), EscapeHtml(text)});
}

QString FormatNoticeLine(QString nick, QString text, bool outgoing) {
    const QString arrow = QString::fromUtf8(outgoing ? "-->" : "<--");
    return FillPlaceholders(
        u"<span class=\"nick\">%s %s&nbsp;</span><span class=\"time\">(%s)</span>:"
        "<br><span class=\"notice\">%s</span><br>",
        {arrow, EscapeHtml(nick), TimeOfDayText(), EscapeHtml(text)});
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
