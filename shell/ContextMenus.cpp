// SPDX-License-Identifier: GPL-3.0-or-later
// The chat view's context menu and the rule applied when a soft-key menu opens.
#include "shell/ClientWindow.h"

#include "conversation/ChatView.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/shell/SoftKeyBar.h"

#include <QAction>
#include <QLineEdit>

namespace orvex {
namespace {

constexpr PopupRef kChatViewPopup{MenuId::ContextMenus, 0};

} // namespace

void ClientWindow::GrayAddToMacros() {
    if (QAction* item = tabHost.FindMenuItem(CommandId::AddToMacros))
        item->setEnabled(!inputLine->text().isEmpty());
}

void ClientWindow::OpenChatViewMenu(QPoint globalPos) {
    std::unique_ptr<QMenu> menu = BuildPopupMenu(kChatViewPopup, this);
    if (menu == nullptr)
        return;
    const bool nothingSelected = !HasSelection(tabs.CurrentTabView());
    GrayCommand(*menu, CommandId::PasteViewToInput, nothingSelected);
    GrayCommand(*menu, CommandId::CopyFromView, nothingSelected);
    if (const CommandId chosen = CommandOf(menu->exec(globalPos)); chosen != CommandId::None)
        RunCommand(chosen);
}

} // namespace orvex
