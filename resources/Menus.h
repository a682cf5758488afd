#pragma once

#include <QtCore/qnamespace.h>

#include <array>
#include <span>

namespace orvex {

// One entry of a menu resource. Captions are UTF-8 and keep their "&"
// mnemonic markers; the menu code turns them into text.
struct MenuItem {
    enum class Kind { Command, Separator, Popup };

    Kind kind = Kind::Separator;
    int command = 0;                 // Command items only
    const char* caption = "";        // Command and Popup items
    std::span<const MenuItem> items; // Popup items only: the nested entries
};

// The top-level pop-ups of menu resource `menuId` (101 the soft-key menu of
// the main window, 115 the macros soft-key menu, 133 the macros context
// menu, 134 the chat view and input line context menus). Empty when there
// is no such menu.
std::span<const MenuItem> MenuPopups(int menuId);

// Items of menu 101 whose place carries meaning. "Last Messages", top to
// bottom: item k stands for history entry 9 - k, so the newest line is on
// top and the numbers are not in ascending order.
inline constexpr std::array<int, 10> kLastMessagesCommands{40101, 40102, 40103, 40104, 40110,
                                                           40105, 40111, 40106, 40112, 40107};
// "Switch to Tab": item i shows tab i.
inline constexpr std::array<int, 5> kSwitchToTabCommands{40011, 40018, 40012, 40013, 40014};

struct Accelerator {
    Qt::Key key; // plain key, no modifiers
    int command;
};

// The keys of accelerator table `tableId` (102); empty when there is none.
std::span<const Accelerator> AcceleratorTable(int tableId);

inline constexpr int kNoPopup = -1;

struct SoftKeyButton {
    int command;
    int captionText; // number in the string table (LoadText)
    // Pop-up of the menu with the bar's own number that the button opens,
    // or kNoPopup when pressing it sends `command`.
    int popupIndex;
    bool hidden;
};

// The buttons of soft-key bar `barId`, left one first; empty when there is
// no such bar.
std::span<const SoftKeyButton> SoftKeyBarButtons(int barId);

} // namespace orvex
