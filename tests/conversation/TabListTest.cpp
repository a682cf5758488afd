// SPDX-License-Identifier: GPL-3.0-or-later
// The tabs' rules with no widget at all: a plain TabList and what it says.
#include "conversation/TabList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvex {
namespace {

// Every signal of a list, in order, as "opened 1", "closed 2", "current",
// "marks 1", "topic 1", "line 1 <fragment>", "batch", "end", "waiting"; and
// what each "current" said of unread lines.
class SignalLog {
public:
    // Connects the signals to the log. The list and the context object live in one thread, so a
    // slot runs during the emit and the log keeps the order in which the signals were sent.
    explicit SignalLog(TabList& list) {
        // Makes one slot for each kind of event. The inner lambda copies the pointer to the name,
        // because it outlives the outer one; the names are literals and stay valid.
        const auto note = [this](const char* what) {
            return [this, what](std::uint32_t index) {
                // The brackets make the right side a std::string first; without them two character
                // pointers would be added, which doesn't compile.
                events.push_back(what + (" " + std::to_string(index)));
            };
        };
        const auto noteOnly = [this](const char* what) {
            return [this, what] { events.push_back(what); };
        };
        QObject::connect(&list, &TabList::tabOpened, &context_, note("opened"));
        QObject::connect(&list, &TabList::tabClosed, &context_, note("closed"));
        QObject::connect(&list, &TabList::marksChanged, &context_, note("marks"));
        QObject::connect(&list, &TabList::topicChanged, &context_, note("topic"));
        // Fills both records, so unreadShown has one entry for each "current" since the last
        // Take().
        QObject::connect(&list, &TabList::currentChanged, &context_, [this](bool unread) {
            events.push_back("current");
            unreadShown.push_back(unread);
        });
        QObject::connect(&list, &TabList::lineAppended, &context_,
                         [this](std::uint32_t index, const QString& fragment) {
                             events.push_back("line " + std::to_string(index) + ' ' +
                                              fragment.toStdString());
                         });
        QObject::connect(&list, &TabList::batchBegun, &context_, noteOnly("batch"));
        QObject::connect(&list, &TabList::batchEnded, &context_, noteOnly("end"));
        QObject::connect(&list, &TabList::waitingLinesWanted, &context_, noteOnly("waiting"));
    }
    // Hands over the events so far and starts both records again. A test that wants unreadShown
    // must read it before calling this.
    std::vector<std::string> Take() {
        unreadShown.clear();
        return std::exchange(events, {});
    }

    std::vector<std::string> events;
    std::vector<bool> unreadShown;

private:
    // Receiver of the connections. As the last member it is destroyed first, which ends the
    // connections before the vectors they write to are gone.
    QObject context_;
};

// As the window leaves it: "System" open and shown.
class TabListTest : public testing::Test {
protected:
    // The closing Take() drops the signals of the set-up, so a test's log starts with its own
    // actions. A fatal failure here skips the test body.
    void SetUp() override {
        ASSERT_TRUE(list.Open("System"));
        ASSERT_TRUE(list.SwitchTo(0));
        log.Take();
    }
    // Opens tabs after "System" without showing one, so the new tabs count as current too. Tests
    // that need them hidden call SwitchTo(0) afterwards. A failed ASSERT leaves just this helper,
    // not the test that called it.
    void Open(std::initializer_list<const char*> names) {
        for (const char* name : names)
            ASSERT_TRUE(list.Open(name)) << name;
    }
    // The current marks of the open tabs in order, to compare in one go; more than one can be set
    // at a time.
    std::vector<bool> CurrentMarks() const {
        std::vector<bool> marks;
        for (std::uint32_t i = 0; i < list.Count(); ++i)
            marks.push_back(list.At(i).isCurrent);
        return marks;
    }

