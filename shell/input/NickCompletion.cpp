// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/NickCompletion.h"

#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/WireText.h"
#include "irc/MemberList.h"
#include "platform/text/CodePage.h"
#include "settings/ClientSettings.h"

#include <QLineEdit>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// The last step, kept with the input line it belongs to, so that the next
// Tab can tell whether the user typed in between.
class CompletionMemory final : public QObject {
public:
    using QObject::QObject;
    std::optional<NickCompletion> last;
};

// The memory is a child of the line, so it is created on the first Tab and deleted with the line.
// The class has no Q_OBJECT macro, hence dynamic_cast rather than qobject_cast.
CompletionMemory& MemoryOf(QLineEdit& line) {
    for (QObject* child : line.children()) {
        if (auto* memory = dynamic_cast<CompletionMemory*>(child))
            return *memory;
    }
    return *new CompletionMemory(&line);
}

// `original` supplies the text before the word and, from `end` on, the text after it. For "hi bo"
// with the word at 3, `end` 5 and the match "bob", the line becomes "hi bob " with the caret at 3
// + 3 + 1 = 7. `matches` must not be empty.
NickCompletion WithMatch(NickCompletion step, const QString& original, qsizetype end) {
    const QString& nick = step.matches[step.index];
    const QString after = step.wordStart == 0 ? u": "_s : u" "_s;
    step.text = original.left(step.wordStart) + nick + after + original.mid(end);
    step.caret = step.wordStart + nick.size() + after.size();
    return step;
}

} // namespace

std::optional<NickCompletion> CompleteNick(const QString& text, qsizetype caret,
                                           const QStringList& nicks,
                                           const std::optional<NickCompletion>& previous) {
    // Text and caret must both be unchanged; typing or moving the caret starts a new completion.
    // Cycling reuses the stored matches and ignores `nicks`, so members coming or going between
    // two Tabs do not disturb the round.
    if (previous && previous->text == text && previous->caret == caret &&
        !previous->matches.isEmpty()) {
        NickCompletion next = *previous;
        next.index = (next.index + 1) % next.matches.size();
        // The last match and what followed it end at the caret.
        const QString around = text.left(previous->wordStart) + text.mid(caret);
        // The old match is already cut out of `around`, so the tail starts at wordStart: "bob:
        // hey" with the caret at 5 leaves "hey", and the match "bobby" gives "bobby: hey".
        return WithMatch(next, around, previous->wordStart);
    }
    const qsizetype wordStart = text.lastIndexOf(u' ', caret - 1) + 1;
    const QString prefix = text.mid(wordStart, caret - wordStart);
    // Right after a blank the prefix is empty, and every nick would begin with it.
    if (prefix.isEmpty())
        return std::nullopt;
    NickCompletion step;
    step.wordStart = wordStart;
    for (const QString& nick : nicks) {
        if (nick.startsWith(prefix, Qt::CaseInsensitive) && !step.matches.contains(nick))
            step.matches.append(nick);
    }
    if (step.matches.isEmpty())
        return std::nullopt;
    return WithMatch(step, text, caret);
}

QStringList CompletionCandidates(ClientContext& context) {
    const TabList& tabs = context.Session().Tabs();
    const QString tab = tabs.CurrentName();
    if (tab.isEmpty() || tab == StatusTabName)
        return {};
    QStringList members;
    if (IsChannel(context, tab)) {
        for (const QByteArray& nick : context.Members().NicksIn(ConvertToWire(context, tab)))
            members.append(BytesToWide(nick, context.Settings().CodePage()));
    } else {
        members.append(tab);
    }
    std::sort(members.begin(), members.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QStringList ordered;
    for (const QString& speaker : tabs.RecentSpeakers(tab)) {
        if (members.contains(speaker))
            ordered.append(speaker);
    }
    for (const QString& member : members) {
        if (!ordered.contains(member))
            ordered.append(member);
    }
    ordered.removeIf([&](const QString& nick) { return IsOwnNick(context, nick); });
    return ordered;
}

void CompleteNickInInputLine(InputLineContext input) {
    QLineEdit& line = input.line;
    CompletionMemory& memory = MemoryOf(line);
    memory.last = CompleteNick(line.text(), line.cursorPosition(),
                               CompletionCandidates(input.context), memory.last);
    if (!memory.last)
        return;
    line.setText(memory.last->text);
    line.setCursorPosition(static_cast<int>(memory.last->caret));
}

} // namespace orvex
