// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/ConnectCommands.h"

#include "conversation/TabList.h"
#include "shell/input/LinePlan.h"
#include "shell/input/RunLinePlan.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace orvex {

void RunConnectCommands(ClientContext& context, const QStringList& commands) {
    // A plan ends its line (cleared, or a beep): this one, not the user's.
    QLineEdit line;
    for (const QString& command : commands) {
        if (command.trimmed().isEmpty())
            continue;
        const QString typed = command.startsWith(u'/') ? command : u"/quote "_s + command;
        RunLinePlan({context, line},
                    PlanTextCommand(typed, FactsOf(context, StatusTabName.toString())));
    }
}

} // namespace orvex
