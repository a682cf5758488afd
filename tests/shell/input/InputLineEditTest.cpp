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
    for (qsizetype i = 0; i < kHistorySize; ++i)
        history[i] = QString("entry %1").arg(i);
    const std::pair<int, const char*> rows[] = {
        {40101, "entry 9"}, {40110, "entry 5"}, {40105, "entry 4"}, {40107, "entry 0"}};
    for (const auto& [command, entry] : rows) {
        window.input.setText("typed");
        EXPECT_TRUE(RunInputLineCommand(context, command));
        EXPECT_EQ(window.input.text().toStdString(), entry) << command;
    }
}

TEST_F(InputLineEditTest, InsertsReplaceTheSelectionAndCanBeUndone) {
    window.input.setText("say hello");
    window.input.setSelection(0, 4);
    ASSERT_TRUE(RunInputLineCommand(context, 40016));
    EXPECT_EQ(window.input.text(), "/me hello");
    ASSERT_TRUE(RunInputLineCommand(context, 57643));
    EXPECT_EQ(window.input.text(), "say hello");

    window.input.clear();
    for (int command : {40060, 40029})
        RunInputLineCommand(context, command);
    EXPECT_EQ(window.input.text(), "/nick /notice ") << "at the caret, each ending in a space";
}

TEST_F(InputLineEditTest, DeleteTakesOnlyTheSelection) {
    window.input.setText("abcdef");
    window.input.setCursorPosition(2);
    RunInputLineCommand(context, 40130);
    EXPECT_EQ(window.input.text(), "abcdef") << "no selection, nothing deleted";

    window.input.setSelection(1, 3);
    RunInputLineCommand(context, 40130);
    EXPECT_EQ(window.input.text(), "aef");
    RunInputLineCommand(context, 57643);
    EXPECT_EQ(window.input.text(), "abcdef");
}

TEST_F(InputLineEditTest, CutPasteAndSelectAll) {
    window.input.setText("one two");
    RunInputLineCommand(context, 40131);
    EXPECT_EQ(window.input.selectedText(), "one two");
    window.input.setSelection(3, 4);
    RunInputLineCommand(context, 57635);
    EXPECT_EQ(window.input.text(), "one");
    RunInputLineCommand(context, 57637);
    RunInputLineCommand(context, 57637);
    EXPECT_EQ(window.input.text(), "one two two");
}

TEST_F(InputLineEditTest, ArrowsMoveTheCaretOrTheTabs) {
    tabs.CreateTab("#a");
    window.input.setText("abc");
    RunInputLineCommand(context, 40008);
    EXPECT_EQ(window.input.cursorPosition(), 2);
    RunInputLineCommand(context, 40009);
    EXPECT_EQ(window.input.cursorPosition(), 3);
    EXPECT_EQ(tabs.CurrentTabName(), "System");

    window.input.clear();
    RunInputLineCommand(context, 40009);
    EXPECT_EQ(tabs.CurrentTabName(), "#a");
    RunInputLineCommand(context, 40008);
    EXPECT_EQ(tabs.CurrentTabName(), "System");
}

TEST_F(InputLineEditTest, EnterSubmitsAndOtherNumbersAreNotOurs) {
    Show("#chan");
    window.input.setText("hi");
    EXPECT_TRUE(RunInputLineCommand(context, 40010));
    EXPECT_EQ(Sent(), std::vector<std::string>{"PRIVMSG #chan :hi"});
    window.input.setText("kept");
    for (int command : {0, 40011, 40025, 40093, 40124, 57636})
        EXPECT_FALSE(RunInputLineCommand(context, command)) << command;
    EXPECT_EQ(window.input.text(), "kept");
}

TEST(MacroTextTest, AtMost254Characters) {
    QLineEdit line;
    line.setText(QString(300, u'm'));
    EXPECT_EQ(MacroTextOf(line), QString(254, u'm'));
    line.clear();
    EXPECT_EQ(MacroTextOf(line), "");
}

