// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/html/HtmlView.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>

class QLineEdit;
class QWidget;

namespace orvex {

inline constexpr std::uint32_t AutoClearLines = 200;
inline constexpr qsizetype RecentLinesKept = 10;

// The HTML view of one tab. A view whose creation failed stays null; every
// operation on it then does nothing, and the counters still move.
//
// A view either starts over with its last ten lines after `linesKept` lines
// (the handhelds' cycle), or, with a `scrollback`, keeps that many lines and
// drops the oldest as new ones come (the desktop's).
//
// A held view counts every fragment and keeps its recent lines at once, but
// writes its document only when released: an automatic clear while held
// throws away what was waiting, and a rolling view keeps waiting only the
// lines it will keep, so at most `linesKept` (or `scrollback`) lines are
// ever waiting, however many arrived.
struct ChatView {
    // Cleared by Qt as well when the parent window goes first.
    QPointer<HtmlView> window;
    // After this many lines the view starts over with its recent lines.
    std::uint32_t linesKept = AutoClearLines;
    // Not 0: the lines a rolling view keeps, and the cycle is off.
    std::uint32_t scrollback = 0;
    std::uint32_t linesSinceReset = 0;
    QStringList recentLines; // oldest first, kept across resets
    bool held = false;
    bool resetWaiting = false; // the document is to be reset before `waiting` goes in
    QStringList waiting;       // oldest first
    // What the document holds since its last reset, oldest first: at most
    // one cycle of lines (or the scrollback), written again when the colours
    // change.
    QStringList shownLines;
    // A rolling view following a flood writes only the end of a long batch
    // to its document; the oldest `unwritten` of `shownLines` go in before
    // it later, a part at a time (FillInChatView).
    qsizetype unwritten = 0;
};

// The lines of a long batch a rolling view at its end writes at once: more
// than any screen shows.
inline constexpr qsizetype LinesWrittenAtOnce = 300;

// Creates the view hidden; shows "Unable to create HTML control" when the
// view class cannot give one.
void CreateChatView(ChatView& view, QWidget* parent, const QRect& geometry);
void ResetChatView(ChatView& view);
void AppendHtml(ChatView& view, const QString& fragment);
// Makes the view a rolling one of `lines` (0: the cycle again); a view that
// holds more keeps its last `lines`.
void SetScrollback(ChatView& view, std::uint32_t lines);
// Where new lines of a rolling view go when the user reads further up: the
// view stays, and a mark says there is more below.
void FollowNewLines(ChatView& view, bool autoScroll);
// Writes up to `most` of the lines not yet in the document before its first
// one, the view staying where it is; whether some are still unwritten.
bool FillInChatView(ChatView& view, qsizetype most);
// Release writes what waits, as one edit of the document, and ends the hold.
void HoldChatView(ChatView& view);
void ReleaseChatView(ChatView& view);
// Writes the document again in the colours of the parent's palette as it is
// now: the colours of the chat are fixed into each line as it is added.
void RestyleChatView(ChatView& view);

bool HasSelection(const HtmlView* window);
void CopySelection(HtmlView* window);
void CopySelectionToInput(HtmlView* window, QLineEdit* inputLine);
void SelectAllText(HtmlView* window);

} // namespace orvex
