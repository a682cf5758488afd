#include "resources/Menus.h"

#include <array>

namespace orvex {
namespace {

constexpr MenuItem Item(int command, const char* caption) {
    return {MenuItem::Kind::Command, command, caption, {}};
}

constexpr MenuItem Separator() {
    return {};
}

constexpr MenuItem Popup(const char* caption, std::span<const MenuItem> items) {
    return {MenuItem::Kind::Popup, 0, caption, items};
}

// Menu 101: the two soft-key pop-ups of the main window.

constexpr std::array kTextCommands{
    Item(40015, "/join"),  Item(40016, "/me"),     Item(40017, "/mode"),
    Item(40027, "/part"),  Item(40029, "/notice"), Item(40060, "/nick "),
    Item(40062, "/topic"), Item(40063, "/query"),  Item(40065, "/away"),
};

// The captions of these two are replaced at run time.
constexpr auto& kLast = kLastMessagesCommands;
constexpr std::array kLastMessages{
    Item(kLast[0], "0"), Item(kLast[1], "1"), Item(kLast[2], "2"), Item(kLast[3], "3"),
    Item(kLast[4], "4"), Item(kLast[5], "5"), Item(kLast[6], "6"), Item(kLast[7], "7"),
    Item(kLast[8], "8"), Item(kLast[9], "9"),
};

constexpr std::array kSwitchToTab{
    Item(kSwitchToTabCommands[0], "Tab1"), Item(kSwitchToTabCommands[1], "Tab2"),
    Item(kSwitchToTabCommands[2], "Tab3"), Item(kSwitchToTabCommands[3], "Tab4"),
    Item(kSwitchToTabCommands[4], "Tab5"),
};

constexpr std::array kCommandsPopup{
    Item(40031, "Users List..."),
    Item(40067, "Select Macros..."),
    Item(40093, "Add to Macros"),
    Popup("Text Commands", kTextCommands),
    Popup("Last Messages", kLastMessages),
    Popup("Switch to Tab", kSwitchToTab),
    Separator(),
    Item(40025, "Close Current Tab"),
    Item(40059, "Clear Current Tab"),
};

constexpr std::array kServer{
    Item(40020, "Connect"),
    Item(40021, "Disconnect"),
};

constexpr std::array kMenuPopup{
    Item(40066, "About..."),
    Item(40114, "Quick Help..."),
    Item(40099, "Traffic Counter..."),
    Item(40019, "Preferences..."),
    Popup("Server", kServer),
    Item(40064, "Enable Auto Scroll"),
    Separator(),
    Item(40002, "Quit"),
};

constexpr std::array kMenu101{
    Popup("Commands", kCommandsPopup),
    Popup("Menu", kMenuPopup),
};

// Menu 115: the right soft key of the macros dialog on Smartphone.

constexpr std::array kMacrosSoftKeyPopup{
    Item(40082, "Add"),    Separator(),          Item(40074, "Edit"),
    Item(40075, "Delete"), Item(40057, "Close"),
};

constexpr std::array kMenu115{
    Popup("Menu", kMacrosSoftKeyPopup),
};

// Menu 133: tap-and-hold on the macros list.

constexpr std::array kMacrosContextPopup{
    Item(40054, "Paste"), Separator(),           Item(40082, "Add"),
    Item(40074, "Edit"),  Item(40075, "Delete"),
};

constexpr std::array kMenu133{
    Popup("Popup", kMacrosContextPopup),
};

// Menu 134: the context menus of the chat view and of the input line.

constexpr std::array kChatViewPopup{
    Item(40125, "&Paste to command line"),
    Item(40124, "&Copy"),
    Separator(),
    Item(40126, "Select &All"),
};

constexpr std::array kInputLinePopup{
    Item(57643, "&Undo"),  Separator(),
    Item(57635, "C&ut"),   Item(57634, "&Copy"),
    Item(57637, "&Paste"), Item(40130, "&Delete"),
    Separator(),           Item(40131, "Select &All"),
};

constexpr std::array kMenu134{
    Popup("pie", kChatViewPopup),
    Popup("Edit", kInputLinePopup),
};

struct MenuResource {
    int id;
    std::span<const MenuItem> popups;
};

constexpr std::array kMenus{
    MenuResource{101, kMenu101},
    MenuResource{115, kMenu115},
    MenuResource{133, kMenu133},
    MenuResource{134, kMenu134},
};

// Accelerator table 102. The platform's Enter key is both Return and the
// keypad's Enter here.
constexpr std::array kAccelerators102{
    Accelerator{Qt::Key_Up, 40006},     Accelerator{Qt::Key_Down, 40007},
    Accelerator{Qt::Key_Left, 40008},   Accelerator{Qt::Key_Right, 40009},
    Accelerator{Qt::Key_Return, 40010}, Accelerator{Qt::Key_Enter, 40010},
};

// Soft-key bars. A pop-up button's own command never reaches a handler;
// the menu of the bar's number supplies the commands instead.

constexpr std::array kBar101{
    SoftKeyButton{40003, 40004, 0, false}, // "Commands"
    SoftKeyButton{40001, 40005, 1, false}, // "Menu"
};

constexpr std::array kBar107{
    SoftKeyButton{40054, 40056, kNoPopup, false}, // "Paste"
    SoftKeyButton{40057, 40037, kNoPopup, false}, // "Close"
};

constexpr std::array kBar115{
    SoftKeyButton{40054, 40056, kNoPopup, false}, // "Paste"
    SoftKeyButton{40070, 40070, 0, false},        // "Menu"
};

constexpr std::array kBar118{
    SoftKeyButton{1, 40022, kNoPopup, false}, // "OK"
    SoftKeyButton{2, 40023, kNoPopup, false}, // "Cancel"
};

// Pocket PC dialogs take their OK from the title bar; the bar only keeps
// the window's bottom edge consistent with Smartphone.
constexpr std::array kBar129{
    SoftKeyButton{0, 0, kNoPopup, true},
};

// The About box's single key.
constexpr std::array kBar132{
    SoftKeyButton{1, 40095, kNoPopup, false}, // "OK"
};

struct BarResource {
    int id;
    std::span<const SoftKeyButton> buttons;
};

constexpr std::array kBars{
    BarResource{101, kBar101}, BarResource{107, kBar107}, BarResource{115, kBar115},
    BarResource{118, kBar118}, BarResource{129, kBar129}, BarResource{132, kBar132},
};

} // namespace

std::span<const MenuItem> MenuPopups(int menuId) {
    for (const MenuResource& menu : kMenus) {
        if (menu.id == menuId)
            return menu.popups;
    }
    return {};
}

std::span<const Accelerator> AcceleratorTable(int tableId) {
    if (tableId == 102)
        return kAccelerators102;
    return {};
}

std::span<const SoftKeyButton> SoftKeyBarButtons(int barId) {
    for (const BarResource& bar : kBars) {
        if (bar.id == barId)
            return bar.buttons;
    }
    return {};
}

} // namespace orvex
