// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/TabSet.h"
#include "conversation/ConversationLog.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabBar.h"
#include "conversation/TabSetOwner.h"
#include "platform/text/CodePage.h"
#include "resources/TextId.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScreen>

#include <utility>

namespace orvex {
namespace {

// Keeps the conversations in the first tabCount slots of a fixed array and moves text into their
// chat views, their marks into the strip and the current tab into the menus. A line enters through
// AppendToTab: outside a batch it is written and scrolled at once, inside one the views are held
// until ShowWaitingLines releases them together. EndBatch or the frame timer decides when that
// happens. Closing a tab shifts the later slots down, so an index or a reference to a tab is good
// only until the next close.
constexpr int kCaptionPadding = 4;
constexpr int kMaxCaptionWidth = 44;
const QString kEmptyLine = QStringLiteral("<span></span>");
constexpr int kBusyFactor = 4;
constexpr qsizetype kSpeakersKept = 20;

// Deleting a null pointer does nothing, so a view that is already gone is no special case. The
// pointer is cleared because CurrentTabView may still read this slot.
void DestroyView(ConversationTab& tab) {
    delete tab.view.window.data();
    tab.view.window = nullptr;
    tab.view.linesSinceReset = 0;
}

void SetVisible(const ConversationTab& tab, bool visible) {
    if (tab.view.window)
        tab.view.window->setVisible(visible);
}

} // namespace

// The timer is a member and dies with the set, so the captured this cannot dangle. A precise timer
// is used because the waits are often only a frame long.
TabSet::TabSet(TabSetOwner& owner) : owner_(owner) {
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frameTimer_, &QTimer::timeout, [this] { ShowWaitingLines(); });
}

TabSet::~TabSet() {
    // The views go first: deleting the strip runs DestroyTabBar, which sets tabCount to 0. The
    // strip is deleted here in the body, while the members its destructor writes to still exist.
    DestroyAllTabs();
    delete strip.data();
}

// Returns false, with nothing changed, for a name that already has a tab and when all slots are
// taken.
bool TabSet::CreateTab(const QString& name) {
    if (FindTab(name) >= 0)
        return false;
    if (tabCount >= MaxTabs) {
        qCInfo(lcConversation).noquote() << "no tab for" << name << "- all" << MaxTabs << "in use";
        return false;
    }
    ConversationTab& tab = tabs[tabCount];
    tab.name = name;
    // The tab shown so far keeps its mark too, so two tabs can be current until ActivateTab or
    // SwitchToTab leaves just one.
    tab.isCurrent = true;
    tab.hasUnread = false;
    tab.hasHighlight = false;
    tab.speakers.clear();
    tab.wasKicked = false;
    tab.captionWidth = CaptionWidthOf(name);
    CreateChatView(tab.view, owner_.ViewParent(), ViewGeometry());
    tab.view.linesKept = linesKept_;
    ResetChatView(tab.view);
    // A tab born during a batch, or before the write that follows it, must wait like the others;
    // ShowWaitingLines releases every view.
    if (viewsHeld_)
        HoldChatView(tab.view);
    if (QLineEdit* input = owner_.InputLine())
        input->setFocus();
    tabCount += 1;
    InvalidateStrip();
    return true;
}

// Returns true even when no tab has the name. Then every view is hidden, no tab is current and
// currentIndex keeps its old value.
bool TabSet::ActivateTab(const QString& name) {
    for (std::uint32_t i = 0; i < tabCount; ++i) {
        ConversationTab& tab = tabs[i];
        const bool match = SameName(tab.name, name);
        tab.isCurrent = match;
        if (match) {
            tab.hasUnread = false;
            tab.hasHighlight = false;
        }
        SetVisible(tab, match);
        if (match) {
            // RefreshMenuState asks for the first current tab. The tabs before this one have lost
            // their mark by now, so it finds this one even if a later tab is still marked.
            RefreshMenuState();
            currentIndex = i;
        }
    }
    InvalidateStrip();
    owner_.ShownTabChanged();
    return true;
}