struct MenuRow {
    const char* what;
    const char* text;
    int selectionStart; // -1: none, the caret at selectionLength
    int selectionLength;
    bool typed; // typed rather than set, so that it can be undone
    std::vector<int> enabled;
};

TEST_F(InputLineEditTest, ContextMenuGraysWhatCannotBeDone) {
    const MenuRow rows[] = {
        {"empty line", "", -1, 0, false, {57637}},
        {"caret at the end", "hello", -1, 5, false, {57637, 40131}},
        {"caret at the start", "hello", -1, 0, false, {57637, 40131}},
        {"all selected", "hello", 0, 5, false, {57635, 57634, 57637, 40130}},
        {"part selected after typing",
         "hello",
         1,
         2,
         true,
         {57643, 57635, 57634, 57637, 40130, 40131}},
    };
    const int items[] = {57643, 57635, 57634, 57637, 40130, 40131};
    for (const MenuRow& row : rows) {
        window.input.clear();
        if (row.typed)
            window.input.insert(row.text);
        else
            window.input.setText(row.text);
        if (row.selectionStart < 0)
            window.input.setCursorPosition(row.selectionLength);
        else
            window.input.setSelection(row.selectionStart, row.selectionLength);
        ASSERT_EQ(window.input.isUndoAvailable(), row.typed) << row.what;

        std::unique_ptr<QMenu> menu = BuildInputLineMenu(window.input, &window);
        ASSERT_NE(menu, nullptr);
        for (int item : items) {
            const bool expected =
                std::find(row.enabled.begin(), row.enabled.end(), item) != row.enabled.end();
            EXPECT_EQ(FindCommandAction(menu.get(), item)->isEnabled(), expected)
                << row.what << ": item " << item;
        }
    }
}

// Picks the item of `command` in the open pop-up as a user would.
void ChooseInOpenMenu(int command) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return;
    menu->setActiveAction(FindCommandAction(menu, command));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &enter);
}

TEST_F(InputLineEditTest, TapAndHoldOnAPocketPcOpensTheMenuAndSendsTheChoice) {
    SetUpInputLine(context, DeviceKind::PocketPC);
    std::vector<int> commands;
    QObject::connect(CommandChannel::Of(&window), &CommandChannel::command,
                     [&](int number) { commands.push_back(number); });
    window.input.setText("some text");
    window.activateWindow();

    QTimer::singleShot(0, [] { ChooseInOpenMenu(40131); });
    // Never leave a test hanging in an open menu.
    QTimer::singleShot(5000, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.input.mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window.input, &press);

    EXPECT_EQ(commands, std::vector<int>{40131});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(window.input.maxLength(), 511);
}

// The held press reaches the edit control first, which drops the selection;
// the menu must still offer Cut and Copy for what was selected.
TEST_F(InputLineEditTest, AHeldPressKeepsTheSelectionForTheMenu) {
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(20);
    SetUpInputLine(context, DeviceKind::PocketPC);
    window.input.setText("some text");
    window.input.setSelection(0, 4);
    window.activateWindow();

    bool cutEnabled = false;
    QString selectedInMenu;
    QEventLoop waiting;
    QTimer::singleShot(5000, &waiting, &QEventLoop::quit);
    const auto inspect = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        cutEnabled = FindCommandAction(menu, 57635)->isEnabled();
        selectedInMenu = window.input.selectedText();
        menu->close();
        waiting.quit();
        return true;
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] { inspect(); });
    poll.start(5);
    const QPointF at(60, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.input.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window.input, &press);
    waiting.exec();

    EXPECT_TRUE(cutEnabled);
    EXPECT_EQ(selectedInMenu, "some");
}

TEST_F(InputLineEditTest, EveryDeviceKindGetsTheLengthLimit) {
    SetUpInputLine(context, DeviceKind::Smartphone);
    window.input.setText(QString(600, u'x'));
    EXPECT_EQ(window.input.text().size(), 511);
}

} // namespace
} // namespace orvex
