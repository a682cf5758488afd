// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/TabList.h"

#include "conversation/ConversationLog.h"
#include "irc/NameRules.h"

#include <utility>

namespace orvex {
namespace {

// Keeps the tabs in the first count_ slots of a fixed array and tells followers of changes by
// signals, so that views need no access to write here. Methods that take a name look it up by the
// same-name rule, then change the slot and emit its index. Opening and closing leave the choice of
// the shown tab to a later Activate or SwitchTo, which also clear that tab's marks and counts
// through Show. Slot 0 is exempt from leaving behind and rejoining, so the status tab has to be
// opened first.
constexpr qsizetype kSpeakersKept = 20;

} // namespace

TabList::TabList(QObject* parent) : QObject(parent) {}

// A tab without a name could be neither typed to nor closed, and would hold
// a slot for good.
bool TabList::Open(const QString& name) {
    if (name.isEmpty() || Find(name) >= 0)
        return false;
    if (IsFull()) {
        qCInfo(lcConversation).noquote() << "no tab for" << name << "- all" << MaxTabs << "in use";
        return false;
    }
    // Used slots have no gaps, so count_ is the first free one.
    const std::uint32_t index = count_;
    tabs_[index] = ConversationTab{};
    tabs_[index].name = name;
    tabs_[index].isCurrent = true;
    count_ += 1;
    // Emitted once count_ covers the slot, since NameAt answers with an empty name for an index
    // not below count_.
    emit tabOpened(index);
    return true;
}

bool TabList::Close(const QString& name) {
    const int found = Find(name);
    if (found < 0)
        return false;
    const auto index = static_cast<std::uint32_t>(found);
    // Closing slot 1 of 4 moves 2 to 1 and 3 to 2, then empties slot 3. The flags move with their
    // tabs, but currentIndex_ does not follow them.
    for (std::uint32_t i = index; i + 1 < count_; ++i)
        tabs_[i] = std::move(tabs_[i + 1]);
    tabs_[count_ - 1] = ConversationTab{};
    count_ -= 1;
    emit tabClosed(index);
    return true;
}

// The last first, so that no tab moves while the others go.
void TabList::CloseAll() {
    while (count_ > 0) {
        // The count drops before the signal, so a follower already finds the tab gone.
        count_ -= 1;
        tabs_[count_] = ConversationTab{};
        emit tabClosed(count_);
    }
}

void TabList::Activate(const QString& name) {
    // The loop goes on after a match, because Open can leave several tabs current and the others
    // must lose their flag. Without a match currentIndex_ keeps its old value.
    for (std::uint32_t i = 0; i < count_; ++i) {
        const bool match = SameName(tabs_[i].name, name);
        tabs_[i].isCurrent = match;
        if (match) {
            currentIndex_ = i;
            Show(i);
        }
    }
    // Followers that need the final set of current tabs wait for this signal: marksChanged from
    // Show can arrive while later tabs still carry their old flag.
    emit currentChanged(false);
}

bool TabList::SwitchTo(std::uint32_t index) {
    if (index >= count_)
        return false;
    for (std::uint32_t i = 0; i < count_; ++i)
        tabs_[i].isCurrent = i == index;
    currentIndex_ = index;
    // Read before Show, which clears the flag.
    const bool unreadShown = tabs_[index].hasUnread;
    Show(index);
    emit currentChanged(unreadShown);
    return true;
}

void TabList::SwitchToNext() {
    if (const std::optional<std::uint32_t> next = NextIndex())
        SwitchTo(*next);
}

void TabList::SwitchToPrevious() {
    if (const std::optional<std::uint32_t> previous = PreviousIndex())
        SwitchTo(*previous);
}

std::optional<std::uint32_t> TabList::NextIndex() const {
    // Written as i + 1 < count_ because count_ - 1 would wrap around with no tabs. With tabs 0 and
    // 3 of four current, the answer is 1.
    for (std::uint32_t i = 0; i + 1 < count_; ++i)
        if (tabs_[i].isCurrent)
            return i + 1;
    return std::nullopt;
}

std::optional<std::uint32_t> TabList::PreviousIndex() const {
    // Starting at 1 passes over the flag of slot 0: with tabs 0 and 3 current, the answer is 2.
    for (std::uint32_t i = 1; i < count_; ++i)
        if (tabs_[i].isCurrent)
            return i - 1;
    return std::nullopt;
}

bool TabList::AppendLine(const QString& name, const QString& fragment) {
    const int found = Find(name);
    if (found < 0)
        return false;
    emit lineAppended(static_cast<std::uint32_t>(found), fragment);
    return true;
}

void TabList::BeginBatch() {
    emit batchBegun();
}

void TabList::EndBatch() {
    emit batchEnded();
}

void TabList::ShowWaitingLines() {
    emit waitingLinesWanted();
}

bool TabList::SameName(const QString& a, const QString& b) const {
    // An empty std::function throws when called, hence the test before it.
    return sameName_ ? sameName_(a, b) : a.compare(b, Qt::CaseInsensitive) == 0;
}

int TabList::Find(const QString& name) const {
    for (std::uint32_t i = 0; i < count_; ++i)
        if (SameName(tabs_[i].name, name))
            return static_cast<int>(i);
    return -1;
}

std::optional<std::uint32_t> TabList::FirstCurrent() const {
    for (std::uint32_t i = 0; i < count_; ++i)
        if (tabs_[i].isCurrent)
            return i;
    return std::nullopt;
}

QString TabList::CurrentName() const {
    const std::optional<std::uint32_t> current = FirstCurrent();
    return current ? tabs_[*current].name : QString();
}

QString TabList::NameAt(std::uint32_t index) const {
    return index < count_ ? tabs_[index].name : QString();
}

const ConversationTab& TabList::At(std::uint32_t index) const {
    static const ConversationTab kNoTab;
    // The bound is MaxTabs, not count_, so emptied slots can be read too. Past the array a shared
    // empty tab is returned, which keeps the reference valid.
    return index < MaxTabs ? tabs_[index] : kNoTab;
}

void TabList::MarkUnread(std::uint32_t index) {
    if (index < count_)
        SetMark(index, &ConversationTab::hasUnread, true);
}

void TabList::MarkHighlighted(const QString& name) {
    const int found = Find(name);
    if (found >= 0 && !tabs_[static_cast<std::uint32_t>(found)].isCurrent) {
        // marksChanged comes only with the first highlight since the tab was shown, countsChanged
        // with each one.
        SetMark(static_cast<std::uint32_t>(found), &ConversationTab::hasHighlight, true);
        Count(static_cast<std::uint32_t>(found), &ConversationTab::unreadHighlights);
    }
}

void TabList::MarkKicked(const QString& name, bool kicked) {
    if (const int found = Find(name); found >= 0)
        SetMark(static_cast<std::uint32_t>(found), &ConversationTab::wasKicked, kicked);
}

bool TabList::IsKicked(const QString& name) const {
    const ConversationTab* tab = Named(name);
    return tab && tab->wasKicked;
}

void TabList::SetTopic(const QString& name, const QString& topic) {
    const int found = Find(name);
    if (found < 0)
        return;
    const auto index = static_cast<std::uint32_t>(found);
    // std::exchange stores the new topic and hands back the old one, so a server repeating the
    // same topic causes no signal.
    if (std::exchange(tabs_[index].topic, topic) != topic)
        emit topicChanged(index);
}

QString TabList::TopicOf(const QString& name) const {
    const ConversationTab* tab = Named(name);
    return tab ? tab->topic : QString();
}

void TabList::NoteSpeaker(const QString& name, const QString& nick) {
    const int found = Find(name);
    if (found < 0)
        return;
    ConversationTab* tab = &tabs_[static_cast<std::uint32_t>(found)];
    if (!tab->isCurrent)
        Count(static_cast<std::uint32_t>(found), &ConversationTab::unreadMessages);
    // Taking the nick out first keeps it in the list once, moved to the front. The comparison is
    // exact, so two spellings that differ in case are two entries.
    tab->speakers.removeAll(nick);
    tab->speakers.prepend(nick);
    // Each call adds at most one entry, so removing one is enough to stay within the limit.
    if (tab->speakers.size() > kSpeakersKept)
        tab->speakers.removeLast();
}

QStringList TabList::RecentSpeakers(const QString& name) const {
    const ConversationTab* tab = Named(name);
    return tab ? tab->speakers : QStringList();
}

void TabList::LeaveBehind() {
    for (std::uint32_t i = 1; i < count_; ++i)
        SetMark(i, &ConversationTab::leftBehind, true);
}

void TabList::TakeOver(const QString& name) {
    // Greater than 0 rules out both a missing tab (-1) and the status tab (0).
    if (const int found = Find(name); found > 0)
        SetMark(static_cast<std::uint32_t>(found), &ConversationTab::leftBehind, false);
}

bool TabList::IsLeftBehind(const QString& name) const {
    const ConversationTab* tab = Named(name);
    return tab && tab->leftBehind;
}

QStringList TabList::RejoinNames(QByteArrayView channelTypes) const {
    QStringList names;
    for (std::uint32_t i = 1; i < count_; ++i) {
        // The name is checked as UTF-8 bytes, the form channelTypes comes in. wasKicked plays no
        // part, so a channel the user was kicked from is listed as well.
        if (!tabs_[i].leftBehind && IsChannelName(tabs_[i].name.toUtf8(), channelTypes))
            names.append(tabs_[i].name);
    }
    return names;
}

ConversationTab* TabList::Named(const QString& name) {
    return const_cast<ConversationTab*>(std::as_const(*this).Named(name));
}

const ConversationTab* TabList::Named(const QString& name) const {
    const int found = Find(name);
    // The pointer belongs to the slot, not to the tab: after a Close it may point at another tab,
    // so use it at once.
    return found < 0 ? nullptr : &tabs_[static_cast<std::uint32_t>(found)];
}

// Showing a tab reads it: its marks go.
void TabList::Show(std::uint32_t index) {
    SetMark(index, &ConversationTab::hasUnread, false);
    SetMark(index, &ConversationTab::hasHighlight, false);
    ConversationTab& tab = tabs_[index];
    // Both counts are cleared under one test, so followers get a single signal, and none when
    // nothing was unread.
    if (tab.unreadMessages != 0 || tab.unreadHighlights != 0) {
        tab.unreadMessages = 0;
        tab.unreadHighlights = 0;
        emit countsChanged(index);
    }
}

void TabList::Count(std::uint32_t index, std::uint32_t ConversationTab::*count) {
    tabs_[index].*count += 1;
    emit countsChanged(index);
}

void TabList::SetMark(std::uint32_t index, bool ConversationTab::*mark, bool on) {
    // Signals only a real change, so callers may set a mark again without causing a repaint.
    if (std::exchange(tabs_[index].*mark, on) != on)
        emit marksChanged(index);
}

} // namespace orvex
