// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvex {
namespace {

// One line per entry, nesting shown by indentation: "40031 Users List...",
// "-" for a separator, "> Text Commands" for a pop-up.
void Flatten(std::span<const MenuItem> items, const std::string& indent,
             std::vector<std::string>& out) {
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Command:
            out.push_back(indent + std::to_string(static_cast<int>(item.command)) + " " +
                          item.caption);
            break;
        case MenuItem::Kind::Separator:
            out.push_back(indent + "-");
            break;
        case MenuItem::Kind::Popup:
            out.push_back(indent + "> " + item.caption);
            // The pop-up's entries follow its own line, two spaces deeper, in the same out, so
            // list order is menu order at every depth: "> Commands", then "  > Text Commands",
            // then "    40015 /join".
            Flatten(item.items, indent + "  ", out);
            break;
        }
    }
}

// Top-level pop-ups get no indent. Comparing the whole list at once catches an entry that is
// missing, extra, out of order or at the wrong depth.
std::vector<std::string> Outline(MenuId menu) {
    std::vector<std::string> out;
    Flatten(MenuPopups(menu), "", out);
    return out;
}

TEST(MenusTest, Menu101HasBothPopupsWithEveryItemInOrder) {
    // Command numbers do not run along with the captions: Last Messages goes 40104 for 3, 40110
    // for 4 and 40105 for 5, and Tab2 is 40018 between 40011 and 40012. The space after /nick is
    // part of its caption.
    const std::vector<std::string> expected{
        "> Commands",
        "  40031 Users List...",
        "  40067 Select Macros...",
        "  40093 Add to Macros",
        "  > Text Commands",
        "    40015 /join",
        "    40016 /me",
        "    40017 /mode",
        "    40027 /part",
        "    40029 /notice",
        "    40060 /nick ",
        "    40062 /topic",
        "    40063 /query",
        "    40065 /away",
        "  > Last Messages",
        "    40101 0",
        "    40102 1",
        "    40103 2",
        "    40104 3",
        "    40110 4",
        "    40105 5",
        "    40111 6",
        "    40106 7",
        "    40112 8",
        "    40107 9",
        "  > Switch to Tab",
        "    40011 Tab1",
        "    40018 Tab2",
        "    40012 Tab3",
        "    40013 Tab4",
        "    40014 Tab5",
        "  -",
        "  40025 Close Current Tab",
        "  40059 Clear Current Tab",
        "> Menu",
        "  40066 About...",
        "  40114 Quick Help...",
        "  40099 Traffic Counter...",
        "  40019 Preferences...",
        "  > Server",
        "    40020 Connect",
        "    40021 Disconnect",
        "  40064 Enable Auto Scroll",
        "  -",
        "  40002 Quit",
    };
    EXPECT_EQ(Outline(MenuId::MainWindow), expected);
}

TEST(MenusTest, Menu134HasTheChatViewAndInputLinePopups) {
    // The & signs are part of the captions and are compared too. Equal words do not mean equal
    // commands: &Copy is 40124 under pie but 57634 under Edit.
    const std::vector<std::string> expected{
        "> pie",
        "  40167 &Open Link",
        "  40125 &Paste to command line",
        "  40124 &Copy",
        "  -",
        "  40126 Select &All",
        "> Edit",
        "  40168 Complete &Nick",
        "  -",
        "  57643 &Undo",
        "  -",
        "  57635 C&ut",
        "  57634 &Copy",
        "  57637 &Paste",
        "  40130 &Delete",
        "  -",
        "  40131 Select &All",
    };
    EXPECT_EQ(Outline(MenuId::ContextMenus), expected);
}

TEST(MenusTest, MacrosMenusHoldTheirCommands) {
    EXPECT_EQ(Outline(MenuId::MacrosSoftKey),
              (std::vector<std::string>{"> Menu", "  40082 Add", "  -", "  40074 Edit",
                                        "  40075 Delete", "  40057 Close"}));
    EXPECT_EQ(Outline(MenuId::MacrosContext),
              (std::vector<std::string>{"> Popup", "  40054 Paste", "  -", "  40082 Add",
                                        "  40074 Edit", "  40075 Delete"}));
}

TEST(MenusTest, UnknownMenuIsEmpty) {
    // The cast makes an id with no menu behind it; MenuId{} is the id 0. Either one must give an
    // empty span.
    EXPECT_TRUE(MenuPopups(static_cast<MenuId>(102)).empty());
    EXPECT_TRUE(MenuPopups(MenuId{}).empty());
}

