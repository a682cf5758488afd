// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/views/ChatView.h"

#include "conversation/ChatLineFormat.h"
#include "platform/html/HtmlView.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace orvex {
namespace {

// Exercises a chat view from creation to copying: lines go in as HTML fragments, and the checks
// read back the document's plain text, the line counter and the recent lines. The fixture
// initialises the HTML view class, creates a view on a parent that is not shown and resets it, in
// that order, so each test starts with an empty document. Appending past the limit clears the view
// and puts the recent lines back under a notice. Holding a view delays writing until the release,
// which must give the same result as appending line by line.
class ChatViewTest : public testing::Test {
protected:
    void SetUp() override {
        // The ASSERTs stop SetUp, and gtest then skips the test body, so no test goes on to use a
        // null window.
        ASSERT_TRUE(InitializeHtmlViewClass());
        parent.resize(240, 200);
        CreateChatView(view, &parent, QRect(0, 19, 240, 157));
        ASSERT_NE(view.window, nullptr);
        ResetChatView(view);
    }

    std::string PlainText() const {
        // Each line ends its own paragraph, so the text has a '|' after the last line too: two
        // lines read "L1|L2|".
        return view.window->document()->toPlainText().replace(u'\n', u'|').toStdString();
    }

    void AppendNumbered(int first, int last) {
        for (int i = first; i <= last; ++i)
            AppendHtml(view, FormatInfoLine(QString("L%1").arg(i)));
    }

    // The view's widget is a child of this parent, and Qt deletes it together with the parent.
    QWidget parent;
    ChatView view;
};

// Builds the text PlainText gives for such lines: Numbered(9, 11) is "L9|L10|L11|".
std::string Numbered(int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i)
        text += "L" + std::to_string(i) + "|";
    return text;
}

TEST_F(ChatViewTest, CreatedHiddenWithItsGeometry) {
    // isVisibleTo asks whether the view would show if the parent did; isVisible would be false
    // here in any case, as the parent is not shown.
    EXPECT_FALSE(view.window->isVisibleTo(&parent));
    EXPECT_EQ(view.window->geometry(), QRect(0, 19, 240, 157));
    EXPECT_EQ(view.window->parentWidget(), &parent);
}

TEST_F(ChatViewTest, ClearsOnTheLineAfterTwoHundredAndKeepsTheLastTen) {
    AppendNumbered(1, 200);
    EXPECT_EQ(view.linesSinceReset, 200u);
    EXPECT_EQ(PlainText(), Numbered(1, 200)) << "200 lines fit without a clear";

    AppendNumbered(201, 201);
    EXPECT_EQ(PlainText(),
              std::string("* Chat window has been automatically cleared|") + Numbered(191, 201));
    EXPECT_EQ(view.linesSinceReset, 12u);
    EXPECT_EQ(view.recentLines.size(), 10);
    EXPECT_EQ(view.recentLines.front(), FormatInfoLine("L192"));

    AppendNumbered(202, 389);
    EXPECT_EQ(view.linesSinceReset, 200u) << "put-back lines count towards the next clear";
    AppendNumbered(390, 390);
    EXPECT_EQ(PlainText(),
              std::string("* Chat window has been automatically cleared|") + Numbered(380, 390));
}

TEST_F(ChatViewTest, TheLinesKeptSettingMovesTheClear) {
    for (const std::uint32_t kept : {20u, 1000u}) {
        SCOPED_TRACE(kept);
        ResetChatView(view);
        view.linesKept = kept;
        const int last = static_cast<int>(kept);
        AppendNumbered(1, last);
        EXPECT_EQ(PlainText(), Numbered(1, last));
        AppendNumbered(last + 1, last + 1);
        EXPECT_EQ(PlainText(), std::string("* Chat window has been automatically cleared|") +
                                   Numbered(last - 9, last + 1));
    }
}

