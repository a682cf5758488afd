// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/SoftKeyBar.h"

#include "platform/shell/CommandChannel.h"
#include "tests/platform/shell/TestApplication.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace orvex {
namespace {

// A window with an edit control holding the focus, recording every command
// that reaches it.
class SoftKeyBarTest : public ::testing::Test {
protected:
    // Runs before the first fixture object exists. The fixture holds a QWidget as a member, and Qt
    // refuses to build one without a QApplication.
    static void SetUpTestSuite() { EnsureApplication(); }

    // The edit is a child of window, so Qt deletes it with its parent. The recorder is connected
    // here, before a test creates its bar, so commands that reaches the channel are all caught in
    // order.
    SoftKeyBarTest() : edit(new QLineEdit(&window)) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        QObject::connect(CommandChannel::Of(&window), &CommandChannel::command,
                         [this](CommandId command) { commands.push_back(command); });
    }

    // Called after the bar is created. The isVisible() checks need it, since a child or menu
    // counts as visible only once it is really on screen.
    void ShowWindow() {
        window.resize(240, 320);
        window.show();
        edit->setFocus();
    }

    // Sends the key to the edit, not to the bar, so the bar has to pick it up from a widget that
    // holds the focus. sendEvent delivers before it returns, so commands can be checked straight
    // away and the events may live on the stack.
    void PressFunctionKey(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &press);
        QCoreApplication::sendEvent(edit, &release);
    }

    // Must stay declared before edit, whose initialiser takes the address of window as its parent.
    QWidget window;
    QLineEdit* edit;
    std::vector<CommandId> commands;
};

TEST_F(SoftKeyBarTest, FunctionKeysAndClicksSendTheKeysCommands) {
    SoftKeyBar* bar = SoftKeyBar::Create(&window, SoftKeyBarId::UsersList);
    ASSERT_NE(bar, nullptr);
    ShowWindow();
    EXPECT_EQ(bar->KeyButton(0)->text(), "Paste");
    EXPECT_EQ(bar->KeyButton(1)->text(), "Close");

    PressFunctionKey(Qt::Key_F1); // reaches the bar although the edit has the focus
    PressFunctionKey(Qt::Key_F2);
    // F1 presses key 0 and F2 key 1. This click presses key 1 again, so CloseDialog is expected
    // twice.
    bar->KeyButton(1)->click();
    EXPECT_EQ(commands, (std::vector<CommandId>{CommandId::PasteToInput, CommandId::CloseDialog,
                                                CommandId::CloseDialog}));
    // PasteToInput is only recorded here, since nothing in the fixture carries it out, and the key
    // presses must leave no characters behind either.
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST_F(SoftKeyBarTest, PopupKeysOpenTheirMenusAndChoicesArriveAsCommands) {
    SoftKeyBar* bar = SoftKeyBar::Create(&window, SoftKeyBarId::MainWindow);
    ASSERT_NE(bar, nullptr);
    ShowWindow();
    EXPECT_EQ(bar->KeyButton(0)->text(), "Commands");
    EXPECT_EQ(bar->KeyButton(1)->text(), "Menu");
    // An ASSERT, because the next lines call through the menu pointer.
    ASSERT_NE(bar->KeyMenu(0), nullptr);
    EXPECT_EQ(bar->KeyMenu(0)->title(), "Commands");
    EXPECT_EQ(bar->KeyMenu(1)->title(), "Menu");

    PressFunctionKey(Qt::Key_F2);
    EXPECT_TRUE(bar->KeyMenu(1)->isVisible());
    EXPECT_FALSE(bar->KeyMenu(0)->isVisible());
    EXPECT_TRUE(commands.empty()); // the key's own number CommandId::MenuSoftKey is not a command

    // A choice in a nested pop-up and one at the top level.
    bar->FindAction(CommandId::Disconnect)->trigger();
    bar->FindAction(CommandId::Quit)->trigger();
    // Opening the menu must not block: click() has to return with the pop-up still showing for the
    // next check to hold.
    bar->KeyButton(0)->click();
    EXPECT_TRUE(bar->KeyMenu(0)->isVisible());
    bar->FindAction(CommandId::LastMessage4)->trigger();
    EXPECT_EQ(commands, (std::vector<CommandId>{CommandId::Disconnect, CommandId::Quit,
                                                CommandId::LastMessage4}));
}

TEST_F(SoftKeyBarTest, FindsItemsOfBothMenusForGrayingAndRenaming) {
    SoftKeyBar* bar = SoftKeyBar::Create(&window, SoftKeyBarId::MainWindow);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->FindAction(CommandId::SwitchToTab1), nullptr);
    EXPECT_EQ(bar->FindAction(CommandId::SwitchToTab1)->text(), "Tab1");
    EXPECT_EQ(bar->FindAction(CommandId::ToggleAutoScroll)->text(), "Enable Auto Scroll");
    // PasteToInput is what key 0 of the UsersList bar sends. The MainWindow bar has no such item,
    // and the lookup answers null rather than failing.
    EXPECT_EQ(bar->FindAction(CommandId::PasteToInput), nullptr);
}

