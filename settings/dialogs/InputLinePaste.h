// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLineEdit;

namespace orvex {

// Puts `text` into the input line at the caret, replacing the selection,
// as one change that cannot be undone; the caret ends after the text. Only
// as much of the text as the line's length limit leaves room for goes in,
// so nothing already in the line is lost. Nothing for a null line.
void PasteIntoInputLine(QLineEdit* inputLine, const QString& text);

} // namespace orvex
