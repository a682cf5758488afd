// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/views/TabSet.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/views/TabBar.h"
#include "conversation/views/TabSetOwner.h"
#include "resources/TextId.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScreen>

#include <utility>

namespace orvex {
namespace {

constexpr int kCaptionPadding = 4;
constexpr int kMaxCaptionWidth = 44;
const QString kEmptyLine = QStringLiteral("<span></span>");
constexpr int kBusyFactor = 4;
// How long the lines must pause before the views fill in what they skipped,
// and how much of it each turn of the event loop writes.
constexpr int kFillPauseMs = 100;
constexpr qsizetype kFilledAtOnce = 500;

void DestroyView(TabPane& pane) {
    delete pane.view.window.data();
    pane.view.window = nullptr;
    pane.view.linesSinceReset = 0;
}

} // namespace

TabSet::TabSet(TabSetOwner& owner, TabList& list) : owner_(owner), list_(list) {
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frameTimer_, &QTimer::timeout, [this] { ShowWaitingLines(); });
    fillTimer_.setSingleShot(true);
    QObject::connect(&fillTimer_, &QTimer::timeout, [this] { FillInViews(); });
    FollowList();
}

TabSet::~TabSet() {
    list_.CloseAll();
    delete strip.data();
}

void TabSet::FollowList() {
    QObject::connect(&list_, &TabList::tabOpened, &follower_,
                     [this](std::uint32_t index) { OpenPane(index); });
    QObject::connect(&list_, &TabList::tabClosed, &follower_,
                     [this](std::uint32_t index) { ClosePane(index); });
    QObject::connect(&list_, &TabList::currentChanged, &follower_,
                     [this](bool unreadShown) { ShowCurrentPane(unreadShown); });
    QObject::connect(&list_, &TabList::marksChanged, &follower_, [this] { InvalidateStrip(); });
    QObject::connect(&list_, &TabList::countsChanged, &follower_, [this] { InvalidateStrip(); });
    QObject::connect(
        &list_, &TabList::lineAppended, &follower_,
        [this](std::uint32_t index, const QString& fragment) { ShowLine(index, fragment); });
    QObject::connect(&list_, &TabList::batchBegun, &follower_, [this] { BeginBatch(); });
    QObject::connect(&list_, &TabList::batchEnded, &follower_, [this] { EndBatch(); });
    QObject::connect(&list_, &TabList::waitingLinesWanted, &follower_,
                     [this] { ShowWaitingLines(); });
}

void TabSet::OpenPane(std::uint32_t index) {
    TabPane& pane = panes_[index];
    pane = TabPane{};
    pane.captionWidth = CaptionWidthOf(list_.NameAt(index));
    CreateChatView(pane.view, owner_.ViewParent(), ViewGeometry());
    if (pane.view.window)
        pane.view.window->setAccessibleName(
            QCoreApplication::translate("TabSet", "Chat in %1").arg(list_.NameAt(index)));
    pane.view.linesKept = linesKept_;
    pane.view.scrollback = scrollback_;
    ResetChatView(pane.view);
    if (viewsHeld_)
        HoldChatView(pane.view);
    if (QLineEdit* input = owner_.InputLine())
        input->setFocus();
    InvalidateStrip();
}

// The list has moved its later tabs down already; their panes follow.
void TabSet::ClosePane(std::uint32_t index) {
    DestroyView(panes_[index]);
    for (std::uint32_t i = index; i < list_.Count(); ++i)
        panes_[i] = std::move(panes_[i + 1]);
    panes_[list_.Count()] = TabPane{};
}

void TabSet::ShowCurrentPane(bool unreadShown) {
    // The deferred scroll brings the unread text into view once it is laid out.
    if (unreadShown)
        owner_.StartTimer(TimerId::DeferredScroll, DeferredScrollPeriodMs);
    for (std::uint32_t i = 0; i < list_.Count(); ++i)
        if (panes_[i].view.window)
            panes_[i].view.window->setVisible(list_.At(i).isCurrent);
    InvalidateStrip();
    // With no tab shown the menus keep what they said of the last one.
    if (list_.FirstCurrent())
        RefreshMenuState();
    owner_.ShownTabChanged();
}

HtmlView* TabSet::TabViewAt(std::uint32_t index) const {
    return index < list_.Count() ? panes_[index].view.window.data() : nullptr;
}

HtmlView* TabSet::CurrentTabView() const {
    const std::uint32_t current = list_.CurrentIndex();
    return current < MaxTabs ? panes_[current].view.window.data() : nullptr;
}

void TabSet::ShowLine(std::uint32_t index, const QString& fragment) {
    if (batchDepth_ == 0)
        ShowWaitingLines();
    TabPane& pane = panes_[index];
    AppendHtml(pane.view, fragment);
    owner_.LineShown(list_.NameAt(index), fragment);
    if (viewsHeld_) {
        pane.linesWaiting = true;
    } else if (list_.At(index).isCurrent) {
        owner_.StartTimer(TimerId::DeferredScroll, DeferredScrollPeriodMs);
        ScrollToEnd(pane);
    } else {
        list_.MarkUnread(index);
    }
}

