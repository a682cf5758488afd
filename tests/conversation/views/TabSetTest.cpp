// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestTabOwner.h"

#include "conversation/ChatLineFormat.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QScrollBar>
#include <QTextDocument>

namespace orvex {
namespace {

using Timer = std::pair<TimerId, int>;
// The timer start that text in the shown tab should cause. The owner records every start as such a
// pair, so comparing the whole vector also catches a second start.
const Timer kDeferredScroll{TimerId::DeferredScroll, 1000};

// Each line ends with '|', the last one too, and an empty view gives "".
std::string TextOf(const HtmlView* view) {
    return view->document()->toPlainText().replace(u'\n', u'|').toStdString();
}

// Counts the strip's repaints.
class PaintCounter : public QObject {
public:
    // Returning false passes the event on, so the strip still paints while being counted. Other
    // event types add 0.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

using TabSetTest = TabSetFixture;

TEST_F(TabSetTest, TenTabsAtMostWithNamesUniqueInAnyCase) {
    CreateShownLater({"#Chan"});
    EXPECT_FALSE(list.Open("#chan"));
    EXPECT_FALSE(list.Open("SYSTEM"));
    EXPECT_EQ(list.Find("#CHAN"), 1);
    EXPECT_TRUE(list.AppendLine("#CHAN", FormatSysLine("via upper")));
    EXPECT_TRUE(list.AppendLine("#chan", FormatSysLine("via lower")));
    // Both spellings must reach the one tab, and in the order they were sent.
    EXPECT_EQ(TextOf(tabs.TabViewAt(1)), "via upper|via lower|");
    EXPECT_FALSE(list.AppendLine("#elsewhere", FormatSysLine("lost")));
    EXPECT_EQ(TextOf(tabs.TabViewAt(0)), "") << "a fragment for no tab goes nowhere";

    // System and "#Chan" are already open, so these eight fill the limit of ten. The next Open
    // must fail without leaving a name that Find could meet.
    for (int i = 2; i < 10; ++i)
        EXPECT_TRUE(list.Open(QString("#c%1").arg(i))) << i;
    EXPECT_EQ(list.Count(), 10u);
    EXPECT_FALSE(list.Open("#eleventh"));
    EXPECT_EQ(list.Find("#eleventh"), -1);
    // Index 10 is one past the last slot and must give an empty name and a null view.
    EXPECT_EQ(list.NameAt(10), "");
    EXPECT_EQ(tabs.TabViewAt(10), nullptr);
}

TEST_F(TabSetTest, NewTabGetsAHiddenViewBelowTheStripAndACappedCaption) {
    const QString longName = "#a-channel-name-far-wider-than-its-cell";
    ASSERT_TRUE(list.Open(longName));
    HtmlView* view = tabs.TabViewAt(1);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isVisibleTo(&owner));
    // The view starts right under the 19 pixels of the strip and is 320 - 24 - 19 = 277 high.
    EXPECT_EQ(view->geometry(), QRect(0, 19, 240, 320 - 24 - 19));
    EXPECT_EQ(tabs.PaneAt(1).captionWidth, 44);
    EXPECT_EQ(list.NameAt(1), longName) << "the name is stored whole";

