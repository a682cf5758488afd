#pragma once

#include "conversation/ChatView.h"

#include <QByteArray>
#include <QFont>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace orvex {

class TabBar;
class TabSetOwner;

inline constexpr std::uint32_t MaxTabs = 10;
inline constexpr int StripHeight = 19;
inline constexpr int DeferredScrollPeriodMs = 1000;
inline constexpr QStringView StatusTabName = u"System";

struct ConversationTab {
    // "System", a channel (it begins with "#") or the nick of a private talk.
    QString name;
    bool isCurrent = false;
    bool hasUnread = false;
    bool wasKicked = false;
    int captionWidth = 0;
    ChatView view;
};

// Sends JOIN for one channel name, already converted to wire bytes.
using JoinSender = std::function<void(const QByteArray& channel)>;

// The up to ten conversation tabs. Every line of text reaches the screen
// through AppendToTab. Names are unique without regard to letter case.
class TabSet {
public:
    explicit TabSet(TabSetOwner& owner);
    ~TabSet();
    TabSet(const TabSet&) = delete;
    TabSet& operator=(const TabSet&) = delete;

    // The new tab is marked current but stays hidden until the caller
    // activates or switches to it.
    bool CreateTab(const QString& name);
    bool ActivateTab(const QString& name);
    bool SwitchToTab(std::uint32_t index);
    void NextTab();
    void PreviousTab();
    // Neither repaints nor picks a new current tab; callers switch after it.
    bool CloseTab(const QString& name);
    void DestroyAllTabs();

    int FindTab(const QString& name) const;
    QString CurrentTabName() const;
    QString TabNameAt(std::uint32_t index) const;
    HtmlView* TabViewAt(std::uint32_t index) const;
    HtmlView* CurrentTabView() const;

    bool AppendToTab(const QString& name, const QString& fragment);
    bool AppendToTab(const char16_t* name, const QString& fragment);
    void DeferredScroll();
    void ClearCurrentTab();

    bool IsTabKicked(const QString& name) const;
    void MarkTabKicked(const QString& name, bool kicked);
    // JOIN for every tab but the status tab, private talks included.
    void RejoinChannels(const JoinSender& sendJoin, std::uint32_t codePage) const;

    void RefreshMenuState();
    void RefreshLastMessagesMenu();

    // Read by the tab strip and the main window's layout.
    QPointer<TabBar> strip;
    std::optional<QFont> stripFont;
    std::uint32_t currentIndex = 0;
    std::array<ConversationTab, MaxTabs> tabs;
    std::uint32_t tabCount = 0;

    // Where every chat view goes: below the strip, above the input line.
    QRect ViewGeometry() const;

private:
    void InvalidateStrip();
    void ScrollToEnd(const ConversationTab& tab);
    int CaptionWidthOf(const QString& name) const;
    ConversationTab* FirstCurrentTab();

    TabSetOwner& owner_;
};

} // namespace orvex
