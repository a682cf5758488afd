// SPDX-License-Identifier: GPL-3.0-or-later
// The chat view's context menu and the rule applied when a soft-key menu opens.
#include "shell/ClientWindow.h"

#include "conversation/views/ChatView.h"
#include "conversation/Links.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/shell/SoftKeyBar.h"
#include "settings/ClientSettings.h"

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
    HtmlView* view = tabs.CurrentTabView();
    const bool nothingSelected = !HasSelection(view);
    const QUrl link = view ? view->LinkAt(globalPos) : QUrl();
    GrayCommand(*menu, CommandId::OpenLink, link.isEmpty());
    GrayCommand(*menu, CommandId::PasteViewToInput, nothingSelected);
    GrayCommand(*menu, CommandId::CopyFromView, nothingSelected);
    const CommandId chosen = CommandOf(menu->exec(globalPos));
    if (chosen == CommandId::OpenLink)
        OpenChatLink(link);
    else if (chosen != CommandId::None)
        RunCommand(chosen);
}

void ClientWindow::OpenChatLink(const QUrl& url) {
    if (destroyed_ || !IsOpenableLink(url))
        return;
    const QString channel = ChannelOnServer(url, Settings().CurrentConnectionParameters().server,
                                            session.Facts().server.channelTypes);
    if (!channel.isEmpty() && session.IsConnected())
        JoinChannels({channel});
    else
        openLink_(url);
}

} // namespace orvex
