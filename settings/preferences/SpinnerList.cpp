// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences/SpinnerList.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace orvex {

// Steps a combo box round in a ring, with Left and Right or with two arrow buttons; both end in
// Step, whose setCurrentIndex makes the list announce the change like any other selection.
SpinnerList::SpinnerList(QWidget* parent) : QComboBox(parent) {}

void SpinnerList::Step(bool forward) {
    const int items = count();
    if (items == 0)
        return;
    // Adding items - 1 steps back without a negative remainder: with 4 items, 0 goes back to 3,
    // and 3 goes forward to 0. With nothing selected, forward lands on the first item and back on
    // the last.
    const int from = currentIndex() < 0 ? (forward ? -1 : 0) : currentIndex();
    setCurrentIndex((from + (forward ? 1 : items - 1)) % items);
}

void SpinnerList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        Step(event->key() == Qt::Key_Right);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // An ignored key goes on to the parent widget instead of changing the selection.
        event->ignore();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        showPopup();
        return;
    default:
        QComboBox::keyPressEvent(event);
    }
}

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    return button;
}

} // namespace

SpinButtons::SpinButtons(SpinnerList* list, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QToolButton* back = MakeArrow(Qt::LeftArrow, this);
    QToolButton* forward = MakeArrow(Qt::RightArrow, this);
    back->setAccessibleName(tr("Previous"));
    forward->setAccessibleName(tr("Next"));
    layout->addWidget(back);
    layout->addWidget(forward);
    connect(back, &QToolButton::clicked, list, [list] { list->Step(false); });
    connect(forward, &QToolButton::clicked, list, [list] { list->Step(true); });
}

} // namespace orvex
