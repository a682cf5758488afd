// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

#include <initializer_list>

namespace orvex {

// Every chat line is one HTML fragment ending in "<br>". Outside text (nicks,
// messages, sentences built from the string table) is always a value that is
// escaped before it goes in; it never becomes part of the template.

//
// Texts may carry IRC formatting codes and links; both become markup built
// here (IrcTextToHtml), never by the text itself.
struct LineLook {
    // The text said the user's nick or a highlight word.
    bool highlight = false;
};

// The "Show colours" choice for every line formatted from now on (lines
// already shown keep their look). Off, the formatting codes are dropped and
// the text keeps the plain look. On at start.
void ShowFormattingCodes(bool show);

// The form of the message, action and notice lines formatted from now on:
// the handhelds' two lines ("nick (12:34):" above the text), or the
// desktop's one, "[12:34] <nick> text", with the nick in its own colour,
// where every other line (an event, a sentence of the program) has its time
// stamp in front too.
// Two lines at start; the window sets it for its layout.
void UseOneLineForm(bool oneLine);

// The style rules of the nick colours that one-line lines use, for the
// chat's style sheet (a dark palette makes them read as the others).
QString NickColourRules();
// The class of the colour of `nick`: always the same for the same nick,
// whatever its letter case.
QString NickColourClass(const QString& nick);

QString FormatMessageLine(QString nick, QString text, LineLook look = {});
// The text already carries its "* " prefix; nothing is added here.
QString FormatActionLine(QString nick, QString text, LineLook look = {});
QString FormatSysLine(QString text, LineLook look = {});
QString FormatInfoLine(QString text, LineLook look = {});
// One value of a sentence: its text, and where it leads when it is a link.
struct SentenceValue {
    QString text;
    QUrl link; // empty: plain text
};
// An information line from a string-table format (FillPlaceholders' "%s"),
// each value in its place, a link where it has one.
QString FormatInfoLine(QStringView format, std::initializer_list<SentenceValue> values);
QString FormatTopicLine(QString text, LineLook look = {});
// "-->" marks the user's own notice, "<--" one received from the server.
QString FormatNoticeLine(QString nick, QString text, bool outgoing, LineLook look = {});

// Text as HTML that shows it as it is, blanks and tabs included; a
// character that would break the line (CR, LF, the Unicode separators)
// shows as a blank.
QString EscapeHtml(const QString& text);

// The time of the lines formatted from now on in `format` (QTime::toString
// letters, e.g. "HH:mm:ss"); empty: the locale's hour and minute on a
// 24-hour clock, as at start.
void UseTimeStampFormat(const QString& format);

// The line's local time in the chosen form (by default the user's locale's
// hour and minute, always on a 24-hour clock and without seconds); empty
// when it does not fit 19 characters.
QString TimeOfDayText();

} // namespace orvex
