// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/InputLine.h"

#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "shell/input/LineOutcome.h"
#include "shell/input/OutgoingMessage.h"
#include "shell/input/TextCommands.h"

#include <QLineEdit>

#include <algorithm>

namespace orvex {
namespace {

// The first 510 characters; a character pair is never split in half, which
// would put a broken character on the wire.
QString SubmittedText(const QLineEdit& inputLine) {
    const QString text = inputLine.text();
    qsizetype length = std::min(text.size(), kSubmittedLineLength);
    if (length < text.size() && text[length - 1].isHighSurrogate())
        --length;
    return text.left(length);
}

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
    const QString line = SubmittedText(context.InputLine());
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
