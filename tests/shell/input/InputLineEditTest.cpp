// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputLineFixture.h"

#include "platform/shell/CommandChannel.h"
#include "shell/input/InputLineMenu.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>

namespace orvex {
namespace {

using InputLineEditTest = InputLineFixture;

TEST_F(InputLineEditTest, LastMessagesPutTheirHistoryEntryIntoTheLine) {
    // Fills the history to its limit, so that the oldest entry is still there to be asked for.
    for (qsizetype i = 0; i < ClientSession::kRecentLineCount; ++i)
        session.RecordLine(QString("entry %1").arg(i));
    // The numbers count back from the newest: with "entry 9" recorded last, number 4 gives entry 9
    // - 4 = 5, and number 9 gives the first one recorded.
    const std::pair<CommandId, const char*> rows[] = {{CommandId::LastMessage0, "entry 9"},
                                                      {CommandId::LastMessage4, "entry 5"},
                                                      {CommandId::LastMessage5, "entry 4"},
                                                      {CommandId::LastMessage9, "entry 0"}};
    for (const auto& [command, entry] : rows) {
        // Text is already in the line, to show that the history entry replaces it and is not added
        // to it.
        window.input.setText("typed");
        EXPECT_TRUE(RunInputLineCommand(inputLine, command));
        EXPECT_EQ(window.input.text().toStdString(), entry) << static_cast<int>(command);
    }
}

TEST_F(InputLineEditTest, InsertsReplaceTheSelectionAndCanBeUndone) {
    window.input.setText("say hello");
    // Selects "say " with its blank. The inserted "/me " brings a blank of its own, so exactly one
    // is left before "hello".
    window.input.setSelection(0, 4);
    ASSERT_TRUE(RunInputLineCommand(inputLine, CommandId::InsertMe));
    EXPECT_EQ(window.input.text(), "/me hello");
    // A single undo has to take back both the insert and the loss of the selected text.
    ASSERT_TRUE(RunInputLineCommand(inputLine, CommandId::Undo));
    EXPECT_EQ(window.input.text(), "say hello");

    window.input.clear();
    // The second insert lands behind the first, because the caret stands after the inserted text.
    for (CommandId command : {CommandId::InsertNick, CommandId::InsertNotice})
        RunInputLineCommand(inputLine, command);
    EXPECT_EQ(window.input.text(), "/nick /notice ") << "at the caret, each ending in a space";
}

TEST_F(InputLineEditTest, DeleteTakesOnlyTheSelection) {
    window.input.setText("abcdef");
    // The caret stands before "c", which the Delete key would remove. The command must not act
    // like that key.
    window.input.setCursorPosition(2);
    RunInputLineCommand(inputLine, CommandId::DeleteSelection);
    EXPECT_EQ(window.input.text(), "abcdef") << "no selection, nothing deleted";

    // Start 1 and length 3 select "bcd", which leaves "aef".
    window.input.setSelection(1, 3);
    RunInputLineCommand(inputLine, CommandId::DeleteSelection);
    EXPECT_EQ(window.input.text(), "aef");
    RunInputLineCommand(inputLine, CommandId::Undo);
    EXPECT_EQ(window.input.text(), "abcdef");
}

TEST_F(InputLineEditTest, CutPasteAndSelectAll) {
    window.input.setText("one two");
    RunInputLineCommand(inputLine, CommandId::SelectAllInput);
    EXPECT_EQ(window.input.selectedText(), "one two");
    // Start 3 and length 4 select " two" with its leading blank. Each paste below then adds a
    // whole word, with no blank to add by hand.
    window.input.setSelection(3, 4);
    RunInputLineCommand(inputLine, CommandId::Cut);
    EXPECT_EQ(window.input.text(), "one");
    RunInputLineCommand(inputLine, CommandId::Paste);
    // The second paste shows that the first leaves the clipboard as it was and puts the caret
    // behind the pasted text.
    RunInputLineCommand(inputLine, CommandId::Paste);
    EXPECT_EQ(window.input.text(), "one two two");
}

TEST_F(InputLineEditTest, ArrowsMoveTheCaretOrTheTabs) {
    // Opening a tab does not show it, so "System" is still the current one when the arrows are
    // tried.
    list.Open("#a");
    // setText leaves the caret at the end, position 3, from where Left goes to 2.
    window.input.setText("abc");
    RunInputLineCommand(inputLine, CommandId::Left);
    EXPECT_EQ(window.input.cursorPosition(), 2);
    RunInputLineCommand(inputLine, CommandId::Right);
    EXPECT_EQ(window.input.cursorPosition(), 3);
    // As long as the line has text, the arrows belong to the caret and the tabs stay put.
    EXPECT_EQ(list.CurrentName(), "System");

    // With an empty line the caret has nowhere to go, and the same two commands step through the
    // tabs.
    window.input.clear();
    RunInputLineCommand(inputLine, CommandId::Right);
    EXPECT_EQ(list.CurrentName(), "#a");
    RunInputLineCommand(inputLine, CommandId::Left);
    EXPECT_EQ(list.CurrentName(), "System");
}

TEST_F(InputLineEditTest, EnterSubmitsAndOtherNumbersAreNotOurs) {
    Show("#chan");
    window.input.setText("hi");
    EXPECT_TRUE(RunInputLineCommand(inputLine, CommandId::SubmitInput));
    EXPECT_EQ(Sent(), std::vector<std::string>{"PRIVMSG #chan :hi"});
    window.input.setText("kept");
    // The result tells the caller whether the command was taken. For tabs, macros and the view it
    // is false, so that they can be handled elsewhere, and the line must not change on the way.
    for (CommandId command :
         {CommandId::None, CommandId::SwitchToTab1, CommandId::CloseCurrentTab,
          CommandId::AddToMacros, CommandId::CopyFromView, static_cast<CommandId>(57636)})
        EXPECT_FALSE(RunInputLineCommand(inputLine, command)) << static_cast<int>(command);
    EXPECT_EQ(window.input.text(), "kept");
}

TEST(MacroTextTest, AtMost254Characters) {
    QLineEdit line;
    // A plain QLineEdit has room for far more than 300 characters, so the cut to 254 is made by
    // MacroTextOf and not by the edit.
    line.setText(QString(300, u'm'));
    EXPECT_EQ(MacroTextOf(line), QString(254, u'm'));
    line.clear();
    EXPECT_EQ(MacroTextOf(line), "");
}

// One state of the input line and the menu items that may be chosen in it.
struct MenuRow {
    const char* what;
    const char* text;
    int selectionStart; // -1: none, the caret at selectionLength
    int selectionLength;
    bool typed; // typed rather than set, so that it can be undone
    // Complete: an item not listed here must be gray.
    std::vector<CommandId> enabled;
};

TEST_F(InputLineEditTest, ContextMenuGraysWhatCannotBeDone) {
    // "Select all" is missing where there is nothing left to select, in the empty line and in the
    // one already selected whole. Cut, Copy and Delete need a selection, and Undo needs typed
    // text.
    const MenuRow rows[] = {
        {"empty line", "", -1, 0, false, {CommandId::Paste}},
        {"caret at the end", "hello", -1, 5, false, {CommandId::Paste, CommandId::SelectAllInput}},
        {"caret at the start",
         "hello",
         -1,
         0,
         false,
         {CommandId::Paste, CommandId::SelectAllInput}},
        {"all selected",
         "hello",
         0,
         5,
         false,
         {CommandId::Cut, CommandId::Copy, CommandId::Paste, CommandId::DeleteSelection}},
        {"part selected after typing",
         "hello",
         1,
         2,
         true,
         {CommandId::Undo, CommandId::Cut, CommandId::Copy, CommandId::Paste,
          CommandId::DeleteSelection, CommandId::SelectAllInput}},
    };
    const CommandId items[] = {CommandId::Undo,
                               CommandId::Cut,
                               CommandId::Copy,
                               CommandId::Paste,
                               CommandId::DeleteSelection,
                               CommandId::SelectAllInput};
    for (const MenuRow& row : rows) {
        window.input.clear();
        // insert adds to the undo history as typing does, while setText clears it. This alone
        // decides whether Undo can be offered.
        if (row.typed)
            window.input.insert(row.text);
        else
            window.input.setText(row.text);
        if (row.selectionStart < 0)
            window.input.setCursorPosition(row.selectionLength);
        else
            window.input.setSelection(row.selectionStart, row.selectionLength);
        // Checks the set-up itself: if the edit's undo state were not the row's, the result for
        // the Undo item below would mean nothing.
        ASSERT_EQ(window.input.isUndoAvailable(), row.typed) << row.what;

        // Built only after the line has reached its state, as the items are grayed by what the
        // line holds.
        std::unique_ptr<QMenu> menu = BuildInputLineMenu(window.input, &window);
        ASSERT_NE(menu, nullptr);
        for (CommandId item : items) {
            const bool expected =
                std::find(row.enabled.begin(), row.enabled.end(), item) != row.enabled.end();
            EXPECT_EQ(FindCommandAction(menu.get(), item)->isEnabled(), expected)
                << row.what << ": item " << static_cast<int>(item);
        }
    }
}

// Picks the item of `command` in the open pop-up as a user would.
void ChooseInOpenMenu(CommandId command) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Without an open menu nothing is chosen, and the caller's list of commands stays empty.
    if (!menu)
        return;
    // Return triggers the active item, so the item is made active before the key is sent.
    menu->setActiveAction(FindCommandAction(menu, command));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &enter);
}