    // Must be declared before the log, which connects to it while being constructed.
    TabList list;
    SignalLog log{list};
};

using Events = std::vector<std::string>;

// Covers both limits on opening a tab, the name rule and the number of tabs, and what is read past
// the end.
TEST_F(TabListTest, TenTabsAtMostAndOneTabANameUnderTheSameNameRule) {
    Open({"#Chan"});
    EXPECT_FALSE(list.Open("#chan"));
    EXPECT_FALSE(list.Open("SYSTEM"));
    EXPECT_FALSE(list.Open(""));
    EXPECT_EQ(list.Find("#CHAN"), 1);
    EXPECT_EQ(log.Take(), Events{"opened 1"}) << "a refused name opens nothing";

    // A server that counts case lets both spellings have a tab.
    list.SetSameNameRule([](const QString& a, const QString& b) { return a == b; });
    EXPECT_EQ(list.Find("#CHAN"), -1);
    EXPECT_TRUE(list.Open("#chan"));
    EXPECT_EQ(list.Find("#chan"), 2);
    list.SetSameNameRule({});
    // Both spellings still have a tab, at 1 and 2. Ignoring case, both match "#chan", and the
    // first one wins even though the second is spelled exactly so.
    EXPECT_EQ(list.Find("#chan"), 1) << "an empty rule ignores case again";

    // "System", "#Chan" and "#chan" are open already, so seven more fill the ten slots.
    for (int i = 3; i < 10; ++i)
        ASSERT_TRUE(list.Open(QString("#c%1").arg(i)));
    EXPECT_TRUE(list.IsFull());
    log.Take();
    EXPECT_FALSE(list.Open("#eleventh"));
    EXPECT_EQ(list.Count(), MaxTabs);
    EXPECT_TRUE(log.events.empty());
    // The last slot is 9, so 10 is the first index outside.
    EXPECT_EQ(list.NameAt(10), "");
    EXPECT_EQ(list.At(10).name, "") << "past the last slot an empty tab, not a crash";
}

// Follows the current marks from several at once, through exactly one, to none, and back to one.
TEST_F(TabListTest, ANewTabIsCurrentBesideTheShownOneUntilOneIsShown) {
    Open({"#a", "#b"});
    EXPECT_EQ(CurrentMarks(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(list.CurrentName(), "System") << "the first current tab";
    EXPECT_EQ(list.CurrentIndex(), 0u);
    EXPECT_EQ(list.NextIndex(), 1u);
    // The two neighbours are counted from different tabs: next from the current index 0, previous
    // from "#a" at 1, which is the first marked tab after "System".
    EXPECT_EQ(list.PreviousIndex(), 0u) << "before the first current tab past the status tab";

    list.Activate("#B");
    EXPECT_EQ(CurrentMarks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(list.CurrentIndex(), 2u);
    EXPECT_EQ(list.NextIndex(), std::nullopt);
    EXPECT_EQ(list.PreviousIndex(), 1u);
    EXPECT_EQ(log.Take(), (Events{"opened 1", "opened 2", "current"}));

    // A name without a tab still takes the mark from the shown tab and sends "current". With no
    // tab marked there are no neighbours, though the index stays at 2.
    list.Activate("#nowhere");
    EXPECT_EQ(CurrentMarks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(list.CurrentName(), "");
    EXPECT_EQ(list.CurrentIndex(), 2u) << "kept from the last tab shown";
    EXPECT_EQ(list.NextIndex(), std::nullopt);
    EXPECT_EQ(list.PreviousIndex(), std::nullopt);
    EXPECT_EQ(log.Take(), Events{"current"});

    // Unlike Activate with an unknown name, a bad index changes nothing and sends nothing.
    EXPECT_FALSE(list.SwitchTo(3));
    EXPECT_TRUE(log.events.empty());
    ASSERT_TRUE(list.SwitchTo(0));
    EXPECT_EQ(CurrentMarks(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(list.PreviousIndex(), std::nullopt);
}

// Closing "#a" at 1 moves "#b" to 1 and "#c" to 2, and marks and topic must move along with the
// name.
TEST_F(TabListTest, ClosingMovesLaterTabsDownAndLeavesTheCurrentIndex) {
    Open({"#a", "#b", "#c"});
    list.MarkKicked("#c", true);
    list.SetTopic("#c", "topic of c");
    ASSERT_TRUE(list.SwitchTo(3));
    log.Take();

    EXPECT_FALSE(list.Close("#gone"));
    ASSERT_TRUE(list.Close("#A"));
    EXPECT_EQ(log.Take(), Events{"closed 1"});
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.At(2).name, "#c");
    EXPECT_TRUE(list.At(2).wasKicked);
    EXPECT_EQ(list.TopicOf("#c"), "topic of c");
    EXPECT_TRUE(list.At(3).name.isEmpty()) << "the freed slot is emptied";
    // The index still says 3 although "#c" now sits at 2. The name is right all the same, because
    // the current mark moved with the tab.
    EXPECT_EQ(list.CurrentIndex(), 3u) << "the caller picks the tab to show";
    EXPECT_EQ(list.CurrentName(), "#c");

    // "#d" takes slot 3, where "#c" was before the move, so leftovers of "#c" would show up here.
    ASSERT_TRUE(list.Open("#d"));
    EXPECT_FALSE(list.At(3).wasKicked) << "a new tab in a slot starts with no marks";
    EXPECT_EQ(list.TopicOf("#d"), "");

    log.Take();
    // Going down from 3 to 0 keeps the index in each signal valid for a listener that removes its
    // own tab at once.
    list.CloseAll();
    EXPECT_EQ(log.Take(), (Events{"closed 3", "closed 2", "closed 1", "closed 0"}))
        << "the last first, so no tab moves";
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.CurrentName(), "");
}

// Marks go by index for unread lines and by name for highlights and kicks; an unknown name or
// index is ignored.
TEST_F(TabListTest, MarksChangeOnlyOnHiddenTabsAndShowingClearsAllButKicked) {
    Open({"#a", "bob"});
    // Opening left the new tabs current beside "System"; this hides them, without which they would
    // take no unread mark or highlight.
    ASSERT_TRUE(list.SwitchTo(0));
    log.Take();

    list.MarkUnread(1);
    list.MarkUnread(1);
    list.MarkHighlighted("BOB");
    list.MarkHighlighted("bob");
    list.MarkHighlighted("System");
    list.MarkHighlighted("nobody");
    list.MarkUnread(7);
    list.MarkKicked("#a", true);
    list.MarkKicked("#a", true);
    // The three signals are the first unread mark on "#a", the first highlight on "bob" and the
    // kick on "#a". The repeats, the shown tab, the unknown name and index 7 add none.
    EXPECT_EQ(log.Take(), (Events{"marks 1", "marks 2", "marks 1"}))
        << "a signal for each change only; the shown tab is never highlighted";
    EXPECT_TRUE(list.At(1).hasUnread);
    EXPECT_TRUE(list.At(2).hasHighlight);
    EXPECT_FALSE(list.At(0).hasHighlight);

    ASSERT_TRUE(list.SwitchTo(1));
    // The marks are cleared before the switch is announced, so a listener to "current" already
    // sees the tab as read.
    EXPECT_EQ(log.Take(), (Events{"marks 1", "current"}));
    EXPECT_FALSE(list.At(1).hasUnread);
    EXPECT_TRUE(list.IsKicked("#a")) << "kicked until joined again, shown or not";

    list.Activate("bob");
    EXPECT_EQ(log.Take(), (Events{"marks 2", "current"}));
    EXPECT_FALSE(list.At(2).hasHighlight);
    list.MarkKicked("#A", false);
    EXPECT_FALSE(list.IsKicked("#a"));
    EXPECT_FALSE(list.IsKicked("#gone"));
}

// Messages and highlights are counted apart on hidden tabs; the events of a
// tab (which say no speaker) are not; showing a tab starts its counts again.
TEST_F(TabListTest, UnreadCountsAcrossTabSwitches) {
    Open({"#a", "bob"});
    ASSERT_TRUE(list.SwitchTo(0));
    const auto counts = [this](std::uint32_t index) {
        return std::pair{list.At(index).unreadMessages, list.At(index).unreadHighlights};
    };
    list.NoteSpeaker("#a", "alice");
    list.NoteSpeaker("#A", "carol");
    list.MarkHighlighted("#a");
    list.MarkUnread(1); // an event line: marked, not counted
    list.NoteSpeaker("System", "server");
    list.NoteSpeaker("nobody", "x");
    // Two speakers and one highlight; the highlight doesn't count as a message of its own.
    EXPECT_EQ(counts(1), std::pair(2u, 1u));
    EXPECT_EQ(counts(0), std::pair(0u, 0u)) << "the shown tab counts nothing";
    EXPECT_EQ(counts(2), std::pair(0u, 0u));

    ASSERT_TRUE(list.SwitchTo(1));
    EXPECT_EQ(counts(1), std::pair(0u, 0u));
    list.NoteSpeaker("#a", "alice");
    EXPECT_EQ(counts(1), std::pair(0u, 0u)) << "read as it comes";
    // "bob" is hidden while "#a" is shown, so this message is still counted after the switch to
    // "System" and goes when "bob" is shown.
    list.NoteSpeaker("bob", "bob");
    list.Activate("System");
    list.NoteSpeaker("#a", "alice");
    EXPECT_EQ(counts(1), std::pair(1u, 0u));
    EXPECT_EQ(counts(2), std::pair(1u, 0u)) << "kept across other switches";
    list.Activate("bob");
    EXPECT_EQ(counts(2), std::pair(0u, 0u));
}

// Lines are passed on as signals the moment they are appended, also within a batch: "batch" and
// "end" just frame them, and "waiting" keeps its place in between.
TEST_F(TabListTest, LinesGoToATabByNameInOrderAndAreRefusedWithoutOne) {
    Open({"#a"});
    log.Take();
    EXPECT_TRUE(list.AppendLine("#A", "<p>one</p>"));
    EXPECT_FALSE(list.AppendLine("#gone", "<p>lost</p>"));
    list.BeginBatch();
    EXPECT_TRUE(list.AppendLine("System", "two"));
    list.ShowWaitingLines();
    EXPECT_TRUE(list.AppendLine("#a", "three"));
    list.EndBatch();
    EXPECT_EQ(log.Take(), (Events{"line 1 <p>one</p>", "batch", "line 0 two", "waiting",
                                  "line 1 three", "end"}))
        << "nothing for a name without a tab; a line marks nothing by itself";
    EXPECT_FALSE(list.At(1).hasUnread) << "the views mark what they could not show";
}

TEST_F(TabListTest, SwitchingSaysWhetherTheTabShownHadUnreadLines) {
    Open({"#a", "#b", "#c"});
    ASSERT_TRUE(list.SwitchTo(0));
    list.MarkUnread(1);
    list.MarkUnread(2);
    list.MarkUnread(3);
    log.Take();

    ASSERT_TRUE(list.SwitchTo(1));
    ASSERT_TRUE(list.SwitchTo(1));
    list.SwitchToNext();
    list.SwitchToPrevious();
    EXPECT_EQ(list.CurrentIndex(), 1u);
    list.Activate("#c");
    EXPECT_FALSE(list.SwitchTo(4));
    list.SwitchToNext();
    EXPECT_EQ(list.CurrentIndex(), 3u) << "no next tab past the last";
    // In order: tab 1 had unread lines, tab 1 again had none, next showed 2 with some, previous
    // showed 1 with none, and "#c" by name says false despite its mark. The refused switch to 4
    // and the step past the last tab add no entry.
    EXPECT_EQ(log.unreadShown, (std::vector<bool>{true, false, true, false, false}))
        << "activated by name the tab is shown as it was left";
    // Activate reported no unread lines but cleared the mark nonetheless.
    EXPECT_FALSE(list.At(3).hasUnread);

    ASSERT_TRUE(list.SwitchTo(0));
    log.Take();
    list.SwitchToPrevious();
    EXPECT_TRUE(log.events.empty()) << "none before the status tab";
}

TEST_F(TabListTest, TopicsAndSpeakersGoByNameAndOnlyARealChangeIsSaid) {
    Open({"#a"});
    log.Take();
    list.SetTopic("#A", "first");
    list.SetTopic("#a", "first");
    list.SetTopic("#nowhere", "lost");
    list.SetTopic("#a", "");
    // One signal for setting the topic and one for emptying it; the same topic again and the name
    // without a tab are silent.
    EXPECT_EQ(log.Take(), (Events{"topic 1", "topic 1"}));
    EXPECT_EQ(list.TopicOf("#a"), "");
    EXPECT_EQ(list.TopicOf("#nowhere"), "");

    // Twenty names are kept, so of n0 to n24 the first five drop out and n5 is the oldest.
    // Speaking again moves n10 to the front instead of adding it, so n5 isn't pushed out.
    for (int i = 0; i < 25; ++i)
        list.NoteSpeaker("#a", QString("n%1").arg(i));
    list.NoteSpeaker("#a", "n10");
    list.NoteSpeaker("#nowhere", "ghost");
    const QStringList speakers = list.RecentSpeakers("#A");
    ASSERT_EQ(speakers.size(), 20);
    EXPECT_EQ(speakers.front(), "n10") << "the last to speak first, once";
    EXPECT_EQ(speakers.count("n10"), 1);
    EXPECT_EQ(speakers.back(), "n5") << "the oldest fall off";
    EXPECT_TRUE(list.RecentSpeakers("#nowhere").isEmpty());
    EXPECT_TRUE(log.events.empty()) << "speakers are no marks";
}

// Only channels by the server's own types are joined again: a private
// talk's name sent as a JOIN would become a channel of that name.
TEST_F(TabListTest, RejoinNamesTheChannelsInOrderNeverAPrivateTalkOrATabLeftBehind) {
    EXPECT_TRUE(list.RejoinNames("#&").isEmpty());
    Open({"#a", "bob", "+local", "*status", "&c"});
    list.MarkKicked("&c", true);
    // "System", "bob", "+local" and "*status" begin with neither type and are left out; the order
    // is that of the tabs.
    EXPECT_EQ(list.RejoinNames("#&"), (QStringList{"#a", "&c"})) << "kicked channels too";
    EXPECT_EQ(list.RejoinNames("#+"), (QStringList{"#a", "+local"}));
    ASSERT_TRUE(list.Close("#a"));
    EXPECT_EQ(list.RejoinNames("#&"), (QStringList{"&c"}));
}

// A hand-over to another server leaves every tab but "System" behind, marked
// for the strip, until this connection uses the name itself.
TEST_F(TabListTest, TabsLeftBehindAreMarkedUntilTakenOver) {
    Open({"#a", "bob"});
    log.Take();
    list.LeaveBehind();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"marks 1", "marks 2"}));
    EXPECT_FALSE(list.IsLeftBehind("System"));
    EXPECT_TRUE(list.IsLeftBehind("#A"));
    EXPECT_TRUE(list.IsLeftBehind("bob"));
    // Left-behind channels are not joined on the new server, even though their tabs are still
    // open.
    EXPECT_TRUE(list.RejoinNames("#").isEmpty());

    // Takes back one tab by name; "bob" stays left behind, and a name without a tab does no harm
    // to the others.
    list.TakeOver("#a");
    list.TakeOver("nobody");
    EXPECT_FALSE(list.IsLeftBehind("#a"));
    EXPECT_TRUE(list.IsLeftBehind("bob"));
    EXPECT_EQ(list.RejoinNames("#"), QStringList{"#a"});
}

} // namespace
} // namespace orvex