bool TabSet::SwitchToTab(std::uint32_t index) {
    if (index >= tabCount)
        return false;
    for (std::uint32_t i = 0; i < tabCount; ++i) {
        // Cleared on every tab, since CreateTab can leave more than one marked.
        tabs[i].isCurrent = false;
        SetVisible(tabs[i], false);
    }
    ConversationTab& target = tabs[index];
    // The deferred scroll brings the unread text into view once it is laid out.
    if (target.hasUnread)
        owner_.StartTimer(TimerId::DeferredScroll, DeferredScrollPeriodMs);
    target.hasUnread = false;
    target.hasHighlight = false;
    target.isCurrent = true;
    currentIndex = index;
    InvalidateStrip();
    SetVisible(target, true);
    // Comes after isCurrent is set, because the menu state is worked out from the current tab's
    // name.
    RefreshMenuState();
    owner_.ShownTabChanged();
    return true;
}

void TabSet::NextTab() {
    // Written as i + 1 < tabCount because tabCount - 1 would wrap around to a huge number when
    // there are no tabs.
    for (std::uint32_t i = 0; i + 1 < tabCount; ++i)
        if (tabs[i].isCurrent) {
            // The return is needed: the switch marks the next tab as current, and the loop would
            // go on from it to the last one. At the last tab nothing happens, there is no
            // wrap-around.
            SwitchToTab(i + 1);
            return;
        }
}

void TabSet::PreviousTab() {
    for (std::uint32_t i = 1; i < tabCount; ++i)
        if (tabs[i].isCurrent) {
            SwitchToTab(i - 1);
            return;
        }
}

bool TabSet::CloseTab(const QString& name) {
    const int found = FindTab(name);
    if (found < 0)
        return false;
    const auto index = static_cast<std::uint32_t>(found);
    DestroyView(tabs[index]);
    // With four tabs and index 1 closed, slot 2 moves to 1 and 3 to 2, slot 3 is reset and three
    // tabs remain. currentIndex is not adjusted, so it may now point at a different tab or past
    // the end until the caller switches.
    for (std::uint32_t i = index; i + 1 < tabCount; ++i)
        tabs[i] = std::move(tabs[i + 1]);
    tabs[tabCount - 1] = ConversationTab{};
    tabCount -= 1;
    return true;
}

void TabSet::DestroyAllTabs() {
    for (std::uint32_t i = 0; i < tabCount; ++i)
        DestroyView(tabs[i]);
    tabCount = 0;
}

bool TabSet::SameName(const QString& a, const QString& b) const {
    return sameName_ ? sameName_(a, b) : a.compare(b, Qt::CaseInsensitive) == 0;
}

int TabSet::FindTab(const QString& name) const {
    for (std::uint32_t i = 0; i < tabCount; ++i)
        if (SameName(tabs[i].name, name))
            return static_cast<int>(i);
    return -1;
}

QString TabSet::CurrentTabName() const {
    for (std::uint32_t i = 0; i < tabCount; ++i)
        if (tabs[i].isCurrent)
            return tabs[i].name;
    return QString();
}

QString TabSet::TabNameAt(std::uint32_t index) const {
    return index < tabCount ? tabs[index].name : QString();
}

HtmlView* TabSet::TabViewAt(std::uint32_t index) const {
    return index < tabCount ? tabs[index].view.window.data() : nullptr;
}

// Goes by currentIndex, not by the isCurrent marks, so between CreateTab and the switch it still
// gives the view shown before. A slot emptied by CloseTab or DestroyAllTabs yields null.
HtmlView* TabSet::CurrentTabView() const {
    return currentIndex < MaxTabs ? tabs[currentIndex].view.window.data() : nullptr;
}

bool TabSet::AppendToTab(const QString& name, const QString& fragment) {
    const int found = FindTab(name);
    if (found < 0)
        return false;
    // Lines of an earlier batch may still be waiting for their frame; they are written first to
    // keep the order. After this viewsHeld_ is false, so the branch for held views is taken only
    // inside a batch.
    if (batchDepth_ == 0)
        ShowWaitingLines();
    ConversationTab& tab = tabs[static_cast<std::uint32_t>(found)];
    AppendHtml(tab.view, fragment);
    // Passes the tab's own spelling of the name, which can differ from the caller's in letter
    // case.
    owner_.LineShown(tab.name, fragment);
    if (viewsHeld_) {
        // Whether the line is scrolled to or marked unread is decided at the write, so a tab shown
        // in the meantime does not end up unread.
        tab.linesWaiting = true;
    } else if (tab.isCurrent) {
        owner_.StartTimer(TimerId::DeferredScroll, DeferredScrollPeriodMs);
        ScrollToEnd(tab);
    } else if (!tab.hasUnread) {
        tab.hasUnread = true;
        InvalidateStrip();
    }
    return true;
}

