// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/InputLine.h"

#include "events/ClientContext.h"
#include "shell/input/RunLinePlan.h"
#include "shell/input/TextCommands.h"

#include <QLineEdit>

namespace orvex {

void SubmitInputLine(ClientContext& context) {
    const QString shownTab = context.Session().Tabs().CurrentName();
    RunLinePlan(context, PlanTypedLine(context.InputLine().text(), FactsOf(context, shownTab)));
}

void RunTextCommand(ClientContext& context, const QString& line, const QString& currentTab) {
    RunLinePlan(context, PlanTextCommand(line, FactsOf(context, currentTab)));
}

} // namespace orvex
