// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace orvex {

// SIGTERM and SIGINT (a logout, a Ctrl+C) call `quit` from the event loop,
// so that the program ends the way Quit ends it instead of being cut off.
// Call once, after the QApplication exists.
void QuitOnTerminationSignals(std::function<void()> quit);

} // namespace orvex