TEST_F(ChatViewTest, ShortHistoryAndEmptyLinesCount) {
    AppendNumbered(1, 2);
    // A fragment without text adds no paragraph, yet it counts as a line and takes a place among
    // the recent lines.
    AppendHtml(view, "<span></span>");
    EXPECT_EQ(view.linesSinceReset, 3u);
    // Putting the counter at the limit forces a clear on the next line. With a history of only
    // three, the notice, those three and L3 make 5, while the empty one leaves no trace in the
    // text.
    view.linesSinceReset = AutoClearLines;
    AppendNumbered(3, 3);
    EXPECT_EQ(PlainText(), "* Chat window has been automatically cleared|L1|L2|L3|");
    EXPECT_EQ(view.linesSinceReset, 5u);
}

TEST_F(ChatViewTest, ResetEmptiesTheViewButKeepsRecentLines) {
    AppendNumbered(1, 4);
    ResetChatView(view);
    EXPECT_EQ(view.linesSinceReset, 0u);
    EXPECT_EQ(PlainText(), "");
    // The recent lines outlive a reset, because the automatic clear needs them to refill the view
    // it has just emptied.
    EXPECT_EQ(view.recentLines.size(), 4);
}

// A held view, once released, holds what the same lines give one at a time,
// whether the batch clears the view several times, once or not at all.
TEST_F(ChatViewTest, ReleasedBatchEqualsTheLinesAddedOneByOne) {
    struct BatchCase {
        int before; // lines added one by one first
        int batch;
    };
    for (const BatchCase row : {BatchCase{0, 1000}, {150, 100}, {195, 3}, {199, 30}, {0, 0}}) {
        ChatView single, held;
        for (ChatView* each : {&single, &held}) {
            CreateChatView(*each, &parent, QRect(0, 19, 240, 157));
            ResetChatView(*each);
        }
        const auto add = [](ChatView& to, int first, int last) {
            for (int i = first; i <= last; ++i)
                AppendHtml(to, FormatInfoLine(QString("L%1").arg(i)));
        };
        add(single, 1, row.before + row.batch);
        add(held, 1, row.before);
        // Only the second part is held, so the batch starts from a counter and recent lines that
        // earlier lines have already moved.
        HoldChatView(held);
        add(held, row.before + 1, row.before + row.batch);
        ReleaseChatView(held);
        const auto text = [](const ChatView& of) { return of.window->document()->toPlainText(); };
        const std::string where = std::to_string(row.before) + "+" + std::to_string(row.batch);
        EXPECT_EQ(text(held), text(single)) << where;
        EXPECT_EQ(held.linesSinceReset, single.linesSinceReset) << where;
        EXPECT_EQ(held.recentLines, single.recentLines) << where;
        // Both widgets belong to the fixture's parent, which outlives the loop, so each round
        // removes its own.
        delete single.window.data();
        delete held.window.data();
    }
}

// 100,000 lines: clears at line 201 and every 189 lines after it, the last
// at line 99,993, which puts back lines 99,983 to 99,992.
TEST_F(ChatViewTest, HugeBatchKeepsOnlyWhatSurvivesTheCycle) {
    HoldChatView(view);
    qsizetype mostWaiting = 0;
    for (int i = 1; i <= 100000; ++i) {
        AppendHtml(view, FormatInfoLine(QString("L%1").arg(i)));
        // The peak is taken after each append, so the bound holds during the flood and not just at
        // its end: lines that a later clear would drop must not pile up.
        mostWaiting = std::max(mostWaiting, view.waiting.size());
    }
    EXPECT_LE(mostWaiting, qsizetype{AutoClearLines});
    EXPECT_EQ(PlainText(), "") << "nothing is written before the release";
    ReleaseChatView(view);
    EXPECT_EQ(PlainText(), std::string("* Chat window has been automatically cleared|") +
                               Numbered(99983, 100000));
    EXPECT_EQ(view.linesSinceReset, 19u);
    // The recent lines follow the newest line, not the last clear, so they start at 99,991 and not
    // at 99,983.
    QStringList lastTen;
    for (int i = 99991; i <= 100000; ++i)
        lastTen << FormatInfoLine(QString("L%1").arg(i));
    EXPECT_EQ(view.recentLines, lastTen);

    AppendNumbered(100001, 100001);
    EXPECT_EQ(PlainText(), std::string("* Chat window has been automatically cleared|") +
                               Numbered(99983, 100001))
        << "released, it writes at once again";
}

