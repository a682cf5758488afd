// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Menus.h"

#include <array>

namespace orvex {
namespace {

// Keeps the menus, accelerators and soft-key bars as compile-time tables and hands them out by id.
// Small builders make the menu entries, and a pop-up holds only a view of its items, so the tables
// run from the innermost lists outwards and end in kMenus and kBars. The lookup functions at the
// bottom return views of this static data, which callers neither own nor free. Soft-key buttons
// name a pop-up by menu id and position, so the order of a menu's outer entries matters as much as
// their content.
constexpr MenuItem Item(CommandId command, const char* caption, const char* shortcut = nullptr) {
    return {MenuItem::Kind::Command, command, caption, {}, shortcut};
}

// Everything comes from MenuItem's defaults, so a change to those defaults changes each separator
// in the tables below.
constexpr MenuItem Separator() {
    return {};
}

// The span does not copy the items: pass an array with static storage, never a temporary. The
// command is None because opening a pop-up sends nothing by itself.
constexpr MenuItem Popup(const char* caption, std::span<const MenuItem> items) {
    return {MenuItem::Kind::Popup, CommandId::None, caption, items, nullptr};
}

// The main window's two soft-key pop-ups.

constexpr std::array kTextCommands{
    Item(CommandId::InsertJoin, "/join"),     Item(CommandId::InsertMe, "/me"),
    Item(CommandId::InsertMode, "/mode"),     Item(CommandId::InsertPart, "/part"),
    Item(CommandId::InsertNotice, "/notice"), Item(CommandId::InsertNick, "/nick "),
    Item(CommandId::InsertTopic, "/topic"),   Item(CommandId::InsertQuery, "/query"),
    Item(CommandId::InsertAway, "/away"),
};

// The captions of these two are replaced at run time.
constexpr auto& kLast = kLastMessagesCommands;
// The commands are taken by position from a list because their numbers have gaps and jumps:
// LastMessage3 is 40104 but LastMessage4 is 40110, so adding the position to the first number
// would send the wrong command.
constexpr std::array kLastMessages{
    Item(kLast[0], "0"), Item(kLast[1], "1"), Item(kLast[2], "2"), Item(kLast[3], "3"),
    Item(kLast[4], "4"), Item(kLast[5], "5"), Item(kLast[6], "6"), Item(kLast[7], "7"),
    Item(kLast[8], "8"), Item(kLast[9], "9"),
};

// Here too the position must not be added to the first number: SwitchToTab1 is 40011, but 40012 is
// SwitchToTab3, while SwitchToTab2 is 40018.
constexpr std::array kSwitchToTab{
    Item(kSwitchToTabCommands[0], "Tab1"), Item(kSwitchToTabCommands[1], "Tab2"),
    Item(kSwitchToTabCommands[2], "Tab3"), Item(kSwitchToTabCommands[3], "Tab4"),
    Item(kSwitchToTabCommands[4], "Tab5"),
};

// kTextCommands and kLastMessages are also shown in the desktop's Tab menu, so an edit to either
// list changes both layouts. The tab list is separate there, because its items carry shortcuts.
constexpr std::array kCommandsPopup{
    Item(CommandId::UsersList, "Users List..."),
    Item(CommandId::SelectMacros, "Select Macros..."),
    Item(CommandId::AddToMacros, "Add to Macros"),
    Popup("Text Commands", kTextCommands),
    Popup("Last Messages", kLastMessages),
    Popup("Switch to Tab", kSwitchToTab),
    Separator(),
    Item(CommandId::CloseCurrentTab, "Close Current Tab"),
    Item(CommandId::ClearCurrentTab, "Clear Current Tab"),
};

// The desktop has its own kDesktopServer; an item added here does not appear there.
constexpr std::array kServer{
    Item(CommandId::Connect, "Connect"),
    Item(CommandId::Disconnect, "Disconnect"),
};

constexpr std::array kMenuPopup{
    Item(CommandId::About, "About..."),
    Item(CommandId::QuickHelp, "Quick Help..."),
    Item(CommandId::TrafficCounter, "Traffic Counter..."),
    Item(CommandId::Preferences, "Preferences..."),
    Popup("Server", kServer),
    Item(CommandId::ToggleAutoScroll, "Enable Auto Scroll"),
    Separator(),
    Item(CommandId::Quit, "Quit"),
};

// kMainWindowBar opens these by position, 0 for Commands and 1 for Menu. Swapping them, or putting
// another in front, would make the soft keys open the wrong pop-up.
constexpr std::array kMainWindowMenu{
    Popup("Commands", kCommandsPopup),
    Popup("Menu", kMenuPopup),
};

// The desktop menu bar: the commands of the two soft-key pop-ups, grouped as
// desktop programs group them, with keys of their own.

constexpr std::array kDesktopSwitchToTab{
    Item(kSwitchToTabCommands[0], "Tab1", "Alt+1"), Item(kSwitchToTabCommands[1], "Tab2", "Alt+2"),
    Item(kSwitchToTabCommands[2], "Tab3", "Alt+3"), Item(kSwitchToTabCommands[3], "Tab4", "Alt+4"),
    Item(kSwitchToTabCommands[4], "Tab5", "Alt+5"),
};

// An ampersand marks the letter that chooses the item from the keyboard. Ctrl+Q and Ctrl+, are
// given only as shortcuts here; neither accelerator table below has an entry for them.
constexpr std::array kDesktopServer{
    Item(CommandId::Connect, "&Connect"),
    Item(CommandId::Disconnect, "&Disconnect"),
    Separator(),
    Item(CommandId::Preferences, "&Preferences...", "Ctrl+,"),
    Item(CommandId::TrafficCounter, "&Traffic Counter..."),
    Separator(),
    Item(CommandId::Quit, "&Quit", "Ctrl+Q"),
};

// Copy and Select All are the chat view's own commands, CopyFromView and SelectAllInView, not the
// input line's Copy and SelectAllInput.
constexpr std::array kDesktopView{
    Item(CommandId::ToggleAutoScroll, "Enable &Auto Scroll"),
    Item(CommandId::FindInChat, "&Find in Chat...", "Ctrl+F"),
    Separator(),
    Item(CommandId::CopyFromView, "&Copy", "Ctrl+Shift+C"),
    Item(CommandId::SelectAllInView, "Select &All"),
};

// Ctrl+L and Ctrl+W are given again in kTabPopup for the same two commands, so change a shortcut
// in both places.
constexpr std::array kDesktopTab{
    Item(CommandId::UsersList, "&Users List..."),
    Item(CommandId::SelectMacros, "Select &Macros..."),
    Item(CommandId::AddToMacros, "Add to Macros"),
    Popup("&Text Commands", kTextCommands),
    Popup("&Last Messages", kLastMessages),
    Popup("&Switch to Tab", kDesktopSwitchToTab),
    Separator(),
    Item(CommandId::ClearCurrentTab, "C&lear Current Tab", "Ctrl+L"),
    Item(CommandId::CloseCurrentTab, "&Close Current Tab", "Ctrl+W"),
};

constexpr std::array kDesktopHelp{
    Item(CommandId::QuickHelp, "&Quick Help...", "F1"),
    Item(CommandId::About, "&About..."),
};

// Each outer entry is one menu of the bar, whereas the context menus use the outer level only to
// hold their pop-ups.
constexpr std::array kDesktopMenuBar{
    Popup("&Server", kDesktopServer),
    Popup("&View", kDesktopView),
    Popup("&Tab", kDesktopTab),
    Popup("&Help", kDesktopHelp),
};

// The desktop nick list, on one nick; the operator's items are shown only
// where we are one.

constexpr std::array kNickListPopup{
    Item(CommandId::NickQuery, "&Query"),
    Item(CommandId::NickWhois, "&Whois"),
    Separator(),
    Item(CommandId::NickOp, "&Op"),
    Item(CommandId::NickDeop, "&Deop"),
    Item(CommandId::NickVoice, "&Voice"),
    Item(CommandId::NickDevoice, "Devoice"),
    Item(CommandId::NickKick, "&Kick"),
    Item(CommandId::NickBan, "&Ban"),
};

constexpr std::array kTabPopup{
    Item(CommandId::CloseCurrentTab, "&Close", "Ctrl+W"),
    Item(CommandId::ClearCurrentTab, "C&lear", "Ctrl+L"),
    Item(CommandId::PartTab, "&Part"),
};

// A lookup returns a list of pop-ups, so even a single one needs this outer array and is reached
// as entry 0.
constexpr std::array kTabMenu{
    Popup("Tab", kTabPopup),
};

constexpr std::array kNickListMenu{
    Popup("Nick", kNickListPopup),
};

// The right soft key of the macros dialog on Smartphone.

constexpr std::array kMacrosSoftKeyPopup{
    Item(CommandId::AddMacro, "Add"),      Separator(),
    Item(CommandId::EditMacro, "Edit"),    Item(CommandId::DeleteMacro, "Delete"),
    Item(CommandId::CloseDialog, "Close"),
};

// The Menu button of kMacrosListBar opens entry 0 of this array.
constexpr std::array kMacrosSoftKeyMenu{
    Popup("Menu", kMacrosSoftKeyPopup),
};

// Tap-and-hold on the macros list.

constexpr std::array kMacrosContextPopup{
    Item(CommandId::PasteToInput, "Paste"), Separator(),
    Item(CommandId::AddMacro, "Add"),       Item(CommandId::EditMacro, "Edit"),
    Item(CommandId::DeleteMacro, "Delete"),
};

constexpr std::array kMacrosContextMenu{
    Popup("Popup", kMacrosContextPopup),
};

// The context menus of the chat view and of the input line.

constexpr std::array kChatViewPopup{
    Item(CommandId::OpenLink, "&Open Link"),
    Item(CommandId::PasteViewToInput, "&Paste to command line"),
    Item(CommandId::CopyFromView, "&Copy"),
    Separator(),
    Item(CommandId::SelectAllInView, "Select &All"),
};

// Copy here sends 57634, while the chat view's Copy sends CopyFromView, 40124. The different
// numbers tell a handler which of the two texts is meant.
constexpr std::array kInputLinePopup{
    Item(CommandId::CompleteNick, "Complete &Nick"),
    Separator(),
    Item(CommandId::Undo, "&Undo"),
    Separator(),
    Item(CommandId::Cut, "C&ut"),
    Item(CommandId::Copy, "&Copy"),
    Item(CommandId::Paste, "&Paste"),
    Item(CommandId::DeleteSelection, "&Delete"),
    Separator(),
    Item(CommandId::SelectAllInput, "Select &All"),
};

// The position identifies the pop-up: the chat view's must stay at 0 and the input line's at 1, as
// MenuId::ContextMenus states.
constexpr std::array kContextMenus{
    Popup("pie", kChatViewPopup),
    Popup("Edit", kInputLinePopup),
};

// Ties a menu id to its outer array, so arrays of different lengths can share one table.
struct MenuResource {
    MenuId id;
    std::span<const MenuItem> popups;
};

// Each MenuId has one row. An id added to the enum without a row here still compiles, but its menu
// comes back empty.
constexpr std::array kMenus{
    MenuResource{MenuId::MainWindow, kMainWindowMenu},
    MenuResource{MenuId::MacrosSoftKey, kMacrosSoftKeyMenu},
    MenuResource{MenuId::MacrosContext, kMacrosContextMenu},
    MenuResource{MenuId::ContextMenus, kContextMenus},
    MenuResource{MenuId::DesktopMenuBar, kDesktopMenuBar},
    MenuResource{MenuId::NickListContext, kNickListMenu},
    MenuResource{MenuId::TabContext, kTabMenu},
};

// The main window's accelerators. The platform's Enter key is both Return
// and the keypad's Enter here.
constexpr std::array kMainWindowAccelerators{
    Accelerator{Qt::Key_Up, CommandId::ScrollUp},
    Accelerator{Qt::Key_Down, CommandId::ScrollDown},
    Accelerator{Qt::Key_Left, CommandId::Left},
    Accelerator{Qt::Key_Right, CommandId::Right},
    Accelerator{Qt::Key_Return, CommandId::SubmitInput},
    Accelerator{Qt::Key_Enter, CommandId::SubmitInput},
    Accelerator{Qt::Key_1, kTabKeyCommands[0], Qt::AltModifier},
    Accelerator{Qt::Key_2, kTabKeyCommands[1], Qt::AltModifier},
    Accelerator{Qt::Key_3, kTabKeyCommands[2], Qt::AltModifier},
    Accelerator{Qt::Key_4, kTabKeyCommands[3], Qt::AltModifier},
    Accelerator{Qt::Key_5, kTabKeyCommands[4], Qt::AltModifier},
    Accelerator{Qt::Key_6, kTabKeyCommands[5], Qt::AltModifier},
    Accelerator{Qt::Key_7, kTabKeyCommands[6], Qt::AltModifier},
    Accelerator{Qt::Key_8, kTabKeyCommands[7], Qt::AltModifier},
    Accelerator{Qt::Key_9, kTabKeyCommands[8], Qt::AltModifier},
    Accelerator{Qt::Key_0, kTabKeyCommands[9], Qt::AltModifier},
    Accelerator{Qt::Key_PageDown, CommandId::NextTab, Qt::ControlModifier},
    Accelerator{Qt::Key_PageUp, CommandId::PreviousTab, Qt::ControlModifier},
    Accelerator{Qt::Key_Tab, CommandId::CompleteNick},
};

// Where the desktop's keys differ from the handhelds': the arrows recall
// typed lines there, and the chat scrolls by pages.
constexpr std::array kDesktopAccelerators{
    Accelerator{Qt::Key_Up, CommandId::HistoryOlder},
    Accelerator{Qt::Key_Down, CommandId::HistoryNewer},
    Accelerator{Qt::Key_PageUp, CommandId::ScrollPageUp},
    Accelerator{Qt::Key_PageDown, CommandId::ScrollPageDown},
    Accelerator{Qt::Key_PageUp, CommandId::ScrollToTop, Qt::ShiftModifier},
    Accelerator{Qt::Key_PageDown, CommandId::ScrollToBottom, Qt::ShiftModifier},
};

// Soft-key bars. A pop-up button's own command never reaches a handler;
// the pop-up supplies the commands instead.

constexpr std::array kMainWindowBar{
    SoftKeyButton{CommandId::CommandsSoftKey, TextId::CommandsSoftKey,
                  PopupRef{MenuId::MainWindow, 0}, false},
    SoftKeyButton{CommandId::MenuSoftKey, TextId::MenuSoftKey, PopupRef{MenuId::MainWindow, 1},
                  false},
};

// A button with no pop-up sends its own command when pressed. Buttons are listed from the left key
// to the right one.
constexpr std::array kUsersListBar{
    SoftKeyButton{CommandId::PasteToInput, TextId::PasteSoftKey, std::nullopt, false},
    SoftKeyButton{CommandId::CloseDialog, TextId::CloseSoftKey, std::nullopt, false},
};

// The two keys work differently: Paste sends its command directly, while the right key opens
// pop-up 0 of MacrosSoftKey, whose items supply the commands.
constexpr std::array kMacrosListBar{
    SoftKeyButton{CommandId::PasteToInput, TextId::PasteSoftKey, std::nullopt, false},
    SoftKeyButton{CommandId::MacrosMenuSoftKey, TextId::MacrosMenuSoftKey,
                  PopupRef{MenuId::MacrosSoftKey, 0}, false},
};

// Shared by Preferences and the Traffic Counter on Smartphone, so a change made for one dialog
// reaches the other.
constexpr std::array kOkCancelBar{
    SoftKeyButton{CommandId::DialogOk, TextId::OkSoftKey, std::nullopt, false},
    SoftKeyButton{CommandId::DialogCancel, TextId::CancelSoftKey, std::nullopt, false},
};

// Pocket PC dialogs take their OK from the title bar; the bar only keeps
// the window's bottom edge consistent with Smartphone.
constexpr std::array kPocketPcDialogBar{
    SoftKeyButton{CommandId::None, TextId{}, std::nullopt, true},
};

// The About box's single key.
constexpr std::array kAboutBar{
    SoftKeyButton{CommandId::DialogOk, TextId::AboutOkSoftKey, std::nullopt, false},
};

// The accepting key sends TrustCertificate, 40150, instead of DialogOk, so a handler can tell this
// decision from an ordinary OK. Cancel stays the standard result.
constexpr std::array kTrustCancelBar{
    SoftKeyButton{CommandId::TrustCertificate, TextId::TrustSoftKey, std::nullopt, false},
    SoftKeyButton{CommandId::DialogCancel, TextId::CancelSoftKey, std::nullopt, false},
};

// As with the certificate question, accepting has a command of its own, SendLines, and no key here
// sends DialogOk.
constexpr std::array kSendCancelBar{
    SoftKeyButton{CommandId::SendLines, TextId::SendSoftKey, std::nullopt, false},
    SoftKeyButton{CommandId::DialogCancel, TextId::CancelSoftKey, std::nullopt, false},
};

// The same pairing as MenuResource, for bars of one or two buttons.
struct BarResource {
    SoftKeyBarId id;
    std::span<const SoftKeyButton> buttons;
};

// Each bar named in the dialog table needs a row here, or that dialog's lookup yields no buttons.
constexpr std::array kBars{
    BarResource{SoftKeyBarId::MainWindow, kMainWindowBar},
    BarResource{SoftKeyBarId::UsersList, kUsersListBar},
    BarResource{SoftKeyBarId::MacrosList, kMacrosListBar},
    BarResource{SoftKeyBarId::OkCancel, kOkCancelBar},
    BarResource{SoftKeyBarId::PocketPcDialog, kPocketPcDialogBar},
    BarResource{SoftKeyBarId::About, kAboutBar},
    BarResource{SoftKeyBarId::TrustCancel, kTrustCancelBar},
    BarResource{SoftKeyBarId::SendCancel, kSendCancelBar},
};

} // namespace

// The returned entries are the menu's pop-ups, not its commands; those are one level further down,
// in each pop-up's items. The view stays valid for the life of the program.
std::span<const MenuItem> MenuPopups(MenuId menu) {
    for (const MenuResource& resource : kMenus) {
        if (resource.id == menu)
            return resource.popups;
    }
    // An id without a row gives an empty span, so check the size before picking a pop-up by
    // position.
    return {};
}

// The desktop table holds only the keys that differ, so it cannot replace the main one. Up found
// there first gives HistoryOlder instead of ScrollUp; Left is absent from it and has to be looked
// up in the main window's table.
std::span<const Accelerator> AcceleratorTable(AcceleratorTableId table) {
    if (table == AcceleratorTableId::MainWindow)
        return kMainWindowAccelerators;
    if (table == AcceleratorTableId::DesktopWindow)
        return kDesktopAccelerators;
    return {};
}

// For the Smartphone macros dialog, MacrosList leads to the row with Paste and Menu, and the Menu
// button's reference then leads on to MenuPopups.
std::span<const SoftKeyButton> SoftKeyBarButtons(SoftKeyBarId bar) {
    for (const BarResource& resource : kBars) {
        if (resource.id == bar)
            return resource.buttons;
    }
    // An unlisted bar has no buttons; this differs from PocketPcDialog, which has one button with
    // the command None.
    return {};
}

} // namespace orvex
