// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/views/ChatView.h"
#include "conversation/TabList.h"

#include <QElapsedTimer>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

namespace orvex {

class TabBar;
class TabSetOwner;

inline constexpr int StripHeight = 19;
inline constexpr int DeferredScrollPeriodMs = 1000;

// What the screen keeps of one tab, in the slot of its entry in the TabList.
struct TabPane {
    ChatView view;
    int captionWidth = 0;
    // Lines of the open batch wait to be written to the view.
    bool linesWaiting = false;
};

// The views of the tabs of a TabList, and the strip that shows their names:
// a tab opened, closed or shown in the list gets, loses or shows its view
// here, and every line of text the list is given reaches the screen here.
// The tabs themselves are opened, closed, shown, marked and given their
// lines in the list, never here.
//
// The lines of a batch (between the list's BeginBatch and EndBatch) are
// counted and kept as they come, but the views are written later, with just
// the lines that survive their cycle of kept lines, so a batch costs what
// the views keep, not what arrived. The end of a batch writes them at once
// when the views were last written more than a frame ago, else at the next
// frame: under a flood the views are written and repainted at most once a
// frame (less often while writing takes a large share of it). A write
// scrolls the shown tab and starts the deferred scroll once, and marks each
// hidden tab that got lines unread once. Pairs may nest; only the outermost
// one counts. The list's ShowWaitingLines writes what waits at once; a line
// outside a batch does so by itself, so lines never change their order.
class TabSet {
public:
    // The list outlives the set.
    TabSet(TabSetOwner& owner, TabList& list);
    ~TabSet();
    TabSet(const TabSet&) = delete;
    TabSet& operator=(const TabSet&) = delete;

    TabList& List() { return list_; }
    const TabList& List() const { return list_; }
    // Any slot below MaxTabs, as the list's At.
    TabPane& PaneAt(std::uint32_t index) { return panes_[index]; }
    const TabPane& PaneAt(std::uint32_t index) const { return panes_[index]; }
    HtmlView* TabViewAt(std::uint32_t index) const;
    HtmlView* CurrentTabView() const;

    // Outside a batch 0; otherwise a number that differs for each batch, so
    // that what should happen once a batch (a sound) can tell.
    std::uint64_t BatchNumber() const { return batchDepth_ > 0 ? batchNumber_ : 0; }
    void DeferredScroll();
    void ClearCurrentTab();
    // Every chat view takes the colours of the palette as it is now.
    void RestyleViews();

    // The lines each view keeps before it starts over with its last ten.
    void SetLinesKept(std::uint32_t lines);
    // Not 0: every view keeps its last `lines` instead, the oldest going as
    // new ones come, and stays where the user reads.
    void SetScrollback(std::uint32_t lines);

    void RefreshMenuState();
    void RefreshLastMessagesMenu();

    // Read by the tab strip and the main window's layout.
    QPointer<TabBar> strip;
    std::optional<QFont> stripFont;

    // Where every chat view goes: below the strip, above the input line.
    QRect ViewGeometry() const;

private:
    void FollowList();
    void OpenPane(std::uint32_t index);
    void ClosePane(std::uint32_t index);
    void ShowCurrentPane(bool unreadShown);
    void ShowLine(std::uint32_t index, const QString& fragment);
    void BeginBatch();
    void EndBatch();
    void ShowWaitingLines();
    void InvalidateStrip();
    void ScrollToEnd(TabPane& pane);
    int CaptionWidthOf(const QString& name) const;

    void HoldViews();
    // Writes a part of what the rolling views left unwritten under a flood,
    // once the lines pause.
    void FillInViews();
    std::chrono::milliseconds UntilNextWrite() const;

    TabSetOwner& owner_;
    TabList& list_;
    std::array<TabPane, MaxTabs> panes_;
    std::uint32_t linesKept_ = AutoClearLines;
    std::uint32_t scrollback_ = 0;
    int batchDepth_ = 0;
    std::uint64_t batchNumber_ = 0;
    bool viewsHeld_ = false;
    QTimer frameTimer_;
    QTimer fillTimer_;
    QElapsedTimer sinceWrite_;
    std::chrono::milliseconds lastWriteCost_{0};
    // The list's signals reach this set only while it lives.
    QObject follower_;
};

} // namespace orvex
