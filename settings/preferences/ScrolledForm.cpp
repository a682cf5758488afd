// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences/ScrolledForm.h"

#include <QScrollBar>

namespace orvex {

// Puts a form into a frameless, vertical-only scroll area and sets the bar's steps again after
// each event that may have changed them. The three event handlers let QScrollArea do its work
// first and then call KeepSteps, since steps set earlier could be overwritten.
ScrolledForm::ScrolledForm(QWidget* form, QWidget* parent) : QScrollArea(parent) {
    setWidget(form);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    KeepSteps();
}

// QScrollArea filters the events of the widget it holds, so a resize of the form arrives here.
bool ScrolledForm::eventFilter(QObject* watched, QEvent* event) {
    const bool handled = QScrollArea::eventFilter(watched, event);
    KeepSteps();
    return handled;
}

bool ScrolledForm::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    KeepSteps();
    return handled;
}

void ScrolledForm::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    KeepSteps();
}

// With 250 pixels hidden, a page is 25 and a line is 2.
void ScrolledForm::KeepSteps() {
    QScrollBar* bar = verticalScrollBar();
    const int range = bar->maximum() - bar->minimum();
    bar->setPageStep(range / 10);
    bar->setSingleStep(range / 100);
}

} // namespace orvex
