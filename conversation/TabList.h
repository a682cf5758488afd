// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace orvex {

inline constexpr std::uint32_t MaxTabs = 10;
inline constexpr QStringView StatusTabName = u"System";

// What the program knows of one tab, apart from how it is shown.
struct ConversationTab {
    // "System", a channel (it begins with "#") or the nick of a private talk.
    QString name;
    bool isCurrent = false;
    bool hasUnread = false;
    // A line named the user while the tab was hidden; cleared when shown.
    bool hasHighlight = false;
    // Messages (and of them, those that named the user) that came while the
    // tab was hidden; events are not counted. Cleared when shown.
    std::uint32_t unreadMessages = 0;
    std::uint32_t unreadHighlights = 0;
    // Who spoke here lately, the last one first.
    QStringList speakers;
    bool wasKicked = false;
    // Kept from a server the user has left for another: readable, but never
    // joined, parted or written to on this connection until it uses the
    // name itself (its own JOIN, a private message, a query).
    bool leftBehind = false;
    QString topic; // a channel's, as the server last said it
};

// Whether two tab names are one name, as the server compares them.
using SameNameRule = std::function<bool(const QString& a, const QString& b)>;

// The up to ten tabs in their order, the status tab first once it is opened,
// without any widget: the views and the strip follow it through its signals,
// the lines of text and the batches they come in included. Names are unique
// by the same-name rule.
class TabList : public QObject {
    Q_OBJECT

public:
    explicit TabList(QObject* parent = nullptr);

    // The new tab is marked current, beside the one shown so far, which
    // stays current (and first by `CurrentName`) until a tab is activated
    // or switched to. An empty name, or one that has a tab, opens none.
    bool Open(const QString& name);
    // Neither moves the current index nor picks a new current tab: the
    // caller switches after it.
    bool Close(const QString& name);
    void CloseAll();

    // Makes the tab of that name the only current one, clearing its marks;
    // with no such tab, none is current.
    void Activate(const QString& name);
    bool SwitchTo(std::uint32_t index);
    // Switch to NextIndex or PreviousIndex; nothing at the ends.
    void SwitchToNext();
    void SwitchToPrevious();
    // The tab after the first current one, and the one before the first
    // current tab past slot 0 (a new tab is current beside the shown one).
    // None at the ends.
    std::optional<std::uint32_t> NextIndex() const;
    std::optional<std::uint32_t> PreviousIndex() const;

    // A line of text (an HTML piece) for the tab of that name; false, and
    // nothing said, when there is no such tab.
    bool AppendLine(const QString& name, const QString& fragment);
    // The lines of a batch of incoming messages come between these two, so
    // that the views can show them together; pairs may nest.
    void BeginBatch();
    void EndBatch();
    // Whatever must follow the lines said so far on the screen (the answer to
    // a PING) asks for them to be shown now.
    void ShowWaitingLines();

    // Empty: letters compare without regard to case, the rule until a server
    // says its own.
    void SetSameNameRule(SameNameRule rule) { sameName_ = std::move(rule); }
    bool SameName(const QString& a, const QString& b) const;
    int Find(const QString& name) const;

    std::uint32_t Count() const { return count_; }
    bool IsFull() const { return count_ >= MaxTabs; }
    // The last index activated or switched to; closing tabs leaves it as it was.
    std::uint32_t CurrentIndex() const { return currentIndex_; }
    // The first tab marked current; none (empty) when none is.
    std::optional<std::uint32_t> FirstCurrent() const;
    QString CurrentName() const;
    QString NameAt(std::uint32_t index) const;
    // Any slot below MaxTabs; those from Count() on are empty.
    const ConversationTab& At(std::uint32_t index) const;

    // Lines came to a hidden tab.
    void MarkUnread(std::uint32_t index);
    // A line that named the user went to the tab; nothing when it is current.
    void MarkHighlighted(const QString& name);
    void MarkKicked(const QString& name, bool kicked);
    bool IsKicked(const QString& name) const;
    // Nothing for a name without a tab.
    void SetTopic(const QString& name, const QString& topic);
    QString TopicOf(const QString& name) const;
    // `nick` spoke in the tab; the last few speakers are kept, last first.
    // A hidden tab counts it as an unread message.
    void NoteSpeaker(const QString& name, const QString& nick);
    QStringList RecentSpeakers(const QString& name) const;

    // Every tab but the status tab is left behind; marksChanged for each.
    void LeaveBehind();
    // The connection now uses the name: a tab left behind becomes its own.
    void TakeOver(const QString& name);
    bool IsLeftBehind(const QString& name) const;
    // Whether this connection is in the tab's channel as far as the tabs
    // know, so that a PART means something: not kicked, not left behind.
    bool CanPart(const QString& name) const { return !IsKicked(name) && !IsLeftBehind(name); }

    // What to JOIN again after a reconnect, in tab order: the channels, by
    // the server's `channelTypes`, never a private talk, whose name is a
    // person's and would become a channel of that name on some servers;
    // none left behind, which belong to another server.
    QStringList RejoinNames(QByteArrayView channelTypes) const;

signals:
    void tabOpened(std::uint32_t index);
    // Sent after the later tabs moved down into the freed slot.
    void tabClosed(std::uint32_t index);
    // Which tabs are current changed (marks cleared by showing a tab come
    // with marksChanged as well). `unreadShown`: a tab switched to by its
    // index had unread lines, which the views bring into view once laid out;
    // a tab activated by its name is shown as it was left.
    void currentChanged(bool unreadShown);
    // The fragment is the caller's: followers read it during the call and
    // keep a copy if they need one.
    void lineAppended(std::uint32_t index, const QString& fragment);
    void batchBegun();
    void batchEnded();
    void waitingLinesWanted();
    // Unread, highlight, kicked or left behind.
    void marksChanged(std::uint32_t index);
    void topicChanged(std::uint32_t index);
    // The unread counts of the tab moved.
    void countsChanged(std::uint32_t index);

private:
    ConversationTab* Named(const QString& name);
    const ConversationTab* Named(const QString& name) const;
    void Show(std::uint32_t index);
    void SetMark(std::uint32_t index, bool ConversationTab::*mark, bool on);
    void Count(std::uint32_t index, std::uint32_t ConversationTab::*count);

    std::array<ConversationTab, MaxTabs> tabs_;
    std::uint32_t count_ = 0;
    std::uint32_t currentIndex_ = 0;
    SameNameRule sameName_;
};

} // namespace orvex
