// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/InputLine.h"

#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "shell/input/LineOutcome.h"
#include "shell/input/OutgoingMessage.h"
#include "shell/input/TextCommands.h"

#include <QLineEdit>

namespace orvex {
namespace {

void RecordInHistory(ClientContext& context, const QString& line) {
    QStringList& history = context.History();
    while (history.size() >= kHistorySize)
        history.removeFirst();
    history.append(line);
    context.Tabs().RefreshLastMessagesMenu();
}

bool IsTextCommand(const QString& line) {
    const QChar first = line[0];
    return first == u'/' || first == u',' || first == u'.';
}

void SendPlainText(ClientContext& context, const QString& line, const QString& currentTab) {
    // "System" is no one to talk to.
    if (currentTab == StatusTabName) {
        RejectLine(context);
        return;
    }
    if (!ConnectedOrReported(context))
        return;
    SendMessage(context, currentTab, line, currentTab);
    ClearInputLine(context);
}

} // namespace

void SubmitInputLine(ClientContext& context) {
    if (context.InputLine().text().isEmpty())
        return;
    const QString currentTab = context.Tabs().CurrentTabName();
    const QString line = context.InputLine().text();
    if (line.isEmpty() || currentTab.isEmpty())
        return;
    // Every line that gets this far is kept, also one that is refused below.
    RecordInHistory(context, line);
    if (IsTextCommand(line))
        RunTextCommand(context, line, currentTab);
    else
        SendPlainText(context, line, currentTab);
}

} // namespace orvex
