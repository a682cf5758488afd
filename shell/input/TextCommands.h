// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/input/InputLineContext.h"

#include <QString>

namespace orvex {

// Plans a line that begins with "/", "," or "." by the text command grammar
// and carries the plan out, as if it had been typed in `currentTab`; the
// line is not recorded in the history. The input line is ended as the plan
// says: a caller that keeps what was typed puts it back afterwards.
void RunTextCommand(InputLineContext input, const QString& line, const QString& currentTab);

} // namespace orvex