TEST_F(InputLineEditTest, TapAndHoldOnAPocketPcOpensTheMenuAndSendsTheChoice) {
    SetUpInputLine(window.input, DeviceKind::PocketPC);
    std::vector<CommandId> commands;
    // Collects what the window is told, because the menu reports its choice as a command there.
    QObject::connect(CommandChannel::Of(&window), &CommandChannel::command,
                     [&](CommandId command) { commands.push_back(command); });
    window.input.setText("some text");
    window.activateWindow();

    // Queued before the press: the menu opens inside sendEvent, which does not return until the
    // menu is closed. The timer fires in the menu's own event loop.
    QTimer::singleShot(0, [] { ChooseInOpenMenu(CommandId::SelectAllInput); });
    // Never leave a test hanging in an open menu.
    QTimer::singleShot(5000, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    const QPointF at(10, 10);
    // The right button opens the menu at once, with no holding time to wait for.
    QMouseEvent press(QEvent::MouseButtonPress, at, window.input.mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window.input, &press);

    EXPECT_EQ(commands, std::vector<CommandId>{CommandId::SelectAllInput});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(window.input.maxLength(), kInputLineMaxLength);
}

// The held press reaches the edit control first, which drops the selection;
// the menu must still offer Cut and Copy for what was selected.
TEST_F(InputLineEditTest, AHeldPressKeepsTheSelectionForTheMenu) {
    // Shortens the hold to 20 ms, so that the test need not wait out the usual time.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(20);
    SetUpInputLine(window.input, DeviceKind::PocketPC);
    window.input.setText("some text");
    window.input.setSelection(0, 4);
    window.activateWindow();

    bool cutEnabled = false;
    QString selectedInMenu;
    QEventLoop waiting;
    // An upper limit for the wait: if no menu opens, the loop ends after five seconds, and the
    // values still unset fail the checks.
    QTimer::singleShot(5000, &waiting, &QEventLoop::quit);
    // Reads the menu and the selection while the menu is still open, then closes it and ends the
    // wait.
    const auto inspect = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        cutEnabled = FindCommandAction(menu, CommandId::Cut)->isEnabled();
        selectedInMenu = window.input.selectedText();
        menu->close();
        waiting.quit();
        return true;
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] { inspect(); });
    // Asks every 5 ms, whichever event loop is running, so the menu is found even while it runs
    // its own.
    poll.start(5);
    const QPointF at(60, 10);
    // No release follows, so the left button counts as held.
    QMouseEvent press(QEvent::MouseButtonPress, at, window.input.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window.input, &press);
    // The press alone returns at once; the holding time can only run out while events are
    // processed.
    waiting.exec();

    EXPECT_TRUE(cutEnabled);
    EXPECT_EQ(selectedInMenu, "some");
}

TEST_F(InputLineEditTest, EveryDeviceKindGetsTheLengthLimit) {
    SetUpInputLine(window.input, DeviceKind::Smartphone);
    // Ten characters over the limit, which setText has to drop. The Pocket PC's limit is checked
    // with its menu above.
    window.input.setText(QString(kInputLineMaxLength + 10, u'x'));
    EXPECT_EQ(window.input.text().size(), kInputLineMaxLength);
}

} // namespace
} // namespace orvex