TEST_F(SoftKeyBarTest, HiddenPlaceholderStaysHiddenAndSendsNothing) {
    SoftKeyBar* bar = SoftKeyBar::Create(&window, SoftKeyBarId::PocketPcDialog);
    ASSERT_NE(bar, nullptr);
    ShowWindow();
    ASSERT_EQ(bar->KeyCount(), 1);
    EXPECT_FALSE(bar->KeyButton(0)->isVisible());
    // F1 aims at the hidden key 0 and F2 at index 1, past the only key. PressKey(0) then tries the
    // same key without a key event.
    PressFunctionKey(Qt::Key_F1);
    PressFunctionKey(Qt::Key_F2);
    bar->PressKey(0);
    EXPECT_TRUE(commands.empty());
}

TEST_F(SoftKeyBarTest, CreationFailsWithoutAWindowABarOrWhenOneExists) {
    EXPECT_EQ(SoftKeyBar::Create(nullptr, SoftKeyBarId::UsersList), nullptr);
    // 999 stands for an id that matches no bar.
    EXPECT_EQ(SoftKeyBar::Create(&window, static_cast<SoftKeyBarId>(999)), nullptr);
    // Neither failed attempt may leave a bar registered for the window, or the creation below
    // would be refused.
    EXPECT_EQ(SoftKeyBar::Of(&window), nullptr);

    SoftKeyBar* bar = SoftKeyBar::Create(&window, SoftKeyBarId::OkCancel);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(SoftKeyBar::Of(&window), bar);
    EXPECT_EQ(SoftKeyBar::Create(&window, SoftKeyBarId::UsersList), nullptr);
    // The refused second creation leaves the first bar in place.
    EXPECT_EQ(SoftKeyBar::Of(&window), bar);
}

TEST_F(SoftKeyBarTest, BarSitsAtTheBottomOutsideTheOwnersContents) {
    SoftKeyBar* bar = SoftKeyBar::Create(&window, SoftKeyBarId::OkCancel);
    ASSERT_NE(bar, nullptr);
    ShowWindow();
    // A new size after showing, so the bar has to follow a resize and not just be placed once.
    window.resize(300, 400);
    // QRect::bottom() is top + height - 1, so a window 400 high has its last row at 399.
    EXPECT_EQ(bar->geometry().bottom(), window.height() - 1);
    EXPECT_EQ(bar->width(), window.width());
    // A bar starting at y 370 allows a contents bottom of 369 at most. The layout works inside
    // that rectangle, which keeps the edit clear of the bar.
    EXPECT_LE(window.contentsRect().bottom(), bar->y() - 1);
    EXPECT_LT(edit->geometry().bottom(), bar->y());
}

} // namespace
} // namespace orvex
