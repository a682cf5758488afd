// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/html/HtmlView.h"

#include "platform/shell/TapAndHold.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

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

// A line break that ends a fragment becomes a paragraph break. It looks the
// same, but the layout then redoes only the new paragraph instead of one that
// grows with every line. A line keeps its blanks as sent, so that columns of
// a table or a drawing stay where they were put.
void InsertAtEnd(QTextCursor& end, const QString& html) {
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
    InsertAtEnd(end, html);
}

void HtmlView::AddHtmlLines(const QStringList& lines) {
    if (lines.isEmpty())
        return;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    for (const QString& html : lines)
        InsertAtEnd(end, html);
    end.endEditBlock();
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
    document()->clear();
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
