// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KeepingInput.h"

#include "shell/ClientWindow.h"
#include "shell/input/TextCommands.h"

#include <QLineEdit>

namespace orvex {

// Runs the command on the window's input line, then puts back its text and, last, the caret,
// because setText moves the caret to the end.
void RunTextCommandKeepingInput(ClientWindow& window, const QString& line) {
    QLineEdit* input = window.InputLine();
    const QString typed = input->text();
    const int caret = input->cursorPosition();
    RunTextCommand({window.Controller(), *input}, line, window.Session().Tabs().CurrentName());
    input->setText(typed);
    input->setCursorPosition(caret);
}

} // namespace orvex
