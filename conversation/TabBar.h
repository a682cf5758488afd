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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TabSet& tabs_;
    ControlId id_;
};

// Creates the strip at the top of `parent`, full width and 19 pixels high.
TabBar* CreateTabBar(TabSet& tabs, QWidget* parent, ControlId id);
void PaintTabBar(const TabSet& tabs, QPainter& painter, int clientWidth);
// `x` and `y` are in main window coordinates; the strip sits at its origin.
void TabBarTap(TabSet& tabs, int x, int y);
void DestroyTabBar(TabSet& tabs);

} // namespace orvex
