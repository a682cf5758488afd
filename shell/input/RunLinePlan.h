// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/input/LinePlan.h"

namespace orvex {

class ClientContext;

// What the planner is told of the window now, for a line typed in `shownTab`.
// The facts look tabs up in the window's own tabs: use them while it lives.
LineFacts FactsOf(ClientContext& context, const QString& shownTab);

// Carries out the steps in order, then ends the input line as the plan says.
void RunLinePlan(ClientContext& context, const LinePlan& plan);

} // namespace orvex
