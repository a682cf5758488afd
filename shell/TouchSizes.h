// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractScrollArea;
class QMenu;
class QWidget;

namespace orvex {

// The least a finger can hit reliably, in logical pixels, and the height of
// a row of a list it scrolls through.
inline constexpr int kTouchTarget = 44;
inline constexpr int kTouchRow = 48;

// A list scrolled by dragging it, without a scroll bar too thin to touch,
// its rows at least kTouchRow high.
void MakeTouchList(QAbstractScrollArea& list);
// A menu whose items are each at least a touch target high.
void MakeTouchMenu(QMenu& menu);
// A scroll area as the layout wants it: dragged without a bar (touch), or
// with the bar shown as needed.
void UseTouchScrolling(QAbstractScrollArea& area, bool touch);

} // namespace orvex
