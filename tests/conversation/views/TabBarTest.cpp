// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestTabOwner.h"

#include "conversation/ChatLineFormat.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

namespace orvex {
namespace {

// Checks what the tab strip draws and which tab a tap picks. Drawing is tested by grabbing the
// strip into an image and comparing pixels with the fill colours below, or by counting caption
// pixels within a cell. Cell positions are worked out from the panes' caption widths, so the tests
// do not depend on how wide the font draws a name. State is changed through the list, and each
// check of the drawing needs a fresh grab after the change.
const QColor kBackground(228, 235, 235);
const QColor kHiddenCell(206, 219, 219);
const QColor kShownCell(253, 253, 253);
const QColor kFrame(156, 155, 145);
const QColor kShade(204, 201, 205);

class TabBarTest : public TabSetFixture {
protected:
    QImage Strip() { return tabs.strip->grab().toImage(); }

    // Caption pixels: well away from every fill colour of the strip.
    static bool IsInk(QColor c, bool red) {
        // The limit of 150 lies just under the frame's channels of 156 and 155, so frame and
        // baseline pixels do not count as black ink. Red ink needs low green and blue as well,
        // because the pale fills also have a red above 180.
        return red ? c.red() > 180 && c.green() < 150 && c.blue() < 150
                   : c.red() < 150 && c.green() < 150 && c.blue() < 150;
    }
    // Counts over the full height, with `left` included and `right` left out. The range is cut to
    // the image, so a cell partly outside the strip can be passed as it is.
    int InkIn(const QImage& image, int left, int right, bool red) {
        int count = 0;
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
            for (int y = 0; y < image.height(); ++y)
                count += IsInk(image.pixelColor(x, y), red);
        return count;
    }
    // Gives the first x behind a cell, for a strip that is not shifted: a margin of 2, then the
    // cells with one gap pixel between them. With widths 40 and 30, Right(0) is 42 and Right(1) is
    // 2 + 40 + 1 + 30 = 73. The next cell therefore starts at Right(index) + 1.
    int Right(std::uint32_t index) {
        int x = 2;
        for (std::uint32_t i = 0; i <= index; ++i)
            x += tabs.PaneAt(i).captionWidth + (i < index ? 1 : 0);
        return x;
    }
};

TEST_F(TabBarTest, CreatedFullWidthAtTheTop) {
    EXPECT_EQ(tabs.strip->geometry(), QRect(0, 0, 240, 19));
    EXPECT_EQ(tabs.strip->Id(), ControlId::TabStrip);
    ASSERT_TRUE(tabs.stripFont.has_value());
    EXPECT_EQ(tabs.stripFont->family(), "Verdana");
    EXPECT_EQ(tabs.stripFont->pixelSize(), 10);
}

TEST_F(TabBarTest, OneShownTabIsRaisedOverTheBaseline) {
    const QImage image = Strip();
    const int right = Right(0);
    EXPECT_EQ(image.pixelColor(239, 10), kBackground);
    EXPECT_EQ(image.pixelColor(1, 10), kBackground) << "left margin";
    EXPECT_EQ(image.pixelColor(0, 18), kFrame) << "baseline from x = 0";
    EXPECT_EQ(image.pixelColor(239, 18), kFrame) << "baseline to the right edge";
    // The shown cell covers the baseline so that it joins the page below; the baseline goes on at
    // both sides of it.
    EXPECT_EQ(image.pixelColor(4, 18), kShownCell) << "no baseline under the shown cell";
    EXPECT_EQ(image.pixelColor(2, 2), kShownCell) << "the frame leaves the corners open";
    EXPECT_EQ(image.pixelColor(3, 2), kFrame) << "top edge";
    EXPECT_EQ(image.pixelColor(2, 10), kFrame) << "left edge";
    EXPECT_EQ(image.pixelColor(right - 1, 18), kFrame) << "right edge";
    // The shade is a single column beside the cell that starts lower than the frame: row 3 is
    // still background, rows 4 and 17 are shaded.
    EXPECT_EQ(image.pixelColor(right, 3), kBackground);
    EXPECT_EQ(image.pixelColor(right, 4), kShade);
    EXPECT_EQ(image.pixelColor(right, 17), kShade);
    EXPECT_GT(InkIn(image, 4, right - 1, false), 0) << "black caption";
}

TEST_F(TabBarTest, HiddenTabsAreFlatAndUnreadCaptionsRed) {
    CreateShownLater({"#a"});
    const int left = Right(0) + 1;
    const int right = Right(1);
    QImage image = Strip();
    EXPECT_EQ(image.pixelColor(left, 3), kHiddenCell);
    EXPECT_EQ(image.pixelColor(right - 1, 17), kHiddenCell);
    EXPECT_EQ(image.pixelColor(left + 1, 18), kFrame) << "the baseline runs under hidden cells";
    // Taken before any line arrives, so the red found later can only come from the unread mark.
    EXPECT_EQ(InkIn(image, left, right, true), 0);

    list.AppendLine("#a", FormatInfoLine("news"));
    image = Strip();
    EXPECT_GT(InkIn(image, left, right, true), 0) << "unread caption is red";
    list.SwitchTo(1);
    image = Strip();
    EXPECT_EQ(InkIn(image, 0, 240, true), 0) << "shown again, black";
    EXPECT_EQ(image.pixelColor(left + 3, 18), kShownCell);
}

TEST_F(TabBarTest, AHighlightedCaptionHasAColourOfItsOwnUntilShown) {
    CreateShownLater({"#a"});
    const int left = Right(0) + 1;
    const int right = Right(1);
    const auto magenta = [&](const QImage& image) {
        int count = 0;
        for (int x = left; x < right; ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                // Wants red and blue high with green low. Pure red fails on blue and black fails
                // on both, so neither other caption colour is counted.
                count += c.red() > 120 && c.blue() > 120 && c.green() < 90;
            }
        return count;
    };
    // The tab is now both unread and highlighted, and the highlight colour must win.
    list.AppendLine("#a", FormatMessageLine("bob", "me: hi", {.highlight = true}));
    list.MarkHighlighted("#a");
    QImage image = Strip();
    EXPECT_GT(magenta(image), 0);
    EXPECT_EQ(InkIn(image, left, right, true), 0) << "not the unread red";

    list.MarkHighlighted("System");
    EXPECT_FALSE(list.At(0).hasHighlight) << "the shown tab is never marked";
    // Showing the tab clears the mark, and going back makes its cell a hidden one again; otherwise
    // the missing colour might only be due to the cell being shown.
    list.SwitchTo(1);
    list.SwitchTo(0);
    EXPECT_EQ(magenta(Strip()), 0) << "read once shown";
}

TEST_F(TabBarTest, LongCaptionIsClippedToItsCell) {
    CreateShownLater({"#WWWWWWWWWWWWWWWWWWWWWWWW"});
    // The cell width is capped at 44, far less than these letters need, so the caption has to be
    // cut while drawing.
    ASSERT_EQ(tabs.PaneAt(1).captionWidth, 44);
    const int right = Right(1);
    const QImage image = Strip();
    EXPECT_GT(InkIn(image, right - 44, right, false), 0);
    EXPECT_EQ(InkIn(image, right, 240, false), 0);
}

TEST_F(TabBarTest, TenWideTabsShiftSoTheShownOneStaysInView) {
    for (int i = 1; i < 10; ++i)
        ASSERT_TRUE(list.Open(QString("#channel-with-long-name-%1").arg(i)));
    // With all ten cells 44 wide, each takes 45 pixels with its gap, which gives the round sums
    // used below.
    tabs.PaneAt(0).captionWidth = 44; // "System" alone is narrower
    list.SwitchTo(9);
    // e = 2 + 10 * 45 = 452, so the strip starts at 240 - 452 = -212 and
    // the last cell spans 193 to 237.
    const QImage image = Strip();
    EXPECT_EQ(image.pixelColor(192, 10), kBackground) << "gap before the shown cell";
    EXPECT_EQ(image.pixelColor(193, 18), kFrame);
    EXPECT_EQ(image.pixelColor(236, 18), kFrame);
    EXPECT_EQ(image.pixelColor(215, 18), kShownCell);
    EXPECT_EQ(image.pixelColor(237, 10), kShade);
    EXPECT_EQ(image.pixelColor(238, 10), kBackground);
    EXPECT_EQ(image.pixelColor(191, 3), kHiddenCell) << "tab 8 ends at 192";
    EXPECT_EQ(image.pixelColor(192, 18), kFrame);

    // Tab 8 spans 148 to 192 in the shifted strip, so x = 149 is its second pixel. The first one
    // would still belong to tab 7, as the next test shows.
    TabBarTap(tabs, 193 - 44, 5);
    EXPECT_EQ(list.CurrentIndex(), 8u) << "taps use the shifted cells";
}

TEST_F(TabBarTest, TapRangeReachesOnePixelIntoTheNextCell) {
    CreateShownLater({"#a", "#b"});
    // Right(0) is the gap pixel itself, as the right edge is not part of the cell.
    const int gap = Right(0);
    struct TapCase {
        int x;
        std::uint32_t expected;
    };
    const TapCase cases[] = {
        {gap, 0},          // the gap pixel after the first cell
        {gap + 1, 0},      // the first pixel of the second cell
        {gap + 2, 1},      // the second pixel of the second cell
        {2, 0},            // the first pixel of the first cell
        {Right(2) + 1, 2}, // past the last cell by its reach
    };
    for (const TapCase& row : cases) {
        // Starts from a tab other than the expected one, so a tap that does nothing fails the
        // check.
        list.SwitchTo(row.expected == 0 ? 2 : 0);
        // A y of 100 lies far below the 19 pixels of the strip: only x decides which tab is
        // picked.
        TabBarTap(tabs, row.x, 100);
        EXPECT_EQ(list.CurrentIndex(), row.expected) << "x = " << row.x;
    }
    // These are the two margin pixels, the first pixel beyond the last cell's reach and the
    // strip's last pixel. A tap there must leave the current tab alone, not fall back to the
    // nearest one.
    for (int x : {0, 1, Right(2) + 2, 239}) {
        list.SwitchTo(1);
        TabBarTap(tabs, x, 5);
        EXPECT_EQ(list.CurrentIndex(), 1u) << "x = " << x << " is outside every cell";
    }
}

TEST_F(TabBarTest, PressOnTheStripSwitchesTabs) {
    CreateShownLater({"#a"});
    // Five pixels past the first cell is well inside the second, beyond the pixel that still
    // counts for the first.
    const QPoint at(Right(0) + 5, 9);
    QMouseEvent press(QEvent::MouseButtonPress, at, tabs.strip->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the press at once, so this covers the way from the widget's event to the
    // switch, which the direct TabBarTap calls leave out.
    QApplication::sendEvent(tabs.strip, &press);
    EXPECT_EQ(list.CurrentName(), "#a");
}

TEST_F(TabBarTest, DestroyingTheStripDetachesIt) {
    // Deleting the widget directly must also drop the font and close all tabs, so nothing is left
    // that refers to the strip. The tap at the end only has to return.
    delete tabs.strip.data();
    EXPECT_TRUE(tabs.strip.isNull());
    EXPECT_FALSE(tabs.stripFont.has_value());
    EXPECT_EQ(list.Count(), 0u);
    TabBarTap(tabs, 5, 5);
}

TEST_F(TabBarTest, TheTooltipOfACellSaysItsUnreadMessagesAndHighlights) {
    CreateShownLater({"#a"});
    EXPECT_EQ(TabBarToolTip(tabs, 1), "#a");
    // The counts come from these calls, as no line is appended: two speakers make two unread
    // messages, and the highlight adds to the second number without raising the first.
    list.NoteSpeaker("#a", "alice");
    list.NoteSpeaker("#a", "bob");
    list.MarkHighlighted("#a");
    EXPECT_EQ(TabBarToolTip(tabs, 1), "#a: 2 unread messages, 1 of them highlights");
    list.Activate("#a");
    EXPECT_EQ(TabBarToolTip(tabs, 1), "#a");
}

} // namespace
} // namespace orvex
