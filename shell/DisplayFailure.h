// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace orvex {

// "cannot open the display (DISPLAY=:1)": the display the environment asked
// for, or that it named none.
QString CannotOpenDisplayText(const QProcessEnvironment& environment);

// Held while the QApplication is made: when Qt's platform plugin finds no
// display it gives a fatal error, which would abort the program. Instead the
// program then says "orvex: cannot open the display ..." and exits with 1.
// Qt's other messages of that time are held back, since they only explain
// the failure in Qt's words, and go out as usual once the display is open.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

    // The display is open: Qt's messages go their usual way again.
    void Opened();

private:
    bool holding_ = true;
};

} // namespace orvex
