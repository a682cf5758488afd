// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

#include <vector>

namespace orvex {

// The look a run of text has after the formatting codes before it. Colours
// are "#rrggbb" texts; empty means the view's own colour.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool monospace = false;
    bool reverse = false;
    QString foreground;
    QString background;

    bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
    QString text;
    TextStyle style;
};

// Splits text from the server at its formatting codes: bold, italic,
// underline, strikethrough, monospace, reverse, reset, palette colours
// (0x03) and hex colours (0x04). The codes themselves never reach a run.
std::vector<StyledRun> ParseIrcFormatting(QStringView text);

// The text without any formatting code: for logs, highlights and the
// "Show colours" option turned off.
QString StripIrcFormatting(QStringView text);

// Escaped HTML for text from the server: each styled run is one span of its
// own, and link words become anchors. No character of the text can open a
// tag or an entity. With `showFormatting` off the codes are dropped and the
// text keeps the view's own look.
QString IrcTextToHtml(QStringView text, bool showFormatting);

// `text` as the escaped words of an anchor that leads to `url`.
QString LinkHtml(QStringView text, const QUrl& url);

} // namespace orvex
