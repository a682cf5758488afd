// The chat view's context menu and the rule applied when a soft-key menu opens.
#include "shell/ClientWindow.h"

#include "conversation/ChatView.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/shell/SoftKeyBar.h"

#include <QAction>
#include <QLineEdit>

namespace orvex {
namespace {

constexpr int kContextMenus = 134;
constexpr int kChatViewPopup = 0;
constexpr int kAddToMacros = 40093;
constexpr int kPasteToInput = 40125;
constexpr int kCopy = 40124;

} // namespace

void ClientWindow::GrayAddToMacros() {
    if (const SoftKeyBar* bar = SoftKeyBar::Of(this)) {
        if (QAction* item = bar->FindAction(kAddToMacros))
            item->setEnabled(!inputLine->text().isEmpty());
    }
}

void ClientWindow::OpenChatViewMenu(QPoint globalPos) {
    std::unique_ptr<QMenu> menu = BuildPopupMenu(kContextMenus, kChatViewPopup, this);
    if (menu == nullptr)
        return;
    const bool nothingSelected = !HasSelection(tabs.CurrentTabView());
    GrayCommand(*menu, kPasteToInput, nothingSelected);
    GrayCommand(*menu, kCopy, nothingSelected);
    if (const int command = CommandOf(menu->exec(globalPos)))
        RunCommand(command);
}

} // namespace orvex
