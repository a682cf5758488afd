// SPDX-License-Identifier: GPL-3.0-or-later
// The soft-key menu items that follow the tabs, the connection and the
// last-messages history.
#include "conversation/views/TabSet.h"

#include "conversation/views/TabSetOwner.h"
#include "resources/Menus.h"

#include <QAction>
#include <QCoreApplication>

#include <array>

namespace orvex {
namespace {

constexpr qsizetype kMenuTextLength = 20;

void SetEnabled(QAction* item, bool enabled) {
    if (item)
        item->setEnabled(enabled);
}

// Names and typed lines are shown as they are: an "&" in them is no
// mnemonic marker. Like the menus always did, only the first 20 characters.
void ShowTextOrEmpty(QAction* item, const QString& text) {
    if (!item)
        return;
    item->setEnabled(!text.isEmpty());
    item->setText(text.isEmpty() ? QCoreApplication::translate("Menus", "<empty>")
                                 : text.left(kMenuTextLength).replace(u'&', QStringLiteral("&&")));
}

} // namespace

void TabSet::RefreshMenuState() {
    const bool onStatusTab = list_.CurrentName() == StatusTabName;
    SetEnabled(owner_.FindMenuItem(CommandId::UsersList), owner_.IsConnected() && !onStatusTab);
    SetEnabled(owner_.FindMenuItem(CommandId::CloseCurrentTab), !onStatusTab);
    for (std::uint32_t i = 0; i < kSwitchToTabCommands.size(); ++i)
        ShowTextOrEmpty(owner_.FindMenuItem(kSwitchToTabCommands[i]), list_.NameAt(i));

    const bool linked = owner_.IsConnecting() || owner_.IsConnected();
    SetEnabled(owner_.FindMenuItem(CommandId::Connect), !linked);
    SetEnabled(owner_.FindMenuItem(CommandId::Disconnect), linked);
    if (QAction* autoScroll = owner_.FindMenuItem(CommandId::ToggleAutoScroll)) {
        autoScroll->setCheckable(true);
        autoScroll->setChecked(owner_.AutoScroll());
    }
}

void TabSet::RefreshLastMessagesMenu() {
    const QStringList history = owner_.History();
    const qsizetype newest = static_cast<qsizetype>(kLastMessagesCommands.size()) - 1;
    for (qsizetype k = 0; k <= newest; ++k) {
        const qsizetype entry = newest - k;
        ShowTextOrEmpty(owner_.FindMenuItem(kLastMessagesCommands[static_cast<std::size_t>(k)]),
                        entry < history.size() ? history[entry] : QString());
    }
}

} // namespace orvex
