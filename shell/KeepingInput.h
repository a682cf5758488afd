// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

class ClientWindow;

// Runs `line` as if typed in the shown tab, so that it goes out as its text
// command does; what the user was typing stays in the input line.
void RunTextCommandKeepingInput(ClientWindow& window, const QString& line);

} // namespace orvex
