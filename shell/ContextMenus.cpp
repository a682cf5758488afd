// SPDX-License-Identifier: GPL-3.0-or-later
// The chat view's context menu and the enabled state of every command.
#include "shell/ClientWindow.h"

#include "conversation/views/ChatView.h"
#include "conversation/Links.h"
#include "platform/shell/CommandActions.h"
#include "platform/shell/MenuBuilder.h"
#include "shell/DesktopFrame.h"
#include "shell/MobileFrame.h"
#include "shell/TouchSizes.h"
#include "shell/input/InputLineMenu.h"

#include <QAction>
#include <QLineEdit>

namespace orvex {
namespace {

constexpr PopupRef kChatViewPopup{MenuId::ContextMenus, 0};

} // namespace

void ClientWindow::GrayCommand(CommandId command, bool grayed) {
    if (QAction* action = actions_->Find(command))
        action->setEnabled(!grayed);
}

// The rules that depend on the tabs and the link are the tabs' own menu
// state; the rest follows the input line, the shown view and the keys.
void ClientWindow::RefreshCommandStates() {
    if (destroyed_ || inputLine_ == nullptr)
        return;
    tabs_.RefreshMenuState();
    tabs_.RefreshLastMessagesMenu();
    GrayCommand(CommandId::AddToMacros, inputLine_->text().isEmpty());
    GrayInputLineCommands(*inputLine_,
                          [this](CommandId command, bool grayed) { GrayCommand(command, grayed); });
    const bool nothingSelected = !HasSelection(tabs_.CurrentTabView());
    GrayCommand(CommandId::CopyFromView, nothingSelected);
    GrayCommand(CommandId::PasteViewToInput, nothingSelected);
    GrayCommand(CommandId::OpenLink, menuLink_.isEmpty());
    const TabList& list = Session().Tabs();
    // The first five are items of "Switch to Tab" too, grayed with it.
    for (std::uint32_t i = kSwitchToTabCommands.size(); i < kTabKeyCommands.size(); ++i)
        GrayCommand(kTabKeyCommands[i], i >= list.Count());
    GrayCommand(CommandId::NextTab, !list.NextIndex());
    GrayCommand(CommandId::PreviousTab, !list.PreviousIndex());
    if (desktop_)
        desktop_->RefreshCommandStates();
}

// Open Link acts on the link under the point the menu opened at; after the
// menu it stands for no link again.
void ClientWindow::OpenChatViewMenu(QPoint globalPos) {
    std::unique_ptr<QMenu> menu = BuildPopupMenu(kChatViewPopup, this);
    if (menu == nullptr)
        return;
    HtmlView* view = tabs_.CurrentTabView();
    // A finger cannot drag a selection as a mouse does: the press chooses.
    const bool selected = MobileShown() && view != nullptr && !view->textCursor().hasSelection() &&
                          MobileFrame::SelectUnderPress(*view, globalPos);
    if (MobileShown())
        MakeTouchMenu(*menu);
    menuLink_ = view ? view->LinkAt(globalPos) : QUrl();
    RefreshCommandStates();
    menu->exec(globalPos);
    menuLink_ = QUrl();
    if (selected && view != nullptr) {
        QTextCursor cursor = view->textCursor();
        cursor.clearSelection();
        view->setTextCursor(cursor);
    }
    RefreshCommandStates();
}

void ClientWindow::OpenChatLink(const QUrl& url) {
    if (destroyed_ || !IsOpenableLink(url))
        return;
    if (!controller_->JoinLinkedChannel(url))
        openLink_(url);
}

} // namespace orvex
