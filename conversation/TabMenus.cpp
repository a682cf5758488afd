// The soft-key menu items that follow the tabs, the connection and the
// last-messages history.
#include "conversation/TabSet.h"

#include "conversation/TabSetOwner.h"

#include <QAction>

#include <array>

namespace orvex {
namespace {

constexpr int kUsersList = 40031;
constexpr int kCloseCurrentTab = 40025;
constexpr int kConnect = 40020;
constexpr int kDisconnect = 40021;
constexpr int kAutoScroll = 40064;
// "Switch to Tab" items for tabs 0 to 4.
constexpr std::array kSwitchToTab{40011, 40018, 40012, 40013, 40014};
// "Last Messages" items top to bottom; item k shows history entry 9 - k.
constexpr std::array kLastMessages{40101, 40102, 40103, 40104, 40110,
                                   40105, 40111, 40106, 40112, 40107};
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
    item->setText(text.isEmpty() ? QStringLiteral("<empty>")
                                 : text.left(kMenuTextLength).replace(u'&', QStringLiteral("&&")));
}

} // namespace

void TabSet::RefreshMenuState() {
    const bool onStatusTab = CurrentTabName() == StatusTabName;
    SetEnabled(owner_.FindMenuItem(kUsersList), owner_.IsConnected() && !onStatusTab);
    SetEnabled(owner_.FindMenuItem(kCloseCurrentTab), !onStatusTab);
    for (std::uint32_t i = 0; i < kSwitchToTab.size(); ++i)
        ShowTextOrEmpty(owner_.FindMenuItem(kSwitchToTab[i]), TabNameAt(i));

    const bool linked = owner_.IsConnecting() || owner_.IsConnected();
    SetEnabled(owner_.FindMenuItem(kConnect), !linked);
    SetEnabled(owner_.FindMenuItem(kDisconnect), linked);
    if (QAction* autoScroll = owner_.FindMenuItem(kAutoScroll)) {
        autoScroll->setCheckable(true);
        autoScroll->setChecked(owner_.AutoScroll());
    }
}

void TabSet::RefreshLastMessagesMenu() {
    const QStringList history = owner_.History();
    const qsizetype newest = static_cast<qsizetype>(kLastMessages.size()) - 1;
    for (qsizetype k = 0; k <= newest; ++k) {
        const qsizetype entry = newest - k;
        ShowTextOrEmpty(owner_.FindMenuItem(kLastMessages[static_cast<std::size_t>(k)]),
                        entry < history.size() ? history[entry] : QString());
    }
}

} // namespace orvex
