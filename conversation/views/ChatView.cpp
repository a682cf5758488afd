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

namespace orvex {
namespace {

const char* const kStyleSheet =
    "body {color: black; background-color: white; font-family: Tahoma, Verdana, Geneva, Arial, "
    "Helvetica, sans-serif; font-size: 8pt;}.time {color: gray;}.nick {color: blue;}.sys  "
    "{color: red;}.info  {color: green;}.notice {color: maroon;}.me {color: orange}.topic "
    "{color: purple}.highlight {background-color: #fff0a0;}";

const char* const kDocumentHead = "<html><head><title></title></head><body>";

void AddFragment(ChatView& view, const QString& fragment) {
    if (view.held) {
        view.waiting.append(fragment);
    } else if (view.window) {
        view.window->AddHtml(fragment);
        view.shownLines.append(fragment);
    }
}

void WriteReset(ChatView& view) {
    HtmlView& window = *view.window;
    window.ClearDocument();
    const QWidget* parent = window.parentWidget();
    window.AddStyleSheet(
        ChatStyleSheetFor(QString::fromUtf8(kStyleSheet) + NickColourRules(),
                          parent ? parent->palette() : QGuiApplication::palette()));
    window.AddHtml(QString::fromUtf8(kDocumentHead));
    view.shownLines.clear();
}

// Only the last lines come back, so a full view starts over small.
void ClearAutomatically(ChatView& view) {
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

void ResetChatView(ChatView& view) {
    view.linesSinceReset = 0;
    if (view.held) {
        view.waiting.clear();
        view.resetWaiting = true;
    } else if (view.window) {
        WriteReset(view);
    }
}

void HoldChatView(ChatView& view) {
    view.held = true;
}

void ReleaseChatView(ChatView& view) {
    view.held = false;
    if (view.window) {
        if (view.resetWaiting)
            WriteReset(view);
        view.window->AddHtmlLines(view.waiting);
        view.shownLines.append(view.waiting);
    }
    view.resetWaiting = false;
    view.waiting.clear();
}

void RestyleChatView(ChatView& view) {
    if (!view.window)
        return;
    const QStringList shown = view.shownLines;
    WriteReset(view);
    view.window->AddHtmlLines(shown);
    view.shownLines = shown;
    view.window->ScrollToEnd();
}

void AppendHtml(ChatView& view, const QString& fragment) {
    if (view.linesSinceReset >= view.linesKept)
        ClearAutomatically(view);
    AddFragment(view, fragment);
    if (view.recentLines.size() >= RecentLinesKept)
        view.recentLines.removeFirst();
    view.recentLines.append(fragment);
    view.linesSinceReset += 1;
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