// Pixels close to `colour` in a grab of the view; text edges blend with the
// white page, so the core of the strokes is what counts.
int PixelsNear(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The distance is the sum over the three channels. Against pure red, (255, 30, 29) is
            // 59 away and counts, while (255, 30, 30) is 60 away and does not.
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <
                60)
                ++count;
        }
    return count;
}

TEST_F(ChatViewTest, ClassesShowTheirColours) {
    struct ColourCase {
        const char* text;
        QString fragment;
        QColor colour;
    };
    // The "body" row has no fragment of its own, as the "nick" row's message already holds that
    // word; the append loop skips it, but its colour is still checked.
    const ColourCase cases[] = {
        {"nick", FormatMessageLine("nick", "body"), QColor(0, 0, 255)},
        {"body", {}, QColor(0, 0, 0)},
        {"sys", FormatSysLine("sys"), QColor(255, 0, 0)},
        {"info", FormatInfoLine("info"), QColor(0, 128, 0)},
        {"notice", FormatNoticeLine("n", "notice", false), QColor(128, 0, 0)},
        {"me", FormatActionLine("a", "me"), QColor(255, 165, 0)},
        {"topic", FormatTopicLine("topic"), QColor(128, 0, 128)},
    };
    for (const ColourCase& row : cases)
        if (!row.fragment.isEmpty())
            AppendHtml(view, row.fragment);

    const QString text = view.window->document()->toPlainText();
    for (const ColourCase& row : cases) {
        QTextCursor cursor(view.window->document());
        // QTextCursor::charFormat describes the character before the cursor, hence the + 1 to
        // stand behind the word's first letter. The \b marks keep a short word such as "me" from
        // matching inside a longer one.
        cursor.setPosition(text.indexOf(QRegularExpression(QString("\\b%1\\b").arg(row.text))) + 1);
        EXPECT_EQ(cursor.charFormat().foreground().color(), row.colour) << row.text;
    }
    QTextCursor time(view.window->document());
    // The first '(' opens the time of the first message, so the cursor stands just behind it.
    time.setPosition(text.indexOf('(') + 1);
    EXPECT_EQ(time.charFormat().foreground().color(), QColor(128, 128, 128)) << "time";
    EXPECT_EQ(view.window->document()->defaultFont().pointSizeF(), 8.0);

    // The extra height leaves room for the lines and a stretch of bare page below them, where the
    // white background is sampled. The grab draws the widget itself, so the parent need not be
    // shown.
    view.window->resize(240, 400);
    view.window->show();
    const QImage image = view.window->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 20, image.height() - 5), QColor(Qt::white));
    for (const ColourCase& row : cases)
        EXPECT_GT(PixelsNear(image, row.colour), 0) << row.text << " is drawn in its colour";
}

TEST_F(ChatViewTest, SelectAllCopyAndPasteToInput) {
    AppendHtml(view, FormatMessageLine("bob", "hello & bye"));
    QLineEdit input;
    // The text already in the input must survive, with the copied text coming after it.
    input.setText("say: ");
    EXPECT_FALSE(HasSelection(view.window));

    SelectAllText(view.window);
    EXPECT_TRUE(HasSelection(view.window));
    CopySelectionToInput(view.window, &input);
    // CopySelectionToInput fills the clipboard as well as the input, so both are checked after the
    // one call.
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("bob (")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("hello & bye"));
    EXPECT_TRUE(input.text().startsWith("say: bob (")) << input.text().toStdString();
    // The input line is one line: what was several lines in the view goes in
    // joined by blanks, so nothing after a line break is lost on sending.
    EXPECT_FALSE(input.text().contains(QRegularExpression("[\\r\\n\\x{2029}]")));
    EXPECT_TRUE(input.text().endsWith("hello & bye")) << input.text().toStdString();
}

} // namespace
} // namespace orvex
