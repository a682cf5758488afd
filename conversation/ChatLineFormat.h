#pragma once

#include <QString>

namespace orvex {

// Every chat line is one HTML fragment ending in "<br>". Outside text (nicks,
// messages, sentences built from the string table) is always a value that is
// escaped before it goes in; it never becomes part of the template.

QString FormatMessageLine(QString nick, QString text);
// The text already carries its "* " prefix; nothing is added here.
QString FormatActionLine(QString nick, QString text);
QString FormatSysLine(QString text);
QString FormatInfoLine(QString text);
QString FormatTopicLine(QString text);
// "-->" marks the user's own notice, "<--" one received from the server.
QString FormatNoticeLine(QString nick, QString text, bool outgoing);

QString EscapeHtml(const QString& text);

// Local hour and minute in the user's locale, always on a 24-hour clock and
// without seconds; empty when the locale's form does not fit 19 characters.
QString TimeOfDayText();

} // namespace orvex
