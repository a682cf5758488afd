// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/ChatView.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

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
    // A line named the user while the tab was hidden; cleared when shown.
    bool hasHighlight = false;
    // Who spoke here lately, the last one first.
    QStringList speakers;
    bool wasKicked = false;
    bool linesWaiting = false;
    int captionWidth = 0;
    QString topic; // a channel's, as the server last said it
    ChatView view;
};

// Sends JOIN for one channel name, already converted to wire bytes.
using JoinSender = std::function<void(const QByteArray& channel)>;

// Whether two tab names are one name, as the server compares them.
using SameNameRule = std::function<bool(const QString& a, const QString& b)>;

// The up to ten conversation tabs. Every line of text reaches the screen
// through AppendToTab. Names are unique without regard to letter case (as
// the server counts case once it has said how).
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
    // Empty: letters compare without regard to case, the rule until a server
    // says its own.
    void SetSameNameRule(SameNameRule rule) { sameName_ = std::move(rule); }
    QString CurrentTabName() const;
    QString TabNameAt(std::uint32_t index) const;
    HtmlView* TabViewAt(std::uint32_t index) const;
    HtmlView* CurrentTabView() const;

    bool AppendToTab(const QString& name, const QString& fragment);
    bool AppendToTab(const char16_t* name, const QString& fragment);

    // A batch of incoming messages is shown between BeginBatch and EndBatch.
    // Meanwhile every line is counted and kept as AppendToTab says, but the
    // views are written later, with just the lines that survive their
    // cycle of kept lines, so a batch costs what the views keep, not what arrived.
    // EndBatch writes them at once when the views were last written more
    // than a frame ago, else at the next frame: under a flood the views are
    // written and repainted at most once a frame (less often while writing
    // takes a large share of it). A write scrolls the shown tab and starts
    // the deferred scroll once, and marks each hidden tab that got lines
    // unread once. Pairs may nest; only the outermost one counts.
    void BeginBatch();
    void EndBatch();
    // Writes what waits now. Call it before anything that must follow the
    // lines shown so far, such as the answer to a PING; an append outside a
    // batch does it by itself, so lines never change their order.
    void ShowWaitingLines();
    // Outside a batch 0; otherwise a number that differs for each batch, so
    // that what should happen once a batch (a sound) can tell.
    std::uint64_t BatchNumber() const { return batchDepth_ > 0 ? batchNumber_ : 0; }
    void DeferredScroll();
    void ClearCurrentTab();
    // Every chat view takes the colours of the palette as it is now.
    void RestyleViews();

    // `nick` spoke in the tab; the last few speakers are kept, last first.
    void NoteSpeaker(const QString& name, const QString& nick);
    QStringList RecentSpeakers(const QString& name) const;

    // The lines each view keeps before it starts over with its last ten.
    void SetLinesKept(std::uint32_t lines);
    // Nothing for a name without a tab.
    void SetTopic(const QString& name, const QString& topic);
    QString TopicOf(const QString& name) const;

    // A line that named the user went to the tab: a hidden tab's caption
    // shows it until the tab is shown.
    void MarkHighlighted(const QString& name);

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
    bool SameName(const QString& a, const QString& b) const;

    void HoldViews();
    std::chrono::milliseconds UntilNextWrite() const;

    TabSetOwner& owner_;
    std::uint32_t linesKept_ = AutoClearLines;
    SameNameRule sameName_;
    int batchDepth_ = 0;
    std::uint64_t batchNumber_ = 0;
    bool viewsHeld_ = false;
    QTimer frameTimer_;
    QElapsedTimer sinceWrite_;
    std::chrono::milliseconds lastWriteCost_{0};
};

} // namespace orvex
