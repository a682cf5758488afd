// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

class ClientContext;

// Plans a line that begins with "/", "," or "." by the text command grammar
// and carries the plan out, as if it had been typed in `currentTab`; the
// line is not recorded in the history.
void RunTextCommand(ClientContext& context, const QString& line, const QString& currentTab);

} // namespace orvex
