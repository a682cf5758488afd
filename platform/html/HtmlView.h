// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

#include <functional>

class QToolButton;

namespace orvex {

// Must succeed once before any view is created: views are widgets, so a
// widget application has to exist. False when there is none.
bool InitializeHtmlViewClass();

// The chat views' HTML control. Callers ask for operations; the text browser
// underneath is this class's business.
class HtmlView : public QTextBrowser {
    Q_OBJECT

public:
    enum class ScrollDirection { Up, Down };

    // Null when the view class was not initialised.
    static HtmlView* Create(QWidget* parent, const QRect& geometry);

    // Appends at the end of the document, in call order; never re-parses
    // what is already there. A fragment that ends in "<br>" is a line: its
    // blanks show as sent, and a tab reaches the next stop, one every eight
    // characters of the font's average width.
    void AddHtml(const QString& html);
    // The same for many, in order, as one edit: the document is laid out
    // and repainted once for all of them.
    void AddHtmlLines(const QStringList& lines);
    // Class rules style the fragments added afterwards; the body rule sets
    // the page's font, text colour and background.
    void AddStyleSheet(const QString& styleSheet);
    // Empties the document and forgets its style sheet.
    void ClearDocument();
    void SelectAllText();
    bool HasSelection() const;
    void CopySelection();
    // Queued, like the posted requests it stands for, so that it lands after
    // the layout of the text added just before.
    void ScrollToEnd();
    void ScrollOneLine(ScrollDirection direction);
    // Whether the user is at the end of the text (or has not scrolled away
    // from it yet): where new lines should take the view along.
    bool IsFollowingEnd() const { return followingEnd_; }
    // Drops the oldest lines (paragraphs) until at most `lines` are left.
    // A user scrolled up keeps the line at the top of the view where it was,
    // unless that line itself went.
    void KeepLastLines(int lines);
    // Puts lines before the first one, as one edit, the view staying where
    // it was: at the end, or on the line the user reads.
    void AddHtmlLinesAtStart(const QStringList& lines);
    // A button over the bottom of the view, shown until the user reaches the
    // end, by it or by scrolling; a click takes the view to the end.
    void ShowNewLinesMark(const QString& text);
    bool IsNewLinesMarkShown() const;
    // The link at `globalPos`, else the one the selection lies in (the keys
    // move through the links); empty when there is none.
    QUrl LinkAt(QPoint globalPos) const;

signals:
    // Global position of the press or tap that asked for the menu.
    void contextMenuRequested(QPoint globalPos);
    // A link was clicked or tapped; nothing is opened by the view itself.
    void linkActivated(const QUrl& url);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit HtmlView(QWidget* parent);
    void FollowScrolling();
    // Runs `edit`, which moves the paragraph at the top of the view by
    // `shift` paragraphs, and puts that paragraph back where it was (the
    // start when it went), or the view at the end if it was there.
    void EditKeepingPlace(int shift, const std::function<void()>& edit);
    void PlaceNewLinesMark();
    void ApplyBodyRule(const QString& styleSheet);
    void AnnounceInserted(int from);
    // The font of the text, and the tab stops that go with its blank.
    void UseFont(const QFont& font);

    QPalette defaultPalette_;
    QFont defaultFont_;
    bool followingEnd_ = true;
    QToolButton* newLinesMark_ = nullptr; // made when first shown
};

} // namespace orvex
