// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QLineEdit;
class QMenu;
class QWidget;

namespace orvex {

// Pop-up 1 of menu 134 with its items grayed for the input line as it is now:
// Undo without anything to undo, Select All when all is selected, Delete, Cut
// and Copy without a selection. Paste always stays enabled.
std::unique_ptr<QMenu> BuildInputLineMenu(const QLineEdit& inputLine, QWidget* owner);

} // namespace orvex