    ASSERT_TRUE(list.Open("#a"));
    // Below the cap a cell is as wide as its text plus 4; the long name above hits the cap of 44
    // instead.
    EXPECT_EQ(tabs.PaneAt(2).captionWidth,
              QFontMetrics(tabs.strip->font()).horizontalAdvance("#a") + 4);
}

TEST_F(TabSetTest, HiddenTextMarksUnreadOnceAndShownTextStartsTheScrollTimer) {
    CreateShownLater({"#a"});
    PaintCounter counter;
    // Opening the tab leaves a repaint pending. It is flushed before the filter goes in, or it
    // would be counted with the first line's.
    QCoreApplication::processEvents();
    tabs.strip->installEventFilter(&counter);

    list.AppendLine("#a", FormatInfoLine("one"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(list.At(1).hasUnread);
    // Qt paints from the event loop, so the count is only meaningful after processEvents.
    EXPECT_EQ(counter.paints, 1);
    list.AppendLine("#a", FormatInfoLine("two"));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1) << "a tab already marked is not repainted";
    EXPECT_TRUE(owner.timers.empty());

    // Text for the shown tab takes the other path: it starts the scroll timer and leaves no unread
    // mark.
    list.AppendLine("System", FormatInfoLine("shown"));
    EXPECT_FALSE(list.At(0).hasUnread);
    EXPECT_EQ(owner.timers, std::vector<Timer>{kDeferredScroll});

    // The record is emptied before each step, so every comparison sees only the starts of that
    // step.
    owner.timers.clear();
    ASSERT_TRUE(list.SwitchTo(1));
    EXPECT_FALSE(list.At(1).hasUnread);
    EXPECT_EQ(owner.timers, std::vector<Timer>{kDeferredScroll}) << "switching to unread text";
    owner.timers.clear();
    ASSERT_TRUE(list.SwitchTo(0));
    EXPECT_TRUE(owner.timers.empty()) << "switching to a read tab";
    // With two tabs open, index 2 is one past the end: the switch is refused and the current tab
    // stays.
    EXPECT_FALSE(list.SwitchTo(2));
    EXPECT_EQ(list.CurrentIndex(), 0u);
}

// One strip repaint, one unread mark, one scroll timer start for a batch,
// however many lines it brings; afterwards every view holds its lines.
TEST_F(TabSetTest, BatchMarksHiddenTabsAndStartsTheScrollTimerOnce) {
    CreateShownLater({"#a", "#b"});
    PaintCounter counter;
    QCoreApplication::processEvents();
    tabs.strip->installEventFilter(&counter);

    // Zero stands for "no batch", so a running batch needs a number other than zero.
    EXPECT_EQ(tabs.BatchNumber(), 0u);
    list.BeginBatch();
    const std::uint64_t first = tabs.BatchNumber();
    EXPECT_NE(first, 0u);
    for (int i = 0; i < 1000; ++i) {
        list.AppendLine("#a", FormatInfoLine(QString("a%1").arg(i)));
        list.AppendLine("System", FormatInfoLine(QString("s%1").arg(i)));
    }
    ASSERT_TRUE(list.Open("#new")) << "a tab made during a batch batches too";
    // Makes sure that System is shown and "#new" hidden, then drops the timer starts so far; what
    // is recorded later comes from the batch alone.
    list.SwitchTo(0);
    owner.timers.clear();
    list.AppendLine("#new", FormatInfoLine("new"));
    EXPECT_FALSE(list.At(1).hasUnread) << "marked when the batch ends";
    EXPECT_TRUE(owner.timers.empty());
    list.EndBatch();
    QCoreApplication::processEvents();

    EXPECT_EQ(tabs.BatchNumber(), 0u);
    EXPECT_TRUE(list.At(1).hasUnread);
    EXPECT_FALSE(list.At(2).hasUnread) << "no line, no mark";
    EXPECT_TRUE(list.At(3).hasUnread);
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(owner.timers, std::vector<Timer>{kDeferredScroll});
    // Only the tail is compared, so the check does not depend on how many of the earlier lines a
    // view keeps.
    EXPECT_TRUE(TextOf(tabs.TabViewAt(1)).ends_with("|a998|a999|"));
    EXPECT_TRUE(TextOf(tabs.TabViewAt(0)).ends_with("|s998|s999|"));
    EXPECT_EQ(TextOf(tabs.TabViewAt(3)), "new|");

    // Batches nest: only the outer end closes this one. Its number must differ from the first
    // batch's, so that state kept from an old batch cannot pass for the current one.
    list.BeginBatch();
    list.BeginBatch();
    EXPECT_NE(tabs.BatchNumber(), first);
    list.AppendLine("#b", FormatInfoLine("nested"));
    list.EndBatch();
    EXPECT_EQ(TextOf(tabs.TabViewAt(2)), "") << "the inner end shows nothing yet";
    list.EndBatch();
    // After the end the lines are written from the event loop, so the test keeps it turning until
    // text appears. The limit of 30 seconds turns a line that never comes into a failed check
    // instead of a hang.
    const QDeadlineTimer limit(30000);
    while (TextOf(tabs.TabViewAt(2)).empty() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(TextOf(tabs.TabViewAt(2)), "nested|") << "shown by the next frame at the latest";
    // This end has no matching begin. It must not upset the nesting count, as the batches after it
    // have to open and close as usual.
    list.EndBatch();

    // No events run between this end and the next line, so "batched" is still waiting when "typed"
    // arrives. Writing "typed" straight away on its own would put the two in the wrong order.
    list.BeginBatch();
    list.AppendLine("#b", FormatInfoLine("batched"));
    list.EndBatch();
    list.AppendLine("#b", FormatInfoLine("typed"));
    EXPECT_EQ(TextOf(tabs.TabViewAt(2)), "nested|batched|typed|")
        << "a line outside a batch comes after what waits, at once";
    list.BeginBatch();
    list.AppendLine("#b", FormatInfoLine("before a ping"));
    // Writes what has gathered so far without ending the batch, so the next line waits again until
    // ShowWaitingLines is called after the end.
    list.ShowWaitingLines();
    EXPECT_EQ(TextOf(tabs.TabViewAt(2)), "nested|batched|typed|before a ping|");
    list.AppendLine("#b", FormatInfoLine("after it"));
    EXPECT_EQ(TextOf(tabs.TabViewAt(2)), "nested|batched|typed|before a ping|")
        << "the batch goes on holding";
    list.EndBatch();
    list.ShowWaitingLines();
    EXPECT_EQ(TextOf(tabs.TabViewAt(2)), "nested|batched|typed|before a ping|after it|");
}

TEST_F(TabSetTest, OneViewShownAtATime) {
    CreateShownLater({"#a", "bob"});
    // Asks each view whether it would be visible within the owner, which works without the owner
    // being on screen. One entry per tab shows both that the right view is up and that the others
    // are hidden.
    const auto shown = [&] {
        std::vector<bool> visible;
        for (std::uint32_t i = 0; i < list.Count(); ++i)
            visible.push_back(tabs.TabViewAt(i)->isVisibleTo(&owner));
        return visible;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

    list.AppendLine("bob", FormatMessageLine("bob", "hi"));
    // The name matches in any case, but CurrentName gives it back as the tab was opened. The tab
    // has unread text here, which would start the timer with SwitchTo but must not with Activate.
    list.Activate("BOB");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(list.CurrentIndex(), 2u);
    EXPECT_EQ(list.CurrentName(), "bob");
    EXPECT_EQ(tabs.CurrentTabView(), tabs.TabViewAt(2));
    EXPECT_FALSE(list.At(2).hasUnread);
    EXPECT_TRUE(owner.timers.empty()) << "activating never starts the scroll timer";

    // A name without a tab still hides the view shown before, and leaves no current name.
    list.Activate("#nowhere");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(list.CurrentName(), "");
}

TEST_F(TabSetTest, NextAndPreviousStopAtTheEnds) {
    CreateShownLater({"#a", "#b"});
    // At either end the call changes nothing; it does not wrap round to the other side.
    list.SwitchToPrevious();
    EXPECT_EQ(list.CurrentIndex(), 0u);
    list.SwitchToNext();
    list.SwitchToNext();
    EXPECT_EQ(list.CurrentIndex(), 2u);
    list.SwitchToNext();
    EXPECT_EQ(list.CurrentIndex(), 2u);
    EXPECT_EQ(list.CurrentName(), "#b");
    list.SwitchToPrevious();
    EXPECT_EQ(list.CurrentName(), "#a");
}

TEST_F(TabSetTest, ClosingMovesLaterTabsDownWithAllTheirState) {
    CreateShownLater({"#a", "#b", "#c", "#d"});
    list.AppendLine("#c", FormatInfoLine("c-line"));
    list.MarkKicked("#C", true);
    // The QPointer turns null when the closed widget is deleted. The plain pointers are kept to
    // prove that the later tabs bring their own widgets along and do not get new ones.
    QPointer<HtmlView> closedView = tabs.TabViewAt(2);
    HtmlView* viewC = tabs.TabViewAt(3);
    HtmlView* viewD = tabs.TabViewAt(4);

    EXPECT_FALSE(list.Close("#gone"));
    // "#b" sits in slot 2, so "#c" moves from 3 to 2 and "#d" from 4 to 3. The tab's marks and the
    // pane's view, counter and recent lines must move together, or a tab would go on with another
    // one's text.
    ASSERT_TRUE(list.Close("#B"));
    EXPECT_EQ(list.Count(), 4u);
    EXPECT_TRUE(closedView.isNull());
    const ConversationTab& c = list.At(2);
    const TabPane& cPane = tabs.PaneAt(2);
    EXPECT_EQ(c.name, "#c");
    EXPECT_TRUE(c.hasUnread);
    EXPECT_TRUE(c.wasKicked);
    EXPECT_EQ(cPane.view.window, viewC);
    EXPECT_EQ(cPane.view.linesSinceReset, 1u);
    EXPECT_EQ(cPane.view.recentLines, QStringList{FormatInfoLine("c-line")});
    EXPECT_EQ(list.At(3).name, "#d");
    EXPECT_EQ(tabs.PaneAt(3).view.window, viewD);
    // The slot left over at the end is blanked, so no name or lines of "#d" remain there in a
    // second copy.
    EXPECT_TRUE(list.At(4).name.isEmpty());
    EXPECT_TRUE(tabs.PaneAt(4).view.recentLines.isEmpty());
    EXPECT_TRUE(list.IsKicked("#c"));
    EXPECT_FALSE(list.IsKicked("#d"));
    EXPECT_FALSE(list.IsKicked("#gone"));

    ASSERT_TRUE(list.Open("#c-again"));
    EXPECT_FALSE(list.At(4).wasKicked) << "a new tab in a slot starts unkicked";
}

TEST_F(TabSetTest, DeferredScrollAddsAnEmptyLineAndScrollsWhenAutoScrollIsOn) {
    // Sixty lines are more than the view can show, which gives the scroll bar a range; the ASSERT
    // below guards that, since with a maximum of 0 the scroll checks would prove nothing.
    for (int i = 0; i < 60; ++i)
        list.AppendLine("System", FormatInfoLine(QString("line %1").arg(i)));
    QCoreApplication::processEvents();
    QScrollBar* bar = tabs.CurrentTabView()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    // Moves away from the end, so that staying at 0 and jumping to the maximum can be told apart.
    bar->setValue(0);
    owner.autoScroll = false;
    tabs.DeferredScroll();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    // The empty line is added and counted even with auto-scroll off: 60 + 1 = 61 here, and 62
    // after the second call. The setting decides only about the scrolling.
    EXPECT_EQ(tabs.PaneAt(0).view.linesSinceReset, 61u);
    EXPECT_EQ(tabs.PaneAt(0).view.recentLines.back(), "<span></span>");

    owner.autoScroll = true;
    tabs.DeferredScroll();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(tabs.PaneAt(0).view.linesSinceReset, 62u);
}

TEST_F(TabSetTest, ClearCurrentTabLeavesOnlyTheNotice) {
    CreateShownLater({"#a"});
    list.AppendLine("System", FormatInfoLine("old"));
    list.AppendLine("#a", FormatInfoLine("kept"));
    // The line for System has already started the timer once; without this the comparison below
    // would find two starts.
    owner.timers.clear();
    tabs.ClearCurrentTab();
    EXPECT_EQ(TextOf(tabs.TabViewAt(0)), "Current tab has been cleared.|");
    // The notice goes in as an ordinary line after the reset: it counts as 1, joins the recent
    // lines and starts the scroll timer.
    EXPECT_EQ(tabs.PaneAt(0).view.linesSinceReset, 1u);
    EXPECT_EQ(tabs.PaneAt(0).view.recentLines.back(), FormatSysLine("Current tab has been cleared."));
    EXPECT_EQ(owner.timers, std::vector<Timer>{kDeferredScroll});
    EXPECT_EQ(TextOf(tabs.TabViewAt(1)), "kept|");
}

TEST_F(TabSetTest, ClosingAllTabsRemovesEveryView) {
    CreateShownLater({"#a"});
    QPointer<HtmlView> a = tabs.TabViewAt(1);
    list.CloseAll();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_TRUE(a.isNull());
    // The slots stay readable after the tabs are gone and must be back at their starting values.
    EXPECT_EQ(tabs.PaneAt(1).view.linesSinceReset, 0u);
}

struct ItemState {
    std::string text;
    bool enabled;
    bool operator==(const ItemState&) const = default;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ItemState.
// Without it a mismatch would be printed as raw bytes.
void PrintTo(const ItemState& item, std::ostream* out) {
    *out << '"' << item.text << "\" " << (item.enabled ? "enabled" : "grayed");
}

class TabMenuTest : public TabSetFixture {
protected:
    ItemState Item(CommandId command) {
        QAction* item = owner.FindMenuItem(command);
        EXPECT_NE(item, nullptr) << static_cast<int>(command);
        // EXPECT_NE lets the test run on, so a missing item gives an empty, disabled state here
        // instead of a null pointer being read.
        return item ? ItemState{item->text().toStdString(), item->isEnabled()} : ItemState{};
    }
    bool Enabled(CommandId command) { return Item(command).enabled; }
};

TEST_F(TabMenuTest, SwitchItemsShowTabNamesOrEmpty) {
    CreateShownLater({"#a&b", "#a-name-longer-than-twenty"});
    // An '&' in a Qt menu text marks the shortcut letter, so one in a name is doubled to show as
    // itself. The long name is cut to its first 20 characters, and the slots without a tab are
    // disabled.
    const std::vector<ItemState> expected{{"System", true},
                                          {"#a&&b", true},
                                          {"#a-name-longer-than-", true},
                                          {"<empty>", false},
                                          {"<empty>", false}};
    std::vector<ItemState> items;
    for (CommandId command :
         {CommandId::SwitchToTab1, CommandId::SwitchToTab2, CommandId::SwitchToTab3,
          CommandId::SwitchToTab4, CommandId::SwitchToTab5})
        items.push_back(Item(command));
    EXPECT_EQ(items, expected);
}

TEST_F(TabMenuTest, TabAndConnectionItemsFollowTheState) {
    CreateShownLater({"#a"});
    EXPECT_FALSE(Enabled(CommandId::CloseCurrentTab)) << "Close Current Tab on System";
    EXPECT_FALSE(Enabled(CommandId::UsersList)) << "Users List on System";
    EXPECT_TRUE(Enabled(CommandId::ClearCurrentTab)) << "Clear Current Tab";
    // The items follow the switch without a call to RefreshMenuState from the test.
    list.SwitchTo(1);
    EXPECT_TRUE(Enabled(CommandId::CloseCurrentTab));
    EXPECT_FALSE(Enabled(CommandId::UsersList)) << "Users List while disconnected";

    struct ConnectionCase {
        bool connecting, connected, connectEnabled, disconnectEnabled;
    };
    // Either flag is enough to offer Disconnect and withhold Connect, so the two are always
    // opposite. The users list needs a finished connection: while merely connecting it stays
    // disabled.
    for (const ConnectionCase row :
         {ConnectionCase{false, false, true, false}, ConnectionCase{true, false, false, true},
          ConnectionCase{false, true, false, true}, ConnectionCase{true, true, false, true}}) {
        owner.connecting = row.connecting;
        owner.connected = row.connected;
        // The owner's flags are plain fields that announce nothing, so the menu takes them over
        // only when refreshed.
        tabs.RefreshMenuState();
        EXPECT_EQ(Enabled(CommandId::Connect), row.connectEnabled)
            << row.connecting << row.connected;
        EXPECT_EQ(Enabled(CommandId::Disconnect), row.disconnectEnabled)
            << row.connecting << row.connected;
        EXPECT_EQ(Enabled(CommandId::UsersList), row.connected);
    }

    QAction* autoScroll = owner.FindMenuItem(CommandId::ToggleAutoScroll);
    EXPECT_TRUE(autoScroll->isChecked());
    owner.autoScroll = false;
    tabs.RefreshMenuState();
    EXPECT_FALSE(autoScroll->isChecked());
}

TEST_F(TabMenuTest, LastMessagesShowTheNewestFirst) {
    // Entries 0, 3, 6 and 9 are left empty, so gaps fall at both ends and in the middle of the
    // history.
    for (int i = 0; i < 10; ++i)
        owner.history[i] = i % 3 == 0 ? QString() : QString("entry %1").arg(i);
    tabs.RefreshLastMessagesMenu();
    const CommandId commands[] = {CommandId::LastMessage0, CommandId::LastMessage1,
                                  CommandId::LastMessage2, CommandId::LastMessage3,
                                  CommandId::LastMessage4, CommandId::LastMessage5,
                                  CommandId::LastMessage6, CommandId::LastMessage7,
                                  CommandId::LastMessage8, CommandId::LastMessage9};
    for (int k = 0; k < 10; ++k) {
        // Item k shows entry 9 - k: item 0 is entry 9, which is empty, and item 1 reads "entry 8".
        // An empty entry keeps its place as a disabled item; the ones after it do not move up.
        const int entry = 9 - k;
        const ItemState expected = entry % 3 == 0
                                       ? ItemState{"<empty>", false}
                                       : ItemState{"entry " + std::to_string(entry), true};
        EXPECT_EQ(Item(commands[k]), expected) << "item " << k;
    }
}

} // namespace
} // namespace orvex
