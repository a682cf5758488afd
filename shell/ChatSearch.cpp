// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ChatSearch.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace orvex {

// A line edit that marks every match of its text in the chat view now shown and steps through
// them. The view is asked for afresh at each marking or step, since it may change or be null. Open
// and each text change rebuild all marks through MarkMatches, while FindNext moves only the view's
// own cursor.
ChatSearch::ChatSearch(ViewSource shownView, QWidget* parent)
    : QLineEdit(parent), shownView_(std::move(shownView)) {
    setObjectName(QStringLiteral("chatSearch"));
    setPlaceholderText(tr("Find in the chat"));
    setAccessibleName(placeholderText());
    setClearButtonEnabled(true);
    hide();
    connect(this, &QLineEdit::textChanged, this, [this] { MarkMatches(); });
}

void ChatSearch::Open() {
    show();
    setFocus();
    selectAll();
    // Reopening with the old text raises no textChanged, so the marks are rebuilt here.
    MarkMatches();
}

void ChatSearch::Close() {
    if (markedView_ != nullptr)
        markedView_->setExtraSelections({});
    markedView_ = nullptr;
    matchCount_ = 0;
    hide();
}

// The marks take the palette's selection colours, so that they read in a
// dark palette as in a light one.
void ChatSearch::MarkMatches() {
    HtmlView* view = shownView_();
    // After a change of view the marks on the former one are taken off here, as only one marked
    // view is remembered.
    if (markedView_ != nullptr && markedView_ != view)
        markedView_->setExtraSelections({});
    QList<QTextEdit::ExtraSelection> marks;
    if (view != nullptr && !text().isEmpty()) {
        QTextCursor found = view->document()->find(text());
        while (!found.isNull()) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = found;
            mark.format.setBackground(palette().highlight());
            mark.format.setForeground(palette().highlightedText());
            marks.append(mark);
            // Searching on from the last match's end avoids finding it again, and a null cursor
            // ends the loop.
            found = view->document()->find(text(), found);
        }
    }
    matchCount_ = static_cast<int>(marks.size());
    if (view != nullptr)
        view->setExtraSelections(marks);
    markedView_ = view;
}

void ChatSearch::FindNext() {
    HtmlView* view = shownView_();
    if (view == nullptr || text().isEmpty())
        return;
    // After a step the view's cursor holds the match as its selection, and the next search starts
    // behind it.
    QTextCursor found = view->document()->find(text(), view->textCursor());
    if (found.isNull())
        found = view->document()->find(text());
    if (found.isNull())
        return;
    view->setTextCursor(found);
    view->ensureCursorVisible();
}

void ChatSearch::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FindNext();
        return;
    case Qt::Key_Escape:
        Close();
        emit editingFinished();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

} // namespace orvex
