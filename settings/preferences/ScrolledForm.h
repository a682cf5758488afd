// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

namespace orvex {

// The dialog's contents, taller than a handheld's screen, in a vertical
// scroll area whose steps follow the hidden height rather than the screen:
// a page is a tenth of it and a line a hundredth (none below 100 pixels).
class ScrolledForm : public QScrollArea {
    Q_OBJECT
public:
    ScrolledForm(QWidget* form, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The scroll area sets its own steps whenever it lays out; these follow.
    void KeepSteps();
};

} // namespace orvex
