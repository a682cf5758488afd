// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/InputLine.h"

#include "events/ClientContext.h"
#include "shell/input/RunLinePlan.h"
#include "shell/input/TextCommands.h"

#include <QLineEdit>

namespace orvex {

void SubmitInputLine(InputLineContext input) {
    const QString shownTab = input.context.Session().Tabs().CurrentName();
    RunLinePlan(input, PlanTypedLine(input.line.text(), FactsOf(input.context, shownTab)));
}

void RunTextCommand(InputLineContext input, const QString& line, const QString& currentTab) {
    RunLinePlan(input, PlanTextCommand(line, FactsOf(input.context, currentTab)));
}

} // namespace orvex
