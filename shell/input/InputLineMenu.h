// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/CommandId.h"

#include <functional>
#include <memory>

class QLineEdit;
class QMenu;
class QWidget;

namespace orvex {

// Grays (true) or enables each edit command of the input line for the line
// as it is now: Undo without anything to undo, Select All when all is
// selected, Delete, Cut and Copy without a selection. Paste is never grayed.
using CommandGraying = std::function<void(CommandId command, bool grayed)>;
void GrayInputLineCommands(const QLineEdit& inputLine, const CommandGraying& gray);

// Pop-up 1 of menu 134 of the owner's window actions, grayed as above.
std::unique_ptr<QMenu> BuildInputLineMenu(const QLineEdit& inputLine, QWidget* owner);

} // namespace orvex