bool TabSet::AppendToTab(const char16_t* name, const QString& fragment) {
    return AppendToTab(QString::fromUtf16(name), fragment);
}

void TabSet::BeginBatch() {
    // Only the step from 0 to 1 opens a batch. The views may still be held from the last one, in
    // which case HoldViews does nothing and both batches share one write.
    if (batchDepth_++ > 0)
        return;
    batchNumber_ += 1;
    HoldViews();
}

void TabSet::EndBatch() {
    // The tests run in this order: an EndBatch without a BeginBatch must not take the depth below
    // 0, and an inner one only counts down. A timer already running keeps its due time, so a
    // steady stream of batches cannot push the write further and further away.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || frameTimer_.isActive())
        return;
    const std::chrono::milliseconds wait = UntilNextWrite();
    if (wait.count() <= 0)
        ShowWaitingLines();
    else
        frameTimer_.start(wait);
}

void TabSet::ShowWaitingLines() {
    // A direct call takes the place of the write the timer was waiting for.
    frameTimer_.stop();
    if (!viewsHeld_)
        return;
    // Cleared before the end of the method, where HoldViews would otherwise return without holding
    // anything.
    viewsHeld_ = false;
    QElapsedTimer cost;
    cost.start();
    bool captionsChanged = false;
    for (std::uint32_t i = 0; i < tabCount; ++i) {
        ConversationTab& tab = tabs[i];
        ReleaseChatView(tab.view);
        // Reads the mark and clears it in one step. Views without new lines have been released as
        // well, but are neither scrolled nor marked.
        if (!std::exchange(tab.linesWaiting, false))
            continue;
        if (tab.isCurrent) {
            owner_.StartTimer(TimerId::DeferredScroll, DeferredScrollPeriodMs);
            ScrollToEnd(tab);
        } else if (!tab.hasUnread) {
            tab.hasUnread = true;
            captionsChanged = true;
        }
    }
    if (captionsChanged)
        InvalidateStrip();
    // Covers the release and the scrolling. UntilNextWrite makes the next wait longer when this
    // was slow, counted from the end of this write.
    lastWriteCost_ = std::chrono::milliseconds(cost.elapsed());
    sinceWrite_.start();
    // Started again by the next batch, if it comes before the next frame.
    if (batchDepth_ > 0)
        HoldViews();
}

void TabSet::RestyleViews() {
    for (std::uint32_t i = 0; i < tabCount; ++i)
        RestyleChatView(tabs[i].view);
}

void TabSet::HoldViews() {
    if (viewsHeld_)
        return;
    viewsHeld_ = true;
    for (std::uint32_t i = 0; i < tabCount; ++i)
        HoldChatView(tabs[i].view);
}

