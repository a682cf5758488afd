// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TouchSizes.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QScroller>
#include <QString>

namespace orvex {

// Fits lists, menus and scroll areas for fingers: style sheets set the least heights, and a
// QScroller gesture turns a drag into scrolling in place of the vertical bar.
void MakeTouchList(QAbstractScrollArea& list) {
    list.setStyleSheet(
        QStringLiteral("QListView::item { min-height: %1px; padding: 0 8px; }").arg(kTouchRow));
    UseTouchScrolling(list, true);
}

void MakeTouchMenu(QMenu& menu) {
    // The padding of 4px above and below comes on top of min-height: 36 + 8 gives the 44 of
    // kTouchTarget.
    menu.setStyleSheet(QStringLiteral("QMenu::item { min-height: %1px; padding: 4px 24px; }")
                           .arg(kTouchTarget - 8));
}

// A touch screen's drag scrolls; the mouse keeps selecting text.
void UseTouchScrolling(QAbstractScrollArea& area, bool touch) {
    const Qt::ScrollBarPolicy policy = touch ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    area.setVerticalScrollBarPolicy(policy);
    if (touch)
        QScroller::grabGesture(area.viewport(), QScroller::TouchGesture);
    else
        QScroller::ungrabGesture(area.viewport());
}

} // namespace orvex
