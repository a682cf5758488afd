// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/InputLine.h"

#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "resources/Menus.h"
#include "shell/input/NickCompletion.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <string_view>

namespace orvex {
namespace {

// Carries out the commands that act on the input line, tried one kind after another until one
// matches: the arrows, submitting, nick completion, text inserts, recalled lines, then edits.
// Inserts and edits are looked up in constant tables, so a new one of either kind needs only a
// row. The work lands on the line edit handed in, or on the session's tabs when an arrow meets an
// empty line. The result tells the caller whether the command was one of these.
struct InsertRow {
    CommandId command;
    std::u16string_view text;
};

// The "Text Commands" items; each text ends in one space for the argument.
constexpr std::array kTextCommandInserts{
    InsertRow{CommandId::InsertJoin, u"/join "},     InsertRow{CommandId::InsertMe, u"/me "},
    InsertRow{CommandId::InsertMode, u"/mode "},     InsertRow{CommandId::InsertPart, u"/part "},
    InsertRow{CommandId::InsertNotice, u"/notice "}, InsertRow{CommandId::InsertNick, u"/nick "},
    InsertRow{CommandId::InsertTopic, u"/topic "},   InsertRow{CommandId::InsertQuery, u"/query "},
    InsertRow{CommandId::InsertAway, u"/away "},
};

// Replacing the selection by nothing is one undoable edit; without a
// selection nothing changes (no character next to the caret goes).
void DeleteSelection(QLineEdit& line) {
    if (line.hasSelectedText())
        line.insert(QString());
}

// A plain function pointer keeps the table constexpr; the lambdas in it convert to one because
// they capture nothing.
struct EditRow {
    CommandId command;
    void (*run)(QLineEdit&);
};

constexpr std::array kEditCommands{
    EditRow{CommandId::DeleteSelection, DeleteSelection},
    EditRow{CommandId::SelectAllInput, [](QLineEdit& line) { line.selectAll(); }},
    EditRow{CommandId::Copy, [](QLineEdit& line) { line.copy(); }},
    EditRow{CommandId::Cut, [](QLineEdit& line) { line.cut(); }},
    EditRow{CommandId::Paste, [](QLineEdit& line) { line.paste(); }},
    EditRow{CommandId::Undo, [](QLineEdit& line) { line.undo(); }},
};

// Works for either table, as it needs only rows with a `command` member. The pointer returned
// points into the table itself, so the table must outlive it; null means no row matches.
template <typename Rows>
auto FindRow(const Rows& rows, CommandId command) -> const typename Rows::value_type* {
    for (const auto& row : rows) {
        if (row.command == command)
            return &row;
    }
    return nullptr;
}

// With text in the line the arrow moves its caret; an empty line lends the
// arrows to the tabs.
void MoveCaretOrTab(ClientContext& context, QLineEdit& line, CommandId command) {
    const bool left = command == CommandId::Left;
    // Blanks count as text here: a line holding one space keeps the arrows.
    if (line.text().isEmpty()) {
        if (left)
            context.Session().Tabs().SwitchToPrevious();
        else
            context.Session().Tabs().SwitchToNext();
        return;
    }
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QKeyEvent press(QEvent::KeyPress, left ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&line, &press);
}

void RecallHistoryEntry(InputLineContext input, qsizetype entry) {
    const QStringList& history = input.context.Session().RecentLines();
    // An entry past the end of the history empties the line instead of reading out of range.
    input.line.setText(entry < history.size() ? history[entry] : QString());
}

} // namespace

bool RunInputLineCommand(InputLineContext input, CommandId command) {
    if (command == CommandId::Left || command == CommandId::Right) {
        MoveCaretOrTab(input.context, input.line, command);
        return true;
    }
    if (command == CommandId::SubmitInput) {
        SubmitInputLine(input);
        return true;
    }
    if (command == CommandId::CompleteNick) {
        CompleteNickInInputLine(input);
        return true;
    }
    // Inserted at the caret, in place of any selection; the rest of the line stays.
    if (const InsertRow* insert = FindRow(kTextCommandInserts, command)) {
        input.line.insert(
            QString::fromUtf16(insert->text.data(), static_cast<qsizetype>(insert->text.size())));
        return true;
    }
    const auto recall =
        std::find(kLastMessagesCommands.begin(), kLastMessagesCommands.end(), command);
    if (recall != kLastMessagesCommands.end()) {
        // The table is counted from its end: with ten commands the first recalls entry 9 and the
        // last entry 0.
        const qsizetype newest = static_cast<qsizetype>(kLastMessagesCommands.size()) - 1;
        RecallHistoryEntry(input, newest - (recall - kLastMessagesCommands.begin()));
        return true;
    }
    if (const EditRow* edit = FindRow(kEditCommands, command)) {
        edit->run(input.line);
        return true;
    }
    return false;
}

QString MacroTextOf(const QLineEdit& inputLine) {
    // A text of 300 UTF-16 units keeps its first 254; a shorter one comes back whole.
    return inputLine.text().left(kMacroTextLength);
}

} // namespace orvex