// A frame of the screen after the last write, or, when writing took more
// than a quarter of that, four times as long as it took: the lines keep
// coming in between.
std::chrono::milliseconds TabSet::UntilNextWrite() const {
    // Nothing has been written yet, so the first batch is shown without a wait.
    if (!sinceWrite_.isValid())
        return std::chrono::milliseconds(0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, or with a rate of 1 or less, 60 is assumed, which also keeps the division
    // below sound.
    const qreal rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
    const auto frame = std::chrono::milliseconds(static_cast<int>(1000 / rate));
    // At 60 Hz a frame is 16 ms. After a write of 3 ms the gap stays 16, since 4 * 3 is less;
    // after one of 10 ms it is 40. With 5 ms gone since a short write, 11 remain. The result can
    // be negative, which EndBatch takes as due now.
    const auto gap = std::max(frame, kBusyFactor * lastWriteCost_);
    return gap - std::chrono::milliseconds(sinceWrite_.elapsed());
}

void TabSet::DeferredScroll() {
    ShowWaitingLines();
    ConversationTab* tab = FirstCurrentTab();
    if (!tab)
        return;
    // Goes straight to the view, because AppendToTab would report the empty line to LineShown and
    // start the deferred timer again.
    AppendHtml(tab->view, kEmptyLine);
    ScrollToEnd(*tab);
}

void TabSet::ClearCurrentTab() {
    for (std::uint32_t i = 0; i < tabCount; ++i)
        if (tabs[i].isCurrent) {
            // The reset comes first, or the notice would be cleared along with the old lines.
            ResetChatView(tabs[i].view);
            AppendToTab(tabs[i].name, FormatSysLine(LoadText(TextId::TabCleared)));
        }
}

void TabSet::MarkHighlighted(const QString& name) {
    const int found = FindTab(name);
    if (found < 0)
        return;
    ConversationTab& tab = tabs[static_cast<std::uint32_t>(found)];
    if (!tab.isCurrent && !tab.hasHighlight) {
        tab.hasHighlight = true;
        InvalidateStrip();
    }
}

void TabSet::NoteSpeaker(const QString& name, const QString& nick) {
    const int found = FindTab(name);
    if (found < 0)
        return;
    QStringList& speakers = tabs[static_cast<std::uint32_t>(found)].speakers;
    // Moves a known speaker to the front: with a, b, c in the list, b speaking gives b, a, c.
    // Nicks are compared exactly here, letter case included. The list grows by one at most, so
    // removing one is enough to keep the limit.
    speakers.removeAll(nick);
    speakers.prepend(nick);
    if (speakers.size() > kSpeakersKept)
        speakers.removeLast();
}

QStringList TabSet::RecentSpeakers(const QString& name) const {
    const int found = FindTab(name);
    return found < 0 ? QStringList() : tabs[static_cast<std::uint32_t>(found)].speakers;
}

void TabSet::SetLinesKept(std::uint32_t lines) {
    // Remembered for tabs created later, as well as passed to those that exist.
    linesKept_ = lines;
    for (std::uint32_t i = 0; i < tabCount; ++i)
        tabs[i].view.linesKept = lines;
}

bool TabSet::IsTabKicked(const QString& name) const {
    const int found = FindTab(name);
    return found >= 0 && tabs[static_cast<std::uint32_t>(found)].wasKicked;
}

void TabSet::MarkTabKicked(const QString& name, bool kicked) {
    const int found = FindTab(name);
    if (found >= 0)
        tabs[static_cast<std::uint32_t>(found)].wasKicked = kicked;
}

void TabSet::SetTopic(const QString& name, const QString& topic) {
    const int found = FindTab(name);
    if (found >= 0)
        tabs[static_cast<std::uint32_t>(found)].topic = topic;
}

QString TabSet::TopicOf(const QString& name) const {
    const int found = FindTab(name);
    return found >= 0 ? tabs[static_cast<std::uint32_t>(found)].topic : QString();
}

void TabSet::RejoinChannels(const JoinSender& sendJoin, std::uint32_t codePage) const {
    // Starts at 1 because the status tab sits in slot 0.
    for (std::uint32_t i = 1; i < tabCount; ++i)
        sendJoin(WideToBytes(tabs[i].name, codePage));
}

void TabSet::InvalidateStrip() {
    // Only asks for a repaint; Qt merges several requests into one, so callers need not save on
    // them.
    if (strip)
        strip->update();
}

void TabSet::ScrollToEnd(const ConversationTab& tab) {
    if (owner_.AutoScroll() && tab.view.window)
        tab.view.window->ScrollToEnd();
}

// Measured with the strip's own default font, as the cell widths always were,
// not with the caption font the strip draws in.
int TabSet::CaptionWidthOf(const QString& name) const {
    const QFont font = strip ? strip->font() : QApplication::font();
    // An advance of 30 gives 34, one of 60 gives 44, the upper limit. The result is stored when
    // the tab is created and not measured again.
    return std::min(QFontMetrics(font).horizontalAdvance(name) + kCaptionPadding, kMaxCaptionWidth);
}

QRect TabSet::ViewGeometry() const {
    if (const std::optional<QRect> area = owner_.ViewArea())
        return *area;
    const QSize client = owner_.ClientSize();
    return QRect(0, StripHeight, client.width(),
                 client.height() - owner_.InputLineHeight() - StripHeight);
}

ConversationTab* TabSet::FirstCurrentTab() {
    for (std::uint32_t i = 0; i < tabCount; ++i)
        if (tabs[i].isCurrent)
            return &tabs[i];
    return nullptr;
}

} // namespace orvex
