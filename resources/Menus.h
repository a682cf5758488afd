// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/CommandId.h"
#include "resources/MenuId.h"
#include "resources/SoftKeyBarId.h"
#include "resources/TextId.h"

#include <QString>
#include <QtCore/qnamespace.h>

#include <array>
#include <optional>
#include <span>

namespace orvex {

// One entry of a menu resource. Captions are UTF-8 and keep their "&"
// mnemonic markers; the menu code turns them into text.
struct MenuItem {
    enum class Kind { Command, Separator, Popup };

    Kind kind = Kind::Separator;
    CommandId command = CommandId::None; // Command items only
    const char* caption = "";            // Command and Popup items
    std::span<const MenuItem> items;     // Popup items only: the nested entries
    // Command items of the desktop menu bar: the key that sends the command
    // too, in the portable text of a key sequence ("Ctrl+W"); null for none.
    const char* shortcut = nullptr;
};

// A caption of the menu resources in the user's language, its "&" kept.
QString MenuCaption(const char* caption);

// The top-level pop-ups of menu `menu`; empty when there is no such menu.
std::span<const MenuItem> MenuPopups(MenuId menu);

// Items of the main window's menu whose place carries meaning. "Last
// Messages", top to bottom: item k stands for history entry 9 - k, so the
// newest line is on top.
inline constexpr std::array kLastMessagesCommands{
    CommandId::LastMessage0, CommandId::LastMessage1, CommandId::LastMessage2,
    CommandId::LastMessage3, CommandId::LastMessage4, CommandId::LastMessage5,
    CommandId::LastMessage6, CommandId::LastMessage7, CommandId::LastMessage8,
    CommandId::LastMessage9,
};
// "Switch to Tab": item i shows tab i.
inline constexpr std::array kSwitchToTabCommands{
    CommandId::SwitchToTab1, CommandId::SwitchToTab2, CommandId::SwitchToTab3,
    CommandId::SwitchToTab4, CommandId::SwitchToTab5,
};

// Alt+1 .. Alt+9 and Alt+0: key i shows tab i.
inline constexpr std::array kTabKeyCommands{
    CommandId::SwitchToTab1,  CommandId::SwitchToTab2, CommandId::SwitchToTab3,
    CommandId::SwitchToTab4,  CommandId::SwitchToTab5, CommandId::SwitchToTab6,
    CommandId::SwitchToTab7,  CommandId::SwitchToTab8, CommandId::SwitchToTab9,
    CommandId::SwitchToTab10,
};

struct Accelerator {
    Qt::Key key;
    CommandId command;
    // Exactly these, the keypad flag aside.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The keys of accelerator table `table`; empty when there is none.
std::span<const Accelerator> AcceleratorTable(AcceleratorTableId table);

// A pop-up of a menu resource, by its place among the menu's pop-ups.
struct PopupRef {
    MenuId menu;
    int index;

    friend bool operator==(const PopupRef&, const PopupRef&) = default;
};

struct SoftKeyButton {
    CommandId command;
    TextId caption;
    // The pop-up the button opens; without one, pressing it sends `command`.
    std::optional<PopupRef> popup;
    bool hidden;
};

// The buttons of soft-key bar `bar`, left one first; empty when there is
// no such bar.
std::span<const SoftKeyButton> SoftKeyBarButtons(SoftKeyBarId bar);

} // namespace orvex
