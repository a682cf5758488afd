// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/views/ChatView.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/views/ThemeColours.h"
#include "platform/html/HtmlView.h"
#include "resources/TextId.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>

namespace orvex {
namespace {

// Feeds the lines of a chat tab to its HTML document and bounds how many it holds. AppendHtml
// passes a line to AddFragment, which writes it or, while the view is held, queues it in
// `waiting`; ReleaseChatView then writes the queue in one go. `shownLines` mirrors the document so
// that its lines can be written again, and its first `unwritten` entries are missing from the
// document until FillInChatView puts them in. Whatever clears, trims or adds to the document has
// to keep these two in step with it.
const char* const kStyleSheet =
    "body {color: black; background-color: white; font-family: Tahoma, Verdana, Geneva, Arial, "
    "Helvetica, sans-serif; font-size: 8pt;}.time {color: gray;}.nick {color: blue;}.sys  "
    "{color: red;}.info  {color: green;}.notice {color: maroon;}.me {color: orange}.topic "
    "{color: purple}.highlight {background-color: #fff0a0;}";

const char* const kDocumentHead = "<html><head><title></title></head><body>";

// A rolling view's lists never hold more than it keeps.
void KeepLast(QStringList& lines, std::uint32_t kept) {
    if (lines.size() > qsizetype(kept))
        lines.remove(0, lines.size() - qsizetype(kept));
}

// The oldest lines go from what is not written yet first.
void TrimRolling(ChatView& view) {
    if (view.scrollback == 0)
        return;
    // With a scrollback of 500, 503 shown and 2 unwritten, 3 lines go: both unwritten ones and one
    // the document has, which is then cut to its last 500.
    const qsizetype excess = view.shownLines.size() - qsizetype(view.scrollback);
    if (excess > 0) {
        view.shownLines.remove(0, excess);
        view.unwritten = std::max<qsizetype>(0, view.unwritten - excess);
    }
    if (view.window)
        view.window->KeepLastLines(static_cast<int>(view.shownLines.size() - view.unwritten));
}

void AddFragment(ChatView& view, const QString& fragment) {
    if (view.held) {
        view.waiting.append(fragment);
        // A batch longer than the scrollback replaces all that was shown.
        if (view.scrollback != 0 && view.waiting.size() > qsizetype(view.scrollback)) {
            view.waiting.removeFirst();
            view.resetWaiting = true;
        }
    } else if (view.window) {
        view.window->AddHtml(fragment);
        view.shownLines.append(fragment);
        TrimRolling(view);
    }
}

// Needs a window. The style sheet goes in before the lines because colours are fixed as a line is
// added. `shownLines` is emptied along with the document, so a caller that wants the old lines
// back must save them first.
void WriteReset(ChatView& view) {
    HtmlView& window = *view.window;
    window.ClearDocument();
    const QWidget* parent = window.parentWidget();
    window.AddStyleSheet(
        ChatStyleSheetFor(QString::fromUtf8(kStyleSheet) + NickColourRules(),
                          parent ? parent->palette() : QGuiApplication::palette()));
    window.AddHtml(QString::fromUtf8(kDocumentHead));
    view.shownLines.clear();
    view.unwritten = 0;
}

// A flood seen from the end of a rolling view: only what the screen can
// show is written now, the rest when the lines calm down.
bool WritesOnlyTheEnd(const ChatView& view) {
    // Also gives WriteTheEnd enough lines to slice from: 301 waiting pass, 300 do not.
    return view.scrollback != 0 && view.waiting.size() > LinesWrittenAtOnce &&
           view.window->IsFollowingEnd();
}

void WriteTheEnd(ChatView& view) {
    QStringList kept = std::move(view.shownLines);
    if (view.resetWaiting)
        kept.clear();
    kept.append(view.waiting);
    // With 400 shown, 350 waiting and a scrollback of 500, the 750 are cut to 500; the last 300
    // are written and the first 200 stay unwritten.
    KeepLast(kept, view.scrollback);
    WriteReset(view);
    view.window->AddHtmlLines(kept.sliced(kept.size() - LinesWrittenAtOnce));
    view.unwritten = kept.size() - LinesWrittenAtOnce;
    view.shownLines = std::move(kept);
}

void WriteWaiting(ChatView& view) {
    // A user reading further up may scroll on into the older lines.
    if (!view.window->IsFollowingEnd())
        FillInChatView(view, view.unwritten);
    if (view.resetWaiting)
        WriteReset(view);
    view.window->AddHtmlLines(view.waiting);
    view.shownLines.append(view.waiting);
    TrimRolling(view);
}

// Only the last lines come back, so a full view starts over small.
void ClearAutomatically(ChatView& view) {
    // The lines go through AddFragment, as AppendHtml would count them again and change
    // recentLines during the loop. Ten recent lines and the notice make the count start at 11.
    ResetChatView(view);
    AddFragment(view, FormatInfoLine(LoadText(TextId::AutoCleared)));
    for (const QString& line : view.recentLines)
        AddFragment(view, line);
    view.linesSinceReset = static_cast<std::uint32_t>(view.recentLines.size()) + 1;
}

} // namespace

void CreateChatView(ChatView& view, QWidget* parent, const QRect& geometry) {
    view.window = HtmlView::Create(parent, geometry);
    if (!view.window)
        QMessageBox::critical(
            nullptr, QCoreApplication::translate("ChatView", "Error"),
            QCoreApplication::translate("ChatView", "Unable to create HTML control"));
}

// recentLines survive. While held, the document stays as it is until the release; just the queue
// goes at once.
void ResetChatView(ChatView& view) {
    view.linesSinceReset = 0;
    if (view.held) {
        view.waiting.clear();
        view.resetWaiting = true;
    } else if (view.window) {
        WriteReset(view);
    }
}

// A flag, not a counter: one release ends any number of holds.
void HoldChatView(ChatView& view) {
    view.held = true;
}

void ReleaseChatView(ChatView& view) {
    // Dropped first, as FillInChatView, which WriteWaiting may call, refuses to work on a held
    // view.
    view.held = false;
    if (view.window) {
        if (WritesOnlyTheEnd(view))
            WriteTheEnd(view);
        else
            WriteWaiting(view);
    }
    view.resetWaiting = false;
    view.waiting.clear();
}

void RestyleChatView(ChatView& view) {
    if (!view.window)
        return;
    // Copied because WriteReset empties shownLines. The unwritten lines are written too, which
    // fits the 0 that WriteReset leaves in `unwritten`; lines in `waiting` stay there.
    const QStringList shown = view.shownLines;
    WriteReset(view);
    view.window->AddHtmlLines(shown);
    view.shownLines = shown;
    view.window->ScrollToEnd();
}

void AppendHtml(ChatView& view, const QString& fragment) {
    if (view.scrollback != 0) {
        AddFragment(view, fragment);
        view.linesSinceReset = std::min(view.linesSinceReset + 1, view.scrollback);
        return;
    }
    // Checked before the new line goes in, so that line is not among the recent ones repeated and
    // appears once.
    if (view.linesSinceReset >= view.linesKept)
        ClearAutomatically(view);
    AddFragment(view, fragment);
    if (view.recentLines.size() >= RecentLinesKept)
        view.recentLines.removeFirst();
    view.recentLines.append(fragment);
    view.linesSinceReset += 1;
}

void SetScrollback(ChatView& view, std::uint32_t lines) {
    view.scrollback = lines;
    if (lines == 0)
        return;
    view.linesSinceReset = std::min(view.linesSinceReset, lines);
    KeepLast(view.waiting, lines);
    // A held view's document is left alone; the release trims it.
    if (!view.held)
        TrimRolling(view);
}

void FollowNewLines(ChatView& view, bool autoScroll) {
    if (!view.window)
        return;
    if (view.scrollback != 0 && !view.window->IsFollowingEnd())
        view.window->ShowNewLinesMark(LoadText(TextId::NewLinesBelow));
    else if (autoScroll)
        view.window->ScrollToEnd();
}

bool FillInChatView(ChatView& view, qsizetype most) {
    if (!view.window || view.held || view.unwritten == 0)
        return false;
    const qsizetype count = std::min(view.unwritten, most);
    // The newest of the missing lines go in first, since they adjoin the document's first line:
    // with 200 unwritten and `most` 50, entries 150 to 199 are written and 150 remain.
    view.window->AddHtmlLinesAtStart(view.shownLines.mid(view.unwritten - count, count));
    view.unwritten -= count;
    return view.unwritten > 0;
}

bool HasSelection(const HtmlView* window) {
    return window && window->HasSelection();
}

void CopySelection(HtmlView* window) {
    if (window)
        window->CopySelection();
}

// A selection spans lines, while the input line holds one: a line break in
// it would end the line sent to the server and lose the rest, so the lines
// are joined by blanks.
void CopySelectionToInput(HtmlView* window, QLineEdit* inputLine) {
    CopySelection(window);
    if (!inputLine)
        return;
    // The copied selection is read back from the clipboard. A run of breaks becomes one blank, and
    // trimming takes the blanks at the ends: "\r\none\r\ntwo\r\n" gives "one two".
    QString text = QGuiApplication::clipboard()->text();
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    text.replace(lineBreaks, QStringLiteral(" "));
    inputLine->insert(text.trimmed());
}

void SelectAllText(HtmlView* window) {
    if (window)
        window->SelectAllText();
}

} // namespace orvex
