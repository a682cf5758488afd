// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/html/HtmlView.h"

#include "platform/shell/TapAndHold.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QAbstractTextDocumentLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolButton>

namespace orvex {
namespace {

bool classInitialized = false;

struct BodyStyle {
    QFont font;
    QBrush text;
    QBrush background;
};

// Qt applies class rules of the default style sheet to inserted fragments but
// not the body rule, which only styles a parsed <body>. Let Qt's own CSS code
// resolve that rule on a scratch document and read back what it produced.
BodyStyle ResolveBodyRule(const QString& styleSheet, const QFont& baseFont) {
    QTextDocument scratch;
    scratch.setDefaultFont(baseFont);
    scratch.setDefaultStyleSheet(styleSheet);
    scratch.setHtml(QStringLiteral("<body>x</body>"));
    QTextCursor cursor(&scratch);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat format = cursor.charFormat();
    QFont font = baseFont;
    if (format.hasProperty(QTextFormat::FontFamilies))
        font.setFamilies(format.fontFamilies().toStringList());
    if (format.hasProperty(QTextFormat::FontPointSize))
        font.setPointSizeF(format.fontPointSize());
    if (format.hasProperty(QTextFormat::FontPixelSize))
        font.setPixelSize(format.intProperty(QTextFormat::FontPixelSize));
    return {font, format.foreground(), scratch.rootFrame()->frameFormat().background()};
}

// A tab moves on to the next stop, every this many characters of the font's
// average width: in a fixed-width font the eight blanks of a terminal, and
// in another, cells of a table that are shorter than that line up.
constexpr int kCharactersPerTab = 8;

// A line break that ends a fragment becomes a paragraph break (after the
// cursor, wherever it is). It looks the
// same, but the layout then redoes only the new paragraph instead of one that
// grows with every line. A line keeps its blanks as sent, so that columns of
// a table or a drawing stay where they were put.
void InsertLine(QTextCursor& end, const QString& html) {
    const QLatin1StringView lineEnd("<br>");
    if (!html.endsWith(lineEnd, Qt::CaseInsensitive)) {
        end.insertHtml(html);
        return;
    }
    const QLatin1StringView keepBlanks("<span style=\"white-space:pre-wrap\">");
    const QLatin1StringView close("</span>");
    QString line;
    line.reserve(keepBlanks.size() + html.size() + close.size());
    line.append(keepBlanks).append(QStringView(html).chopped(lineEnd.size())).append(close);
    end.insertHtml(line);
    end.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

} // namespace

bool InitializeHtmlViewClass() {
    classInitialized = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    return classInitialized;
}

HtmlView* HtmlView::Create(QWidget* parent, const QRect& geometry) {
    if (!classInitialized)
        return nullptr;
    auto* view = new HtmlView(parent);
    view->setGeometry(geometry);
    return view;
}

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
    setVisible(false);
    setOpenLinks(false);
    setUndoRedoEnabled(false);
    // The menu key reaches the view; a held press or a right click lands on
    // the viewport, where a touch screen has no other way to ask for it.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { emit contextMenuRequested(viewport()->mapToGlobal(pos)); });
    TapAndHold::Watch(viewport(), [this](int, QPoint point) {
        emit contextMenuRequested(viewport()->mapToGlobal(point));
    });
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::linkActivated);
    defaultPalette_ = palette();
    defaultFont_ = font();
    UseFont(defaultFont_);
    FollowScrolling();
}

// Only a move of the bar says where the user is: text added at the end
// grows the range and leaves the value, so a user who was at the end is
// still following it and one who scrolled up still reads where they were.
void HtmlView::FollowScrolling() {
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        followingEnd_ = value >= bar->maximum();
        if (followingEnd_ && newLinesMark_)
            newLinesMark_->hide();
    });
}

void HtmlView::EditKeepingPlace(int shift, const std::function<void()>& edit) {
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = followingEnd_;
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    const QTextBlock top = cursorForPosition(QPoint(0, 0)).block();
    const int topNumber = top.blockNumber() + shift;
    const qreal intoTop = bar->value() - layout->blockBoundingRect(top).top();
    edit();
    if (atEnd) {
        bar->setValue(bar->maximum());
        return;
    }
    const QTextBlock kept = document()->findBlockByNumber(topNumber);
    const qreal keptTop =
        kept.isValid() && topNumber >= 0 ? layout->blockBoundingRect(kept).top() + intoTop : 0;
    bar->setValue(static_cast<int>(keptTop));
    followingEnd_ = false;
}

void HtmlView::KeepLastLines(int lines) {
    // The last paragraph is the empty one the last line's break opened.
    const int excess = document()->blockCount() - 1 - lines;
    if (excess <= 0)
        return;
    EditKeepingPlace(-excess, [this, excess] {
        QTextCursor oldest(document());
        oldest.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, excess);
        oldest.removeSelectedText();
    });
}

