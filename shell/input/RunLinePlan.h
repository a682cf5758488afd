// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/input/InputLineContext.h"
#include "shell/input/LinePlan.h"

namespace orvex {

class ClientContext;

// What the planner is told of the window now, for a line typed in `shownTab`.
// The facts look tabs up in the window's own tabs: use them while it lives.
LineFacts FactsOf(ClientContext& context, const QString& shownTab);

// Carries out the steps in order, then ends the input line as the plan says
// (clears it, or beeps). The two steps that hand over to the window, close and
// quit, run after that: the window and its line may be gone when they return.
void RunLinePlan(InputLineContext input, const LinePlan& plan);

} // namespace orvex
