// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

// The menu resources.
enum class MenuId : int {
    // The two soft-key pop-ups of the main window: "Commands" and "Menu".
    MainWindow = 101,
    // The right soft key of the macros dialog on Smartphone.
    MacrosSoftKey = 115,
    // Tap-and-hold on the macros list.
    MacrosContext = 133,
    // Pop-up 0 the chat view's, pop-up 1 the input line's context menu.
    ContextMenus = 134,
    // The desktop layout's menu bar: Server, View, Tab and Help.
    DesktopMenuBar = 140,
    // The desktop nick list's context menu.
    NickListContext = 141,
    // The desktop tab strip's context menu.
    TabContext = 142,
};

// The accelerator tables: plain keys that send commands.
enum class AcceleratorTableId : int {
    MainWindow = 102,
    // The desktop's own keys, looked up before the main window's.
    DesktopWindow = 103,
};

} // namespace orvex