TEST(MenusTest, AcceleratorTable102MapsTheNavigationAndTabKeys) {
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int command;
    };
    // The Alt digits follow the Switch to Tab menu, so Alt+2 is 40018 and Alt+3 is 40012. Qt has
    // separate codes for the main Return key and the keypad's Enter, so 40010 needs a row for
    // each.
    const Row rows[] = {
        {Qt::Key_Up, Qt::NoModifier, 40006},
        {Qt::Key_Down, Qt::NoModifier, 40007},
        {Qt::Key_Left, Qt::NoModifier, 40008},
        {Qt::Key_Right, Qt::NoModifier, 40009},
        {Qt::Key_Return, Qt::NoModifier, 40010},
        {Qt::Key_Enter, Qt::NoModifier, 40010},
        {Qt::Key_1, Qt::AltModifier, 40011},
        {Qt::Key_2, Qt::AltModifier, 40018},
        {Qt::Key_3, Qt::AltModifier, 40012},
        {Qt::Key_4, Qt::AltModifier, 40013},
        {Qt::Key_5, Qt::AltModifier, 40014},
        {Qt::Key_6, Qt::AltModifier, 40160},
        {Qt::Key_7, Qt::AltModifier, 40161},
        {Qt::Key_8, Qt::AltModifier, 40162},
        {Qt::Key_9, Qt::AltModifier, 40163},
        {Qt::Key_0, Qt::AltModifier, 40164},
        {Qt::Key_PageDown, Qt::ControlModifier, 40165},
        {Qt::Key_PageUp, Qt::ControlModifier, 40166},
        {Qt::Key_Tab, Qt::NoModifier, 40168},
    };
    const std::span<const Accelerator> table = AcceleratorTable(AcceleratorTableId::MainWindow);
    // Together with the single match asked of each row below, equal sizes leave no room for an
    // accelerator that is not listed here.
    ASSERT_EQ(table.size(), std::size(rows));
    for (const Row& row : rows) {
        // Counts instead of stopping at the first hit: 0 means the key is missing, 2 that one key
        // press is bound twice.
        int matches = 0;
        for (const Accelerator& accelerator : table) {
            if (accelerator.key == row.key && accelerator.modifiers == row.modifiers) {
                ++matches;
                EXPECT_EQ(static_cast<int>(accelerator.command), row.command) << "key " << row.key;
            }
        }
        EXPECT_EQ(matches, 1) << "key " << row.key;
    }
    EXPECT_TRUE(AcceleratorTable(static_cast<AcceleratorTableId>(101)).empty());
}

TEST(MenusTest, SoftKeyBarsListTheirButtons) {
    // By number: command, caption text, the pop-up's menu and place (-1 for
    // none), hidden.
    struct Button {
        int command, caption, popupMenu, popupIndex;
        bool hidden;
    };
    struct Row {
        int bar;
        std::vector<Button> buttons;
    };
    // Read the first button of bar 101 as command 40003 with caption text 40004, opening place 0
    // of menu 101, which is Commands. Its neighbour opens place 1, Menu. Bar 129 consists of one
    // hidden button with command and caption 0.
    const std::vector<Row> rows{
        {101, {{40003, 40004, 101, 0, false}, {40001, 40005, 101, 1, false}}},
        {107, {{40054, 40056, -1, -1, false}, {40057, 40037, -1, -1, false}}},
        {115, {{40054, 40056, -1, -1, false}, {40070, 40070, 115, 0, false}}},
        {118, {{1, 40022, -1, -1, false}, {2, 40023, -1, -1, false}}},
        {129, {{0, 0, -1, -1, true}}},
        {132, {{1, 40095, -1, -1, false}}},
        {136, {{40150, 40150, -1, -1, false}, {2, 40023, -1, -1, false}}},
        {137, {{40151, 40151, -1, -1, false}, {2, 40023, -1, -1, false}}},
    };
    for (const Row& row : rows) {
        const std::span<const SoftKeyButton> buttons =
            SoftKeyBarButtons(static_cast<SoftKeyBarId>(row.bar));
        // Has to stop the test on a mismatch, since the loop takes its bounds from buttons and
        // uses them to index row.buttons.
        ASSERT_EQ(buttons.size(), row.buttons.size()) << "bar " << row.bar;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Button& want = row.buttons[i];
            const SoftKeyButton& got = buttons[i];
            EXPECT_EQ(static_cast<int>(got.command), want.command)
                << "bar " << row.bar << " key " << i;
            EXPECT_EQ(static_cast<int>(got.caption), want.caption) << "bar " << row.bar;
            // popup is looked into only when it is set. -1 stands for none because 0 is a real
            // place.
            EXPECT_EQ(got.popup ? static_cast<int>(got.popup->menu) : -1, want.popupMenu)
                << "bar " << row.bar;
            EXPECT_EQ(got.popup ? got.popup->index : -1, want.popupIndex) << "bar " << row.bar;
            EXPECT_EQ(got.hidden, want.hidden) << "bar " << row.bar;
        }
    }
    // 134 belongs to a menu, not a bar.
    EXPECT_TRUE(SoftKeyBarButtons(static_cast<SoftKeyBarId>(134)).empty());
}

TEST(MenusTest, EveryPopupButtonOpensAnExistingPopup) {
    // A list by name, so a further bar with a pop-up button is covered only once it is added here.
    for (SoftKeyBarId bar :
         {SoftKeyBarId::MainWindow, SoftKeyBarId::UsersList, SoftKeyBarId::MacrosList,
          SoftKeyBarId::OkCancel, SoftKeyBarId::PocketPcDialog, SoftKeyBarId::About}) {
        for (const SoftKeyButton& button : SoftKeyBarButtons(bar)) {
            if (!button.popup)
                continue;
            // The cast turns a negative index into a huge one, and an unknown menu has size 0, so
            // either fails. Place 1 of menu 101 passes, as that menu has two pop-ups: 1 < 2.
            EXPECT_LT(static_cast<std::size_t>(button.popup->index),
                      MenuPopups(button.popup->menu).size())
                << "bar " << static_cast<int>(bar);
        }
    }
}

} // namespace
} // namespace orvex
