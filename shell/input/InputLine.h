// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/DeviceKind.h"
#include "resources/CommandId.h"
#include "shell/input/InputLineContext.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <cstdint>

class QLineEdit;

namespace orvex {

// Room for a pasted text of several lines; a line longer than the server
// takes is sent in parts.
inline constexpr int kInputLineMaxLength = 16384;
inline constexpr qsizetype kMacroTextLength = 254;

// Enter: records the line in the history, then sends it to the shown tab or
// runs it as a text command ("/", "," or "." first). A pasted text of
// several lines goes to the shown tab as one message a line.
void SubmitInputLine(InputLineContext input);

// Call once after the input line is created: the length limit and, on a
// Pocket PC, the tap-and-hold that opens the input line's context menu.
void SetUpInputLine(QLineEdit& inputLine, DeviceKind kind);

// Opens the input line's context menu at a point in screen coordinates; the
// chosen item triggers its action among the window's CommandActions.
void OpenInputLineMenu(QLineEdit& inputLine, QPoint globalPos);

// Runs one of the commands that work on the input line: Left and Right
// (caret or tab), SubmitInput, the text command inserts, Last Messages and
// the edit commands. False, and nothing done, for any other command.
bool RunInputLineCommand(InputLineContext input, CommandId command);

// What "Add to Macros" keeps of the input line: at most 254 characters;
// empty when the line is empty (then nothing is to be added).
QString MacroTextOf(const QLineEdit& inputLine);

} // namespace orvex
