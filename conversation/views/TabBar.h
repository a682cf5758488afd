// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/ControlId.h"

#include <QWidget>

class QPainter;

namespace orvex {

class TabSet;

// The caption strip above the chat views. It keeps no state of its own: it
// draws what the TabSet holds and hands taps to it.
class TabBar : public QWidget {
    Q_OBJECT

public:
    TabBar(TabSet& tabs, QWidget* parent, ControlId id);
    ~TabBar() override;

    ControlId Id() const { return id_; }
    TabSet& Tabs() const { return tabs_; }

    // The desktop's strip: a close button in every cell, a middle click on
    // a cell or its button asks to close it, a right click for its menu.
    // Off, a press anywhere on a cell shows it, as on the handhelds.
    void ShowCloseButtons(bool show);
    bool ShowsCloseButtons() const { return closeButtons_; }

signals:
    void closeRequested(int index);
    void menuRequested(int index, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Given the focus (F6), Left and Right show the tab beside the shown one
    // and the Menu key opens the shown tab's menu.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    TabSet& tabs_;
    ControlId id_;
    bool closeButtons_ = false;
};

// Creates the strip at the top of `parent`, full width and 19 pixels high.
TabBar* CreateTabBar(TabSet& tabs, QWidget* parent, ControlId id);
void PaintTabBar(const TabSet& tabs, QPainter& painter, int clientWidth);
// `x` and `y` are in main window coordinates; the strip sits at its origin.
void TabBarTap(TabSet& tabs, int x, int y);
// The cell under `x` (strip coordinates), and whether `x` is on its close
// button; -1 for none.
struct TabBarHit {
    int index = -1;
    bool onClose = false;
};
TabBarHit TabBarHitAt(const TabSet& tabs, int x);
// What the tooltip of cell `index` says: the tab's name, and its unread
// messages and highlights when it has some.
QString TabBarToolTip(const TabSet& tabs, int index);
// Where cell `index` is drawn, in strip coordinates.
QRect TabBarCellRect(const TabSet& tabs, int index);
void DestroyTabBar(TabSet& tabs);

} // namespace orvex