void HtmlView::AddHtmlLinesAtStart(const QStringList& lines) {
    if (lines.isEmpty())
        return;
    EditKeepingPlace(static_cast<int>(lines.size()), [this, &lines] {
        QTextCursor start(document());
        start.beginEditBlock();
        for (const QString& html : lines)
            InsertLine(start, html);
        start.endEditBlock();
    });
}

void HtmlView::ShowNewLinesMark(const QString& label) {
    if (!newLinesMark_) {
        newLinesMark_ = new QToolButton(this);
        newLinesMark_->setObjectName(QStringLiteral("NewLinesMark"));
        newLinesMark_->setFocusPolicy(Qt::NoFocus);
        connect(newLinesMark_, &QToolButton::clicked, this, [this] {
            newLinesMark_->hide();
            QScrollBar* bar = verticalScrollBar();
            bar->setValue(bar->maximum());
        });
    }
    newLinesMark_->setText(label);
    newLinesMark_->adjustSize();
    PlaceNewLinesMark();
    newLinesMark_->show();
    newLinesMark_->raise();
}

bool HtmlView::IsNewLinesMarkShown() const {
    return newLinesMark_ && !newLinesMark_->isHidden();
}

void HtmlView::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    PlaceNewLinesMark();
}

// Centred over the bottom of the text, clear of the scroll bar.
void HtmlView::PlaceNewLinesMark() {
    if (!newLinesMark_)
        return;
    const QRect area = viewport()->geometry();
    const QSize size = newLinesMark_->sizeHint();
    newLinesMark_->setGeometry(area.left() + (area.width() - size.width()) / 2,
                               area.bottom() - size.height() - 2, size.width(), size.height());
}

void HtmlView::UseFont(const QFont& font) {
    setFont(font);
    setTabStopDistance(kCharactersPerTab * QFontMetricsF(font).averageCharWidth());
}

QUrl HtmlView::LinkAt(QPoint globalPos) const {
    const QString atPoint = anchorAt(viewport()->mapFromGlobal(globalPos));
    if (!atPoint.isEmpty())
        return QUrl(atPoint, QUrl::StrictMode);
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection())
        return {};
    // The format after the selection's start: the first character it holds.
    QTextCursor first(document());
    first.setPosition(selection.selectionStart() + 1);
    const QString selected = first.charFormat().anchorHref();
    return selected.isEmpty() ? QUrl() : QUrl(selected, QUrl::StrictMode);
}

void HtmlView::AddHtml(const QString& html) {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    const int from = end.position();
    InsertLine(end, html);
    AnnounceInserted(from);
}

void HtmlView::AddHtmlLines(const QStringList& lines) {
    if (lines.isEmpty())
        return;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    const int from = end.position();
    end.beginEditBlock();
    for (const QString& html : lines)
        InsertLine(end, html);
    end.endEditBlock();
    AnnounceInserted(from);
}

// A screen reader hears what a shown view gained, one event a write: the
// tabs write a flood's lines together, at most once a frame.
void HtmlView::AnnounceInserted(int from) {
    if (!QAccessible::isActive() || !isVisible())
        return;
    QTextCursor added(document());
    added.setPosition(from);
    added.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    const QString text = added.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    if (text.trimmed().isEmpty())
        return;
    QAccessibleTextInsertEvent event(this, from, text);
    QAccessible::updateAccessibility(&event);
}

void HtmlView::AddStyleSheet(const QString& styleSheet) {
    const QString combined = document()->defaultStyleSheet() + styleSheet;
    document()->setDefaultStyleSheet(combined);
    ApplyBodyRule(combined);
}

void HtmlView::ApplyBodyRule(const QString& styleSheet) {
    const BodyStyle body = ResolveBodyRule(styleSheet, defaultFont_);
    UseFont(body.font);
    QPalette colours = defaultPalette_;
    if (body.text.style() != Qt::NoBrush)
        colours.setBrush(QPalette::Text, body.text);
    if (body.background.style() != Qt::NoBrush)
        colours.setBrush(QPalette::Base, body.background);
    setPalette(colours);
}

void HtmlView::ClearDocument() {
    // A user reading further up reads on from the top of what comes next.
    const bool following = followingEnd_;
    document()->clear();
    followingEnd_ = following;
    document()->setDefaultStyleSheet(QString());
    UseFont(defaultFont_);
    setPalette(defaultPalette_);
}

void HtmlView::SelectAllText() {
    selectAll();
}

bool HtmlView::HasSelection() const {
    return textCursor().hasSelection();
}

void HtmlView::CopySelection() {
    copy();
}

void HtmlView::ScrollToEnd() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            QScrollBar* bar = verticalScrollBar();
            bar->setValue(bar->maximum());
        },
        Qt::QueuedConnection);
}

void HtmlView::ScrollOneLine(ScrollDirection direction) {
    verticalScrollBar()->triggerAction(direction == ScrollDirection::Up
                                           ? QAbstractSlider::SliderSingleStepSub
                                           : QAbstractSlider::SliderSingleStepAdd);
}

} // namespace orvex
