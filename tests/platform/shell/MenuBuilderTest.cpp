// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/MenuBuilder.h"

#include "tests/platform/shell/TestApplication.h"

#include <QAction>

#include <gtest/gtest.h>

namespace orvex {
namespace {

// Menus are widgets, and Qt needs an application object before the first widget is made, so it is
// set up ahead of all tests of the suite.
class MenuBuilderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
};

// Lists the top level only: a sub-menu appears as its own title and a separator as "-", so one
// comparison checks texts, order and grouping together.
QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

TEST_F(MenuBuilderTest, BuildsThePopupWithSubMenusAndSeparators) {
    const std::unique_ptr<QMenu> commands = BuildPopupMenu({MenuId::MainWindow, 0});
    ASSERT_NE(commands, nullptr);
    EXPECT_EQ(commands->title(), "Commands");
    EXPECT_EQ(Texts(*commands), (QStringList{"Users List...", "Select Macros...", "Add to Macros",
                                             "Text Commands", "Last Messages", "Switch to Tab", "-",
                                             "Close Current Tab", "Clear Current Tab"}));
    // Counting from zero, entry 4 is "Last Messages" in the list above. For an entry without a
    // sub-menu menuInAction gives null, which the next check catches before the pointer is used.
    const QMenu* last = QMenu::menuInAction(commands->actions().at(4));
    ASSERT_NE(last, nullptr);
    QList<CommandId> commandsShown;
    for (const QAction* action : last->actions())
        commandsShown << CommandOf(action);
    // The lists are compared in order, so a swapped, missing or extra entry fails as well as a
    // wrong command.
    EXPECT_EQ(commandsShown, (QList<CommandId>{CommandId::LastMessage0, CommandId::LastMessage1,
                                               CommandId::LastMessage2, CommandId::LastMessage3,
                                               CommandId::LastMessage4, CommandId::LastMessage5,
                                               CommandId::LastMessage6, CommandId::LastMessage7,
                                               CommandId::LastMessage8, CommandId::LastMessage9}));
}

TEST_F(MenuBuilderTest, MissingMenuOrPopupGivesNull) {
    // The other tests build pop-ups 0 and 1, so 2 is the first index past the end and -1 lies just
    // before the start.
    EXPECT_EQ(BuildPopupMenu({MenuId::MainWindow, 2}), nullptr);
    EXPECT_EQ(BuildPopupMenu({MenuId::MainWindow, -1}), nullptr);
    // The cast makes an id that belongs to no menu, so the lookup itself has to fail, not just the
    // index check.
    EXPECT_EQ(BuildPopupMenu({static_cast<MenuId>(999), 0}), nullptr);
}

TEST_F(MenuBuilderTest, FindsCommandsAtEveryDepth) {
    const std::unique_ptr<QMenu> menu = BuildPopupMenu({MenuId::MainWindow, 1});
    ASSERT_NE(menu, nullptr);
    struct Row {
        CommandId command;
        const char* text;
    };
    for (const Row& row :
         {Row{CommandId::About, "About..."}, Row{CommandId::Disconnect, "Disconnect"},
          Row{CommandId::Quit, "Quit"}}) {
        const QAction* action = FindCommandAction(menu.get(), row.command);
        // Must be an ASSERT, as the next line uses the pointer.
        ASSERT_NE(action, nullptr) << row.text;
        EXPECT_EQ(action->text(), row.text);
    }
    // Commands of the other pop-up, separators and sub-menu entries are not found.
    EXPECT_EQ(FindCommandAction(menu.get(), CommandId::UsersList), nullptr);
    // None is not a command to look for, so a search for it must not stop at an entry that has no
    // command.
    EXPECT_EQ(FindCommandAction(menu.get(), CommandId::None), nullptr);
    EXPECT_EQ(FindCommandAction(nullptr, CommandId::About), nullptr);
}

TEST_F(MenuBuilderTest, ChoiceInASubMenuIsReportedByTheOuterMenu) {
    const std::unique_ptr<QMenu> menu = BuildPopupMenu({MenuId::MainWindow, 0});
    ASSERT_NE(menu, nullptr);
    CommandId chosen = CommandId::None;
    // Only the outer menu is listened to. LastMessage4 sits in the "Last Messages" sub-menu, so
    // its choice arrives here only because QMenu passes triggered up through the parent menus.
    // Starting from None makes a signal that never came visible.
    QObject::connect(menu.get(), &QMenu::triggered,
                     [&chosen](QAction* action) { chosen = CommandOf(action); });
    FindCommandAction(menu.get(), CommandId::LastMessage4)->trigger();
    EXPECT_EQ(chosen, CommandId::LastMessage4);
}

} // namespace
} // namespace orvex
