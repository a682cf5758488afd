// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Menus.h"

#include <QCoreApplication>

#include <array>

namespace orvex {
namespace {

// Keeps the menus, accelerator keys and soft-key bars as constant tables and hands them out by id.
// Item, Separator and Popup build the entries; pop-ups refer to other arrays through spans, so an
// array has to be defined above the one that uses it. The outermost arrays are registered in
// kMenus and kBars, which MenuPopups and SoftKeyBarButtons search, while AcceleratorTable picks
// its table directly. The spans returned point into these static tables, so they stay valid for
// the whole run and nobody frees them. Captions are stored untranslated and pass through
// MenuCaption when they are wanted in the user's language.
constexpr MenuItem Item(CommandId command, const char* caption, const char* shortcut = nullptr) {
    return {MenuItem::Kind::Command, command, caption, {}, shortcut};
}

// Relies on a default-initialised MenuItem standing for a separator, so a change to the defaults
// of that struct changes every dividing line in these menus.
constexpr MenuItem Separator() {
    return {};
}

// Keeps only a view of the items, not a copy: pass a namespace-scope array, never a temporary. The
// command is None because opening a pop-up sends nothing; the commands come from the items inside
// it.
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
// The commands are taken from a list because the numbers can't be computed from the position:
// LastMessage3 is 40104, but LastMessage4 is 40110 and LastMessage5 is 40105.
constexpr std::array kLastMessages{
    Item(kLast[0], "0"), Item(kLast[1], "1"), Item(kLast[2], "2"), Item(kLast[3], "3"),
    Item(kLast[4], "4"), Item(kLast[5], "5"), Item(kLast[6], "6"), Item(kLast[7], "7"),
    Item(kLast[8], "8"), Item(kLast[9], "9"),
};

// Here too the position does not give the number: SwitchToTab1 is 40011, SwitchToTab2 is 40018 and
// SwitchToTab3 is 40012. The menu stops at five tabs; the Alt keys in kMainWindowAccelerators go
// on to ten commands.
constexpr std::array kSwitchToTab{
    Item(kSwitchToTabCommands[0], "Tab1"), Item(kSwitchToTabCommands[1], "Tab2"),
    Item(kSwitchToTabCommands[2], "Tab3"), Item(kSwitchToTabCommands[3], "Tab4"),
    Item(kSwitchToTabCommands[4], "Tab5"),
};

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for the translation tools under
// the context "Menus". That context has to match the one in MenuCaption, or the translation is not
// found.
constexpr std::array kCommandsPopup{
    Item(CommandId::UsersList, QT_TRANSLATE_NOOP("Menus", "Users List...")),
    Item(CommandId::SelectMacros, QT_TRANSLATE_NOOP("Menus", "Select Macros...")),
    Item(CommandId::AddToMacros, QT_TRANSLATE_NOOP("Menus", "Add to Macros")),
    Popup(QT_TRANSLATE_NOOP("Menus", "Text Commands"), kTextCommands),
    Popup(QT_TRANSLATE_NOOP("Menus", "Last Messages"), kLastMessages),
    Popup(QT_TRANSLATE_NOOP("Menus", "Switch to Tab"), kSwitchToTab),
    Separator(),
    Item(CommandId::CloseCurrentTab, QT_TRANSLATE_NOOP("Menus", "Close Current Tab")),
    Item(CommandId::ClearCurrentTab, QT_TRANSLATE_NOOP("Menus", "Clear Current Tab")),
};

// Used by the handheld pop-up only. The desktop bar has its own kDesktopServer, so a command meant
// for both layouts has to be added to both arrays.
constexpr std::array kServer{
    Item(CommandId::Connect, QT_TRANSLATE_NOOP("Menus", "Connect")),
    Item(CommandId::Disconnect, QT_TRANSLATE_NOOP("Menus", "Disconnect")),
};

constexpr std::array kMenuPopup{
    Item(CommandId::About, QT_TRANSLATE_NOOP("Menus", "About...")),
    Item(CommandId::QuickHelp, QT_TRANSLATE_NOOP("Menus", "Quick Help...")),
    Item(CommandId::TrafficCounter, QT_TRANSLATE_NOOP("Menus", "Traffic Counter...")),
    Item(CommandId::Preferences, QT_TRANSLATE_NOOP("Menus", "Preferences...")),
    Popup(QT_TRANSLATE_NOOP("Menus", "Server"), kServer),
    Item(CommandId::ToggleAutoScroll, QT_TRANSLATE_NOOP("Menus", "Enable Auto Scroll")),
    Separator(),
    Item(CommandId::Quit, QT_TRANSLATE_NOOP("Menus", "Quit")),
};

// The order is part of the contract: kMainWindowBar names these pop-ups by index, 0 for Commands
// and 1 for Menu. Swapping them would make each soft key open the other's menu.
constexpr std::array kMainWindowMenu{
    Popup(QT_TRANSLATE_NOOP("Menus", "Commands"), kCommandsPopup),
    Popup(QT_TRANSLATE_NOOP("Menus", "Menu"), kMenuPopup),
};

// The desktop menu bar: the commands of the two soft-key pop-ups, grouped as
// desktop programs group them, with keys of their own.

constexpr std::array kDesktopSwitchToTab{
    Item(kSwitchToTabCommands[0], "Tab1", "Alt+1"), Item(kSwitchToTabCommands[1], "Tab2", "Alt+2"),
    Item(kSwitchToTabCommands[2], "Tab3", "Alt+3"), Item(kSwitchToTabCommands[3], "Tab4", "Alt+4"),
    Item(kSwitchToTabCommands[4], "Tab5", "Alt+5"),
};

// The & marks the letter that picks the item from the keyboard, and the letters differ within this
// menu: C, D, L, P, T and Q. Ctrl+, and Ctrl+Q are given only here; neither accelerator table has
// an entry for them.
constexpr std::array kDesktopServer{
    Item(CommandId::Connect, QT_TRANSLATE_NOOP("Menus", "&Connect")),
    Item(CommandId::Disconnect, QT_TRANSLATE_NOOP("Menus", "&Disconnect")),
    Separator(),
    Item(CommandId::ChannelList, QT_TRANSLATE_NOOP("Menus", "Channel &List...")),
    Separator(),
    Item(CommandId::Preferences, QT_TRANSLATE_NOOP("Menus", "&Preferences..."), "Ctrl+,"),
    Item(CommandId::TrafficCounter, QT_TRANSLATE_NOOP("Menus", "&Traffic Counter...")),
    Separator(),
    Item(CommandId::Quit, QT_TRANSLATE_NOOP("Menus", "&Quit"), "Ctrl+Q"),
};

// CopyFromView and SelectAllInView are the chat view's own commands, the same ones its context
// menu sends; the input line has Copy and SelectAllInput instead.
constexpr std::array kDesktopView{
    Item(CommandId::ToggleAutoScroll, QT_TRANSLATE_NOOP("Menus", "Enable &Auto Scroll")),
    Item(CommandId::FindInChat, QT_TRANSLATE_NOOP("Menus", "&Find in Chat..."), "Ctrl+F"),
    Separator(),
    Item(CommandId::CopyFromView, QT_TRANSLATE_NOOP("Menus", "&Copy"), "Ctrl+Shift+C"),
    Item(CommandId::SelectAllInView, QT_TRANSLATE_NOOP("Menus", "Select &All")),
};

// The text commands and last messages are the same arrays as in the handheld pop-up, so an edit
// there shows in both layouts. Only the tab switcher is a separate array, since its items carry
// shortcuts. Ctrl+L and Ctrl+W are repeated in kTabPopup and have to be changed in both places.
constexpr std::array kDesktopTab{
    Item(CommandId::UsersList, QT_TRANSLATE_NOOP("Menus", "&Users List...")),
    Item(CommandId::SelectMacros, QT_TRANSLATE_NOOP("Menus", "Select &Macros...")),
    Item(CommandId::AddToMacros, QT_TRANSLATE_NOOP("Menus", "Add to Macros")),
    Popup(QT_TRANSLATE_NOOP("Menus", "&Text Commands"), kTextCommands),
    Popup(QT_TRANSLATE_NOOP("Menus", "&Last Messages"), kLastMessages),
    Popup(QT_TRANSLATE_NOOP("Menus", "&Switch to Tab"), kDesktopSwitchToTab),
    Separator(),
    Item(CommandId::ClearCurrentTab, QT_TRANSLATE_NOOP("Menus", "C&lear Current Tab"), "Ctrl+L"),
    Item(CommandId::CloseCurrentTab, QT_TRANSLATE_NOOP("Menus", "&Close Current Tab"), "Ctrl+W"),
};

constexpr std::array kDesktopHelp{
    Item(CommandId::QuickHelp, QT_TRANSLATE_NOOP("Menus", "&Quick Help..."), "F1"),
    Item(CommandId::About, QT_TRANSLATE_NOOP("Menus", "&About...")),
};

// Each top-level menu of the bar is one pop-up here, so a new menu needs its own array above and
// an entry in this one.
constexpr std::array kDesktopMenuBar{
    Popup(QT_TRANSLATE_NOOP("Menus", "&Server"), kDesktopServer),
    Popup(QT_TRANSLATE_NOOP("Menus", "&View"), kDesktopView),
    Popup(QT_TRANSLATE_NOOP("Menus", "&Tab"), kDesktopTab),
    Popup(QT_TRANSLATE_NOOP("Menus", "&Help"), kDesktopHelp),
};

// The desktop nick list, on one nick; the operator's items are shown only
// where we are one.

constexpr std::array kNickListPopup{
    Item(CommandId::NickQuery, QT_TRANSLATE_NOOP("Menus", "&Query")),
    Item(CommandId::NickWhois, QT_TRANSLATE_NOOP("Menus", "&Whois")),
    Separator(),
    Item(CommandId::NickOp, QT_TRANSLATE_NOOP("Menus", "&Op")),
    Item(CommandId::NickDeop, QT_TRANSLATE_NOOP("Menus", "&Deop")),
    Item(CommandId::NickVoice, QT_TRANSLATE_NOOP("Menus", "&Voice")),
    Item(CommandId::NickDevoice, QT_TRANSLATE_NOOP("Menus", "Devoice")),
    Item(CommandId::NickKick, QT_TRANSLATE_NOOP("Menus", "&Kick")),
    Item(CommandId::NickBan, QT_TRANSLATE_NOOP("Menus", "&Ban")),
};

// The first two send the same commands as the desktop's Tab menu, under shorter captions. An item
// holds a command but no tab, so nothing in this table says which tab is meant.
constexpr std::array kTabPopup{
    Item(CommandId::CloseCurrentTab, QT_TRANSLATE_NOOP("Menus", "&Close"), "Ctrl+W"),
    Item(CommandId::ClearCurrentTab, QT_TRANSLATE_NOOP("Menus", "C&lear"), "Ctrl+L"),
    Item(CommandId::PartTab, QT_TRANSLATE_NOOP("Menus", "&Part")),
};

// A menu resource is a list of pop-ups, not of items, so a context menu is wrapped in an array of
// one. Its entries are the items of pop-up 0.
constexpr std::array kTabMenu{
    Popup(QT_TRANSLATE_NOOP("Menus", "Tab"), kTabPopup),
};

// Wrapped like kTabMenu: the caption "Nick" belongs to the pop-up and is not one of its entries.
constexpr std::array kNickListMenu{
    Popup(QT_TRANSLATE_NOOP("Menus", "Nick"), kNickListPopup),
};

// The right soft key of the macros dialog on Smartphone.

constexpr std::array kMacrosSoftKeyPopup{
    Item(CommandId::AddMacro, QT_TRANSLATE_NOOP("Menus", "Add")),
    Separator(),
    Item(CommandId::EditMacro, QT_TRANSLATE_NOOP("Menus", "Edit")),
    Item(CommandId::DeleteMacro, QT_TRANSLATE_NOOP("Menus", "Delete")),
    Item(CommandId::CloseDialog, QT_TRANSLATE_NOOP("Menus", "Close")),
};

// kMacrosListBar refers to this pop-up as index 0, so it has to stay first if others are added.
constexpr std::array kMacrosSoftKeyMenu{
    Popup(QT_TRANSLATE_NOOP("Menus", "Menu"), kMacrosSoftKeyPopup),
};

// Tap-and-hold on the macros list.

constexpr std::array kMacrosContextPopup{
    Item(CommandId::PasteToInput, QT_TRANSLATE_NOOP("Menus", "Paste")),
    Separator(),
    Item(CommandId::AddMacro, QT_TRANSLATE_NOOP("Menus", "Add")),
    Item(CommandId::EditMacro, QT_TRANSLATE_NOOP("Menus", "Edit")),
    Item(CommandId::DeleteMacro, QT_TRANSLATE_NOOP("Menus", "Delete")),
};

// Add, Edit and Delete send the same commands as the soft-key pop-up above; this one offers Paste
// where that one offers Close.
constexpr std::array kMacrosContextMenu{
    Popup(QT_TRANSLATE_NOOP("Menus", "Popup"), kMacrosContextPopup),
};

// The context menus of the chat view and of the input line.

constexpr std::array kChatViewPopup{
    Item(CommandId::OpenLink, QT_TRANSLATE_NOOP("Menus", "&Open Link")),
    Item(CommandId::PasteViewToInput, QT_TRANSLATE_NOOP("Menus", "&Paste to command line")),
    Item(CommandId::CopyFromView, QT_TRANSLATE_NOOP("Menus", "&Copy")),
    Separator(),
    Item(CommandId::SelectAllInView, QT_TRANSLATE_NOOP("Menus", "Select &All")),
};

// The editing commands differ from the chat view's, as in Copy against CopyFromView and
// SelectAllInput against SelectAllInView, so the number alone tells which of the two texts is
// meant.
constexpr std::array kInputLinePopup{
    Item(CommandId::CompleteNick, QT_TRANSLATE_NOOP("Menus", "Complete &Nick")),
    Separator(),
    Item(CommandId::Undo, QT_TRANSLATE_NOOP("Menus", "&Undo")),
    Separator(),
    Item(CommandId::Cut, QT_TRANSLATE_NOOP("Menus", "C&ut")),
    Item(CommandId::Copy, QT_TRANSLATE_NOOP("Menus", "&Copy")),
    Item(CommandId::Paste, QT_TRANSLATE_NOOP("Menus", "&Paste")),
    Item(CommandId::DeleteSelection, QT_TRANSLATE_NOOP("Menus", "&Delete")),
    Separator(),
    Item(CommandId::SelectAllInput, QT_TRANSLATE_NOOP("Menus", "Select &All")),
};

// The two are told apart by position alone, so the chat view's has to stay at 0 and the input
// line's at 1.
constexpr std::array kContextMenus{
    Popup("pie", kChatViewPopup),
    Popup(QT_TRANSLATE_NOOP("Menus", "Edit"), kInputLinePopup),
};

// One row of kMenus, tying an id to its pop-ups without owning them.
struct MenuResource {
    MenuId id;
    // The index in a PopupRef counts in this span, from 0.
    std::span<const MenuItem> popups;
};

// Each MenuId has one row, and the order of the rows does not matter. A new id without a row still
// compiles, but MenuPopups then returns nothing for it.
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

// With nullopt a button has no pop-up, so its own command is what it sends. The first button is
// the left soft key, the second the right one.
constexpr std::array kUsersListBar{
    SoftKeyButton{CommandId::PasteToInput, TextId::PasteSoftKey, std::nullopt, false},
    SoftKeyButton{CommandId::CloseDialog, TextId::CloseSoftKey, std::nullopt, false},
};

// The right key opens a pop-up: {MacrosSoftKey, 0} leads through kMenus to kMacrosSoftKeyMenu and
// its first entry, the list from Add to Close.
constexpr std::array kMacrosListBar{
    SoftKeyButton{CommandId::PasteToInput, TextId::PasteSoftKey, std::nullopt, false},
    SoftKeyButton{CommandId::MacrosMenuSoftKey, TextId::MacrosMenuSoftKey,
                  PopupRef{MenuId::MacrosSoftKey, 0}, false},
};

// These send the standard dialog results, 1 for OK and 2 for Cancel, unlike the bars whose buttons
// have commands of their own.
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

// Accepting has its own command, 40150, instead of DialogOk, so the number itself tells trusting a
// certificate from a plain OK. Refusing is the ordinary Cancel.
constexpr std::array kTrustCancelBar{
    SoftKeyButton{CommandId::TrustCertificate, TextId::TrustSoftKey, std::nullopt, false},
    SoftKeyButton{CommandId::DialogCancel, TextId::CancelSoftKey, std::nullopt, false},
};

// As with trust, agreeing is a command of its own, SendLines, and not the general OK.
constexpr std::array kSendCancelBar{
    SoftKeyButton{CommandId::SendLines, TextId::SendSoftKey, std::nullopt, false},
    SoftKeyButton{CommandId::DialogCancel, TextId::CancelSoftKey, std::nullopt, false},
};

// One row of kBars; like MenuResource it only views its buttons.
struct BarResource {
    SoftKeyBarId id;
    std::span<const SoftKeyButton> buttons;
};

// A bar defined above can't be reached until it has a row here, and an id without a row gets no
// buttons.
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

// Looks the caption up at each call, so a text fetched before a change of language keeps the old
// wording until it is asked for again. Without a translation the caption comes back unchanged, and
// any & stays in the result.
QString MenuCaption(const char* caption) {
    return QCoreApplication::translate("Menus", caption);
}

std::span<const MenuItem> MenuPopups(MenuId menu) {
    for (const MenuResource& resource : kMenus) {
        if (resource.id == menu)
            return resource.popups;
    }
    // No row has this id. Check the size before taking a pop-up by index, since indexing an empty
    // span is undefined.
    return {};
}

// The tables are not merged: the desktop one holds only the differences, so a caller tries it
// first and then the main window's. Up is found there as HistoryOlder and never gets to ScrollUp,
// while Alt+1 is missing there and comes from the main table.
std::span<const Accelerator> AcceleratorTable(AcceleratorTableId table) {
    if (table == AcceleratorTableId::MainWindow)
        return kMainWindowAccelerators;
    if (table == AcceleratorTableId::DesktopWindow)
        return kDesktopAccelerators;
    // Reached only by a value that is neither of the two enumerators, such as a number cast to the
    // type.
    return {};
}

// Gives the buttons from left to right. A button's PopupRef is then resolved through MenuPopups:
// the second button of the MainWindow bar holds {MainWindow, 1}, which is kMenuPopup.
std::span<const SoftKeyButton> SoftKeyBarButtons(SoftKeyBarId bar) {
    for (const BarResource& resource : kBars) {
        if (resource.id == bar)
            return resource.buttons;
    }
    // An unknown bar is not an error, just a bar without buttons.
    return {};
}

} // namespace orvex
