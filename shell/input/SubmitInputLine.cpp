// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/InputLine.h"

#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "shell/input/LineOutcome.h"
#include "shell/input/OutgoingMessage.h"
#include "shell/input/TextCommands.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace orvex {
namespace {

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

// The lines of a pasted text that say anything, in order.
QStringList LinesOf(const QString& text) {
    static const QRegularExpression kBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList lines = text.split(kBreak);
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines;
}

// Each line is a message of its own, also one that starts like a command:
// what was pasted is what the others see. Many lines are sent only once the
// user says so; the question leaves the text in the input line otherwise.
void SendPastedLines(ClientContext& context, const QStringList& lines,
                     const QString& currentTab) {
    if (currentTab == StatusTabName) {
        RejectLine(context);
        return;
    }
    if (!ConnectedOrReported(context))
        return;
    if (lines.size() > kLinesSentUnasked && !context.ConfirmSendLines(lines.size(), currentTab))
        return;
    // The question let the event loop run: the tab or the link may be gone.
    if (context.Tabs().FindTab(currentTab) < 0) {
        RejectLine(context);
        return;
    }
    if (!ConnectedOrReported(context))
        return;
    for (const QString& line : lines)
        SendMessage(context, currentTab, line, currentTab);
    ClearInputLine(context);
}

} // namespace

void SubmitInputLine(ClientContext& context) {
    const QString text = context.InputLine().text();
    const QString currentTab = context.Tabs().CurrentTabName();
    if (text.isEmpty() || currentTab.isEmpty())
        return;
    // Every line that gets this far is kept, also one that is refused below.
    context.Session().RecordLine(text);
    const QStringList lines = LinesOf(text);
    if (lines.size() > 1) {
        SendPastedLines(context, lines, currentTab);
        return;
    }
    // One line, as typed or with the breaks of a paste around it.
    const QString line = text.contains(u'\n') || text.contains(u'\r') ? lines.value(0) : text;
    if (line.isEmpty())
        ClearInputLine(context);
    else if (IsTextCommand(line))
        RunTextCommand(context, line, currentTab);
    else
        SendPlainText(context, line, currentTab);
}

} // namespace orvex
