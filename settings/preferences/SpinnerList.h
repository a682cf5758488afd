// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QWidget>

namespace orvex {

// The one-line list of a handheld without a touch screen: Left and Right
// step through the items and wrap around at either end, Enter opens the
// whole list. Up and Down are left to the dialog, which moves the focus
// with them.
class SpinnerList : public QComboBox {
    Q_OBJECT
public:
    explicit SpinnerList(QWidget* parent = nullptr);

    // Moves the selection by one item (forward or back), wrapping around.
    void Step(bool forward);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The arrows beside a spinner list (its up-down buddy): a tap steps the
// list as Left and Right do. They never take the focus from the list.
class SpinButtons : public QWidget {
    Q_OBJECT
public:
    SpinButtons(SpinnerList* list, QWidget* parent = nullptr);
};

} // namespace orvex
