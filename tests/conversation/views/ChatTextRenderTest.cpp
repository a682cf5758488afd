// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/ChatLineFormat.h"
#include "conversation/views/ChatView.h"
#include "platform/html/HtmlView.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// What the real view makes of the fragments: the formats of the characters
// of a word, found by its text.
class ChatTextRenderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitializeHtmlViewClass());
        CreateChatView(view, &parent, QRect(0, 19, 240, 157));
        ASSERT_NE(view.window, nullptr);
        ResetChatView(view);
    }

    QTextCharFormat FormatOf(const QString& word) const {
        QTextCursor found = view.window->document()->find(word);
        EXPECT_FALSE(found.isNull()) << word.toStdString();
        // The format of a selection's end is that of its last character.
        return found.charFormat();
    }

    QString PlainText() const { return view.window->document()->toPlainText(); }

    QWidget parent;
    ChatView view;
};

// The desktop's form: one line each, the nick in a colour of its own that
// follows the nick and not its letter case; the handhelds' form comes back.
TEST_F(ChatTextRenderTest, OneLineFormShowsTimeNickAndTextOnOneLine) {
    UseOneLineForm(true);
    AppendHtml(view, FormatMessageLine("alice", "hi <there>"));
    AppendHtml(view, FormatActionLine("Bob", "* waves"));
    AppendHtml(view, FormatNoticeLine("carol", "psst", false));
    UseOneLineForm(false);
    AppendHtml(view, FormatMessageLine("dave", "two lines"));
    const QString time = TimeOfDayText();
    EXPECT_EQ(PlainText().toStdString(), u"[%1] <alice> hi <there>\n[%1] * Bob waves\n[%1] <-- carol psst\n"
                           u"dave (%1):\ntwo lines\n"_s.arg(time).toStdString());
    EXPECT_EQ(NickColourClass("alice"), NickColourClass("ALICE"));
    EXPECT_NE(NickColourClass("alice"), NickColourClass("Bob")) << "these two differ";
    const QColor alice = FormatOf("alice").foreground().color();
    const QColor bob = FormatOf("Bob").foreground().color();
    EXPECT_NE(alice, bob);
    EXPECT_TRUE(NickColourRules().contains("." + NickColourClass("alice") + " {color: " +
                                           alice.name() + ";}"));
}

TEST_F(ChatTextRenderTest, FormattingAndLinksReachTheView) {
    AppendHtml(view, FormatMessageLine("alice", u"\x02"
                                                "loud\x02 \x03"
                                                "4,2red\x03 "
                                                u"\x1D"
                                                "slant\x1D https://x.org/a?b=1&c=2 <b>"_s));
    EXPECT_TRUE(PlainText().contains(u"loud red slant https://x.org/a?b=1&c=2 <b>"_s))
        << PlainText().toStdString();
    EXPECT_EQ(FormatOf("loud").fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatOf("red").foreground().color(), QColor("#ff0000"));
    EXPECT_EQ(FormatOf("red").background().color(), QColor("#00007f"));
    EXPECT_TRUE(FormatOf("slant").fontItalic());
    const QTextCharFormat link = FormatOf("x.org");
    EXPECT_TRUE(link.isAnchor());
    EXPECT_EQ(link.anchorHref(), "https://x.org/a?b=1&c=2");
    EXPECT_FALSE(FormatOf("<b>").isAnchor());
}

TEST_F(ChatTextRenderTest, ReceivedNoticeShowsItsArrowAndSender) {
    AppendHtml(view, FormatNoticeLine("srv", "hello", false));
    EXPECT_TRUE(PlainText().contains(u"<-- srv"_s)) << PlainText().toStdString();
}

TEST_F(ChatTextRenderTest, HighlightHasABackgroundOfItsOwn) {
    AppendHtml(view, FormatMessageLine("a", "plain"));
    AppendHtml(view, FormatMessageLine("a", "bob: look", {.highlight = true}));
    EXPECT_EQ(FormatOf("plain").background().style(), Qt::NoBrush);
    EXPECT_NE(FormatOf("look").background().style(), Qt::NoBrush);
}

} // namespace
} // namespace orvex
