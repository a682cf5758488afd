// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/TextCommandSupport.h"

#include "resources/TextId.h"

#include <QRegularExpression>

namespace orvex {
namespace {

bool IsTextCommand(const QString& line) {
    const QChar first = line[0];
    return first == u'/' || first == u',' || first == u'.';
}

// "System" is no one to talk to.
LinePlan PlanPlainText(const QString& line, const LineFacts& facts) {
    if (facts.shownTab == StatusTabName && facts.answersTextInStatus)
        return {{ShowOwnLine{StatusTabName.toString(), ShowOwnLine::Look::System,
                             LoadText(TextId::NotAChannel)}},
                LineEnd::Cleared};
    if (facts.shownTab == StatusTabName)
        return Rejected();
    const QString& tab = facts.shownTab;
    return WhenConnected(facts, {SendText{MessageKind::Message, tab, line, tab}});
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
// user says so; until then the text stays in the input line.
LinePlan PlanPastedLines(const QStringList& lines, const LineFacts& facts) {
    if (facts.shownTab == StatusTabName)
        return Rejected();
    if (!facts.connected || lines.size() <= kLinesSentUnasked)
        return PlanAnsweredPaste(lines, facts);
    return {{AskToSendLines{lines, facts.shownTab}}, LineEnd::Dropped};
}

// One line, as typed or with the breaks of a paste around it.
LinePlan PlanOneLine(const QString& line, const LineFacts& facts) {
    if (line.isEmpty())
        return {};
    if (IsTextCommand(line))
        return PlanTextCommand(line, facts);
    return PlanPlainText(line, facts);
}

} // namespace

LinePlan PlanAnsweredPaste(const QStringList& lines, const LineFacts& facts) {
    if (!HasTab(facts, facts.shownTab))
        return Rejected();
    std::vector<LineStep> steps;
    for (const QString& line : lines)
        steps.push_back(SendText{MessageKind::Message, facts.shownTab, line, facts.shownTab});
    return WhenConnected(facts, std::move(steps));
}

LinePlan PlanTypedLine(const QString& text, const LineFacts& facts) {
    if (text.isEmpty() || facts.shownTab.isEmpty())
        return {{}, LineEnd::Dropped};
    const QStringList lines = LinesOf(text);
    const bool pasted = text.contains(u'\n') || text.contains(u'\r');
    LinePlan plan = lines.size() > 1 ? PlanPastedLines(lines, facts)
                                     : PlanOneLine(pasted ? lines.value(0) : text, facts);
    // Every line that gets this far is kept, also one that is refused.
    plan.steps.insert(plan.steps.begin(), RecordLine{text});
    return plan;
}

} // namespace orvex
