// SPDX-License-Identifier: GPL-3.0-or-later
// The chat and the tab strip under a dark palette; the light one keeps the
// stored colours, which the view and strip tests check pixel by pixel.
#include "TestTabOwner.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/views/ChatView.h"
#include "conversation/views/ThemeColours.h"
#include "tests/support/DarkPalette.h"

#include <QImage>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

namespace orvex {
namespace {

using test::Contrast;
using test::DarkPalette;

TEST(ChatTheme, ALightPaletteKeepsTheStoredStyleExactly) {
    const QString stored = QStringLiteral("body {color: black; background-color: white;}.nick "
                                          "{color: blue;}");
    QPalette light;
    // White under black is the light case. The result is compared as a whole string, so even a
    // changed blank in the returned sheet fails the test.
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    EXPECT_EQ(ChatStyleSheetFor(stored, light), stored);
}

TEST(ChatTheme, ADarkPaletteGivesADarkChatWhoseColoursKeepTheirHueAndRead) {
    ASSERT_TRUE(InitializeHtmlViewClass());
    QWidget parent;
    parent.setPalette(DarkPalette());
    parent.resize(240, 200);
    ChatView view;
    CreateChatView(view, &parent, QRect(0, 19, 240, 157));
    ASSERT_NE(view.window, nullptr);
    ResetChatView(view);
    // text is the word looked up in the rendered page, and stored is the colour whose hue the
    // shown one must keep.
    struct Case {
        const char* text;
        QString fragment;
        QColor stored;
    };
    const Case cases[] = {
        {"nick", FormatMessageLine("nick", "said"), QColor(0, 0, 255)},
        {"sys", FormatSysLine("sys"), QColor(255, 0, 0)},
        {"info", FormatInfoLine("info"), QColor(0, 128, 0)},
        {"notice", FormatNoticeLine("n", "notice", false), QColor(128, 0, 0)},
        {"me", FormatActionLine("a", "me"), QColor(255, 165, 0)},
        {"topic", FormatTopicLine("topic"), QColor(128, 0, 128)},
    };
    for (const Case& row : cases)
        AppendHtml(view, row.fragment);
    // Contrast is measured against the palette's base, not a rendered pixel. The pixel check at
    // the end ties the two together by showing that the page is painted in that base.
    const QColor base = DarkPalette().color(QPalette::Base);
    const QString text = view.window->document()->toPlainText();
    for (const Case& row : cases) {
        QTextCursor cursor(view.window->document());
        // A cursor reports the format of the character before it, so one is added to the word's
        // start: a word found at 7 is read from position 8, just after its first letter. The word
        // boundaries keep a short text such as "me" from matching inside a longer word.
        cursor.setPosition(text.indexOf(QRegularExpression(QString("\\b%1\\b").arg(row.text))) + 1);
        const QColor shown = cursor.charFormat().foreground().color();
        EXPECT_GE(Contrast(shown, base), 4.5) << row.text << " reads on the dark page";
        // Lightness may change but hue may not. Hue runs from 0 to 1 here, so stored blue, at 240
        // of 360 degrees or 0.667, may be shown between about 0.647 and 0.687.
        EXPECT_NEAR(shown.hslHueF(), row.stored.hslHueF(), 0.02) << row.text << " keeps its hue";
    }

    view.window->show();
    const QImage image = view.window->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 20, image.height() - 5), base) << "dark page";
    EXPECT_EQ(view.window->palette().color(QPalette::Text), DarkPalette().color(QPalette::Text));
}

class StripTheme : public TabSetFixture {};

TEST_F(StripTheme, ADarkPaletteGivesADarkStripWithLightCaptions) {
    tabs.strip->setPalette(DarkPalette());
    CreateShownLater({"#a"});
    // "System" is the tab shown, so this line leaves "#a" unread, which is what colours its
    // caption for the red count below.
    list.AppendLine("#a", FormatInfoLine("news"));
    const QImage image = tabs.strip->grab().toImage();
    EXPECT_EQ(image.pixelColor(239, 10), DarkPalette().color(QPalette::Window)) << "background";
    EXPECT_EQ(image.pixelColor(4, 18), DarkPalette().color(QPalette::Base)) << "shown cell";
    // This column splits the strip: light pixels are counted to its left, red ones to its right,
    // and the column itself counts for neither.
    const int shownRight = 2 + tabs.PaneAt(0).captionWidth;
    int light = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            light += x < shownRight && c.lightness() > 170;
            // A red lightened for the dark strip still passes, for instance (255, 120, 120), while
            // the white of a plain caption fails on green and blue.
            red += x > shownRight && c.red() > 200 && c.green() < 160 && c.blue() < 160;
        }
    }
    EXPECT_GT(light, 0) << "the shown caption is light on the dark cell";
    EXPECT_GT(red, 0) << "an unread caption is still red, light enough to read";
}

} // namespace
} // namespace orvex