void TabSet::BeginBatch() {
    if (batchDepth_++ > 0)
        return;
    batchNumber_ += 1;
    HoldViews();
}

void TabSet::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0 || frameTimer_.isActive())
        return;
    const std::chrono::milliseconds wait = UntilNextWrite();
    if (wait.count() <= 0)
        ShowWaitingLines();
    else
        frameTimer_.start(wait);
}

void TabSet::ShowWaitingLines() {
    frameTimer_.stop();
    if (!viewsHeld_)
        return;
    viewsHeld_ = false;
    QElapsedTimer cost;
    cost.start();
    for (std::uint32_t i = 0; i < list_.Count(); ++i) {
        TabPane& pane = panes_[i];
        ReleaseChatView(pane.view);
        if (!std::exchange(pane.linesWaiting, false))
            continue;
        if (list_.At(i).isCurrent) {
            owner_.StartTimer(TimerId::DeferredScroll, DeferredScrollPeriodMs);
            ScrollToEnd(pane);
        } else {
            list_.MarkUnread(i);
        }
    }
    lastWriteCost_ = std::chrono::milliseconds(cost.elapsed());
    sinceWrite_.start();
    fillTimer_.start(kFillPauseMs);
    // Started again by the next batch, if it comes before the next frame.
    if (batchDepth_ > 0)
        HoldViews();
}

void TabSet::FillInViews() {
    if (viewsHeld_) {
        fillTimer_.start(kFillPauseMs);
        return;
    }
    bool more = false;
    for (std::uint32_t i = 0; i < list_.Count(); ++i)
        more = FillInChatView(panes_[i].view, kFilledAtOnce) || more;
    if (more)
        fillTimer_.start(0);
}

void TabSet::RestyleViews() {
    for (std::uint32_t i = 0; i < list_.Count(); ++i)
        RestyleChatView(panes_[i].view);
}

void TabSet::HoldViews() {
    if (viewsHeld_)
        return;
    viewsHeld_ = true;
    for (std::uint32_t i = 0; i < list_.Count(); ++i)
        HoldChatView(panes_[i].view);
}

// A frame of the screen after the last write, or, when writing took more
// than a quarter of that, four times as long as it took: the lines keep
// coming in between.
std::chrono::milliseconds TabSet::UntilNextWrite() const {
    if (!sinceWrite_.isValid())
        return std::chrono::milliseconds(0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
    const auto frame = std::chrono::milliseconds(static_cast<int>(1000 / rate));
    const auto gap = std::max(frame, kBusyFactor * lastWriteCost_);
    return gap - std::chrono::milliseconds(sinceWrite_.elapsed());
}

void TabSet::DeferredScroll() {
    ShowWaitingLines();
    const std::optional<std::uint32_t> current = list_.FirstCurrent();
    if (!current)
        return;
    TabPane& pane = panes_[*current];
    // The cycle's views are laid out again from the empty line on; a rolling
    // one has no need of it, and a user reading further up stays there.
    if (pane.view.scrollback == 0)
        AppendHtml(pane.view, kEmptyLine);
    ScrollToEnd(pane);
}

void TabSet::ClearCurrentTab() {
    for (std::uint32_t i = 0; i < list_.Count(); ++i)
        if (list_.At(i).isCurrent) {
            ResetChatView(panes_[i].view);
            list_.AppendLine(list_.NameAt(i), FormatSysLine(LoadText(TextId::TabCleared)));
        }
}

void TabSet::SetLinesKept(std::uint32_t lines) {
    linesKept_ = lines;
    for (std::uint32_t i = 0; i < list_.Count(); ++i)
        panes_[i].view.linesKept = lines;
}

void TabSet::SetScrollback(std::uint32_t lines) {
    scrollback_ = lines;
    for (std::uint32_t i = 0; i < list_.Count(); ++i)
        orvex::SetScrollback(panes_[i].view, lines);
}

void TabSet::InvalidateStrip() {
    if (strip)
        strip->update();
}

void TabSet::ScrollToEnd(TabPane& pane) {
    FollowNewLines(pane.view, owner_.AutoScroll());
}

// Measured with the strip's own default font, as the cell widths always were,
// not with the caption font the strip draws in.
int TabSet::CaptionWidthOf(const QString& name) const {
    const QFont font = strip ? strip->font() : QApplication::font();
    return std::min(QFontMetrics(font).horizontalAdvance(name) + kCaptionPadding, kMaxCaptionWidth);
}

QRect TabSet::ViewGeometry() const {
    if (const std::optional<QRect> area = owner_.ViewArea())
        return *area;
    const QSize client = owner_.ClientSize();
    return QRect(0, StripHeight, client.width(),
                 client.height() - owner_.InputLineHeight() - StripHeight);
}

} // namespace orvex
