// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences/WrappingCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace orvex {
namespace {

// Draws and measures a check box with a word-wrapped caption. Sizing, height-for-width and
// painting all go through TextRect and LineHeight, so the room the layout reserves matches what
// paintEvent draws; a change to margins or flags must stay in those shared helpers.
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
constexpr int kMargin = 2;
constexpr int kMinimumCharacters = 12;

} // namespace

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag in the policy, layouts would not ask heightForWidth and wrapped lines
    // would be cut off.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::TextLeft() const {
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

int WrappingCheckBox::LineHeight() const {
    return std::max(fontMetrics().height(),
                    style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this)) +
           2 * kMargin;
}

// The huge height lets the text wrap freely, and the width never falls below 1. With a text start
// of 20 and a width of 120, lines may be 98 pixels wide.
QRect WrappingCheckBox::TextRect(int width) const {
    const QRect room(TextLeft(), kMargin, std::max(1, width - TextLeft() - kMargin), 100000);
    return fontMetrics().boundingRect(room, kTextFlags, text());
}

int WrappingCheckBox::heightForWidth(int width) const {
    return std::max(LineHeight(), TextRect(width).height() + 2 * kMargin);
}

// Asks for the whole caption on one line; the layout may still give less, down to minimumSizeHint.
QSize WrappingCheckBox::sizeHint() const {
    const int width = TextLeft() + fontMetrics().horizontalAdvance(text()) + 2 * kMargin;
    return {width, heightForWidth(width)};
}

QSize WrappingCheckBox::minimumSizeHint() const {
    return {TextLeft() + kMinimumCharacters * fontMetrics().averageCharWidth(), LineHeight()};
}

void WrappingCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The box stays beside the first line of the caption.
    option.rect = QRect(0, 0, width(), LineHeight());
    // The style centres the indicator in the rectangle it is given, so passing the full height
    // would move the box halfway down a long caption.
    option.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    const QRect textRect = TextRect(width());
    painter.drawText(textRect, kTextFlags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect.adjusted(-1, -1, 1, 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

} // namespace orvex
