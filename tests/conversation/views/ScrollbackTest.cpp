// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestTabOwner.h"

#include "conversation/ChatLineFormat.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDeadlineTimer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include <optional>

namespace orvex {
namespace {

QString Numbered(int i) {
    return FormatInfoLine(QString("L%1").arg(i));
}

class ScrollbackTest : public TabSetFixture {
protected:
    void Open(std::uint32_t limit) {
        tabs.SetScrollback(limit);
        ASSERT_TRUE(list.Open("#c"));
        list.Activate("#c");
        view = tabs.TabViewAt(1);
        ASSERT_NE(view, nullptr);
    }

    // One by one, or as one batch of the list.
    void Add(int first, int last, bool batch) {
        if (batch)
            list.BeginBatch();
        for (int i = first; i <= last; ++i)
            list.AppendLine("#c", Numbered(i));
        if (batch) {
            list.EndBatch();
            list.ShowWaitingLines();
        }
        QCoreApplication::processEvents();
        WaitUntilWritten();
    }

    void WaitUntilWritten() {
        QDeadlineTimer deadline(30000);
        while (tabs.PaneAt(1).view.unwritten > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    QString TopLine() const { return view->cursorForPosition(QPoint(2, 2)).block().text(); }
    // The lines in the document, the empty paragraph after the last one aside.
    int LinesShown() const { return view->document()->blockCount() - 1; }
    QString FirstLine() const { return view->document()->firstBlock().text(); }
    QScrollBar& Bar() const { return *view->verticalScrollBar(); }

    // Puts line `line` (counted from 1 in the document) at the top of the view.
    void ReadFrom(int line) {
        const QTextBlock block = view->document()->findBlockByNumber(line - 1);
        Bar().setValue(
            static_cast<int>(view->document()->documentLayout()->blockBoundingRect(block).top()));
    }

    HtmlView* view = nullptr;
};

// Lines in, lines kept, and where the view stands: at the end it follows the
// new lines; a user reading further up stays on the line they read, with a
// mark of what came below, unless that line itself went.
TEST_F(ScrollbackTest, KeepsTheLastLinesAndTheLineTheUserReads) {
    struct Case {
        std::uint32_t limit;
        int before;                  // lines added one by one first
        int added;                   // then these
        bool batch;                  // as one batch
        std::optional<int> readFrom; // the user scrolls to this line before `added`
        int firstKept;
        std::optional<int> topAfter; // the line at the top afterwards; none: at the end
    };
    const Case cases[] = {
        {100, 0, 50, false, {}, 1, {}},          {100, 100, 150, false, {}, 151, {}},
        {100, 0, 1000, true, {}, 901, {}},       {5000, 3000, 3000, true, {}, 1001, {}},
        {100000, 0, 1500, true, {}, 1, {}},      {100, 100, 30, false, 60, 31, 60},
        {100, 100, 30, true, 60, 31, 60},        {100, 100, 30, false, 10, 31, 31},
        {200, 200, 1000, true, 150, 1001, 1001},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.limit << ": " << row.before << "+" << row.added);
        list.Close("#c");
        Open(row.limit);
        Add(1, row.before, false);
        if (row.readFrom) {
            ReadFrom(*row.readFrom);
            ASSERT_EQ(TopLine(), QString("L%1").arg(*row.readFrom));
            ASSERT_FALSE(view->IsFollowingEnd());
        }
        Add(row.before + 1, row.before + row.added, row.batch);
        const int last = row.before + row.added;
        EXPECT_EQ(LinesShown(), std::min<int>(static_cast<int>(row.limit), last));
        EXPECT_EQ(FirstLine(), QString("L%1").arg(row.firstKept));
        EXPECT_EQ(view->document()->lastBlock().previous().text(), QString("L%1").arg(last));
        if (row.topAfter) {
            EXPECT_EQ(TopLine(), QString("L%1").arg(*row.topAfter));
            EXPECT_TRUE(view->IsNewLinesMarkShown());
        } else {
            EXPECT_EQ(Bar().value(), Bar().maximum());
            EXPECT_FALSE(view->IsNewLinesMarkShown());
        }
    }
}

TEST_F(ScrollbackTest, TheMarkTakesTheUserDownAndTheViewFollowsAgain) {
    Open(100);
    Add(1, 80, false);
    ReadFrom(20);
    Add(81, 90, false);
    ASSERT_TRUE(view->IsNewLinesMarkShown());
    auto* mark = view->findChild<QToolButton*>("NewLinesMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text(), "New messages below");
    mark->click();
    EXPECT_EQ(Bar().value(), Bar().maximum());
    EXPECT_FALSE(view->IsNewLinesMarkShown());
    Add(91, 150, false);
    EXPECT_EQ(Bar().value(), Bar().maximum()) << "back at the end, it follows the lines";
    EXPECT_EQ(FirstLine(), "L51");
}

// A flood followed from the end writes only what a screen shows, then the
// rest once the lines pause, the view staying at the end.
TEST_F(ScrollbackTest, AFloodAtTheEndWritesItsEndFirstAndTheRestLater) {
    Open(5000);
    list.BeginBatch();
    for (int i = 1; i <= 20000; ++i)
        list.AppendLine("#c", Numbered(i));
    EXPECT_LE(tabs.PaneAt(1).view.waiting.size(), 5000);
    list.EndBatch();
    list.ShowWaitingLines();
    EXPECT_EQ(LinesShown(), LinesWrittenAtOnce);
    EXPECT_EQ(FirstLine(), QString("L%1").arg(20001 - LinesWrittenAtOnce));
    WaitUntilWritten();
    QCoreApplication::processEvents();
    EXPECT_EQ(LinesShown(), 5000);
    EXPECT_EQ(FirstLine(), "L15001");
    EXPECT_EQ(Bar().value(), Bar().maximum());
    ReadFrom(100);
    Add(20001, 20010, false);
    EXPECT_EQ(TopLine(), "L15100") << "the view stays on the line read";
}

// A smaller limit set later trims what is shown; the cycle's clear never comes.
TEST_F(ScrollbackTest, ALowerLimitTrimsAndNoAutomaticClearHappens) {
    Open(1000);
    Add(1, 600, false);
    tabs.SetScrollback(100);
    EXPECT_EQ(LinesShown(), 100);
    EXPECT_EQ(FirstLine(), "L501");
    EXPECT_FALSE(view->document()->toPlainText().contains("automatically cleared"));
}

} // namespace
} // namespace orvex
