#include "shell/input/InputLine.h"

#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "resources/Menus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <string_view>

namespace orvex {
namespace {

constexpr int kCaretLeft = 40008;
constexpr int kCaretRight = 40009;
constexpr int kEnter = 40010;

struct InsertRow {
    int command;
    std::u16string_view text;
};

// The "Text Commands" items; each text ends in one space for the argument.
constexpr std::array kTextCommandInserts{
    InsertRow{40015, u"/join "},  InsertRow{40016, u"/me "},     InsertRow{40017, u"/mode "},
    InsertRow{40027, u"/part "},  InsertRow{40029, u"/notice "}, InsertRow{40060, u"/nick "},
    InsertRow{40062, u"/topic "}, InsertRow{40063, u"/query "},  InsertRow{40065, u"/away "},
};

// Replacing the selection by nothing is one undoable edit; without a
// selection nothing changes (no character next to the caret goes).
void DeleteSelection(QLineEdit& line) {
    if (line.hasSelectedText())
        line.insert(QString());
}

struct EditRow {
    int command;
    void (*run)(QLineEdit&);
};

constexpr std::array kEditCommands{
    EditRow{40130, DeleteSelection},
    EditRow{40131, [](QLineEdit& line) { line.selectAll(); }},
    EditRow{57634, [](QLineEdit& line) { line.copy(); }},
    EditRow{57635, [](QLineEdit& line) { line.cut(); }},
    EditRow{57637, [](QLineEdit& line) { line.paste(); }},
    EditRow{57643, [](QLineEdit& line) { line.undo(); }},
};

template <typename Rows>
auto FindRow(const Rows& rows, int command) -> const typename Rows::value_type* {
    for (const auto& row : rows) {
        if (row.command == command)
            return &row;
    }
    return nullptr;
}

// With text in the line the arrow moves its caret; an empty line lends the
// arrows to the tabs.
void MoveCaretOrTab(ClientContext& context, int command) {
    QLineEdit& line = context.InputLine();
    const bool left = command == kCaretLeft;
    if (line.text().isEmpty()) {
        if (left)
            context.Tabs().PreviousTab();
        else
            context.Tabs().NextTab();
        return;
    }
    QKeyEvent press(QEvent::KeyPress, left ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&line, &press);
}

void RecallHistoryEntry(ClientContext& context, qsizetype entry) {
    const QStringList& history = context.History();
    context.InputLine().setText(entry < history.size() ? history[entry] : QString());
}

} // namespace

bool RunInputLineCommand(ClientContext& context, int command) {
    if (command == kCaretLeft || command == kCaretRight) {
        MoveCaretOrTab(context, command);
        return true;
    }
    if (command == kEnter) {
        SubmitInputLine(context);
        return true;
    }
    if (const InsertRow* insert = FindRow(kTextCommandInserts, command)) {
        context.InputLine().insert(
            QString::fromUtf16(insert->text.data(), static_cast<qsizetype>(insert->text.size())));
        return true;
    }
    const auto recall =
        std::find(kLastMessagesCommands.begin(), kLastMessagesCommands.end(), command);
    if (recall != kLastMessagesCommands.end()) {
        const qsizetype newest = static_cast<qsizetype>(kLastMessagesCommands.size()) - 1;
        RecallHistoryEntry(context, newest - (recall - kLastMessagesCommands.begin()));
        return true;
    }
    if (const EditRow* edit = FindRow(kEditCommands, command)) {
        edit->run(context.InputLine());
        return true;
    }
    return false;
}

QString MacroTextOf(const QLineEdit& inputLine) {
    return inputLine.text().left(kMacroTextLength);
}

} // namespace orvex
