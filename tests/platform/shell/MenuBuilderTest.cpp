#include "platform/shell/MenuBuilder.h"

#include "tests/platform/shell/TestApplication.h"

#include <QAction>

#include <gtest/gtest.h>

namespace orvex {
namespace {

class MenuBuilderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
};

QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

TEST_F(MenuBuilderTest, BuildsThePopupWithSubMenusAndSeparators) {
    const std::unique_ptr<QMenu> commands = BuildPopupMenu(101, 0);
    ASSERT_NE(commands, nullptr);
    EXPECT_EQ(commands->title(), "Commands");
    EXPECT_EQ(Texts(*commands), (QStringList{"Users List...", "Select Macros...", "Add to Macros",
                                             "Text Commands", "Last Messages", "Switch to Tab", "-",
                                             "Close Current Tab", "Clear Current Tab"}));
    const QMenu* last = QMenu::menuInAction(commands->actions().at(4));
    ASSERT_NE(last, nullptr);
    QList<int> numbers;
    for (const QAction* action : last->actions())
        numbers << CommandOf(action);
    EXPECT_EQ(numbers,
              (QList<int>{40101, 40102, 40103, 40104, 40110, 40105, 40111, 40106, 40112, 40107}));
}

TEST_F(MenuBuilderTest, MissingMenuOrPopupGivesNull) {
    EXPECT_EQ(BuildPopupMenu(101, 2), nullptr);
    EXPECT_EQ(BuildPopupMenu(101, -1), nullptr);
    EXPECT_EQ(BuildPopupMenu(999, 0), nullptr);
}

TEST_F(MenuBuilderTest, FindsCommandsAtEveryDepth) {
    const std::unique_ptr<QMenu> menu = BuildPopupMenu(101, 1);
    ASSERT_NE(menu, nullptr);
    struct Row {
        int command;
        const char* text;
    };
    for (const Row& row : {Row{40066, "About..."}, Row{40021, "Disconnect"}, Row{40002, "Quit"}}) {
        const QAction* action = FindCommandAction(menu.get(), row.command);
        ASSERT_NE(action, nullptr) << row.command;
        EXPECT_EQ(action->text(), row.text);
    }
    // Commands of the other pop-up, separators and sub-menu entries are not found.
    EXPECT_EQ(FindCommandAction(menu.get(), 40031), nullptr);
    EXPECT_EQ(FindCommandAction(menu.get(), 0), nullptr);
    EXPECT_EQ(FindCommandAction(nullptr, 40066), nullptr);
}

TEST_F(MenuBuilderTest, ChoiceInASubMenuIsReportedByTheOuterMenu) {
    const std::unique_ptr<QMenu> menu = BuildPopupMenu(101, 0);
    ASSERT_NE(menu, nullptr);
    int chosen = 0;
    QObject::connect(menu.get(), &QMenu::triggered,
                     [&chosen](QAction* action) { chosen = CommandOf(action); });
    FindCommandAction(menu.get(), 40110)->trigger();
    EXPECT_EQ(chosen, 40110);
}

} // namespace
} // namespace orvex
