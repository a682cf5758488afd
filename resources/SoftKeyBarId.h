// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

// The soft-key bars. A bar that opens pop-ups takes them from the menu of
// the same number.
enum class SoftKeyBarId : int {
    MainWindow = 101,
    UsersList = 107,
    MacrosList = 115,
    OkCancel = 118,
    // Pocket PC dialogs take their OK from the title bar; the bar only
    // keeps the window's bottom edge consistent with Smartphone.
    PocketPcDialog = 129,
    About = 132,
    // The question whether to trust a server's certificate, on both
    // layouts: the answer is a choice, not a form to confirm.
    TrustCancel = 136,
    // The question whether to send a pasted text of several lines.
    SendCancel = 137,
};

} // namespace orvex
