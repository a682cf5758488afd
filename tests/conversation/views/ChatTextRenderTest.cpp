// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/ChatLineFormat.h"
#include "conversation/ChatLog.h"
#include "conversation/views/ChatView.h"
#include "platform/html/HtmlView.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFontMetricsF>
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

    // Finds the first match, ignoring case as QTextDocument::find does by default, so a word
    // should occur once in the test's text. A word that isn't found fails the test but doesn't
    // stop it; the format returned is then an empty one.
    QTextCharFormat FormatOf(const QString& word) const {
        QTextCursor found = view.window->document()->find(word);
        EXPECT_FALSE(found.isNull()) << word.toStdString();
        // The format of a selection's end is that of its last character.
        return found.charFormat();
    }

    QString PlainText() const { return view.window->document()->toPlainText(); }

    // Declared before the view that is created inside it.
    QWidget parent;
    ChatView view;
};

// The desktop's form: one line each, the nick in a colour of its own that
// follows the nick and not its letter case; the handhelds' form comes back.
TEST_F(ChatTextRenderTest, OneLineFormShowsTimeNickAndTextOnOneLine) {
    // The form is a setting shared by the formatting functions and applies to fragments made after
    // it. Setting it back before "dave" tests the two-line form and keeps the one-line form from
    // reaching later tests.
    UseOneLineForm(true);
    AppendHtml(view, FormatMessageLine("alice", "hi <there>"));
    AppendHtml(view, FormatActionLine("Bob", "* waves"));
    AppendHtml(view, FormatNoticeLine("carol", "psst", false));
    UseOneLineForm(false);
    AppendHtml(view, FormatMessageLine("dave", "two lines"));
    const QString time = TimeOfDayText();
    // One arg() fills each %1 with the same time. The action's text comes in as "* waves", and the
    // nick is put in after the star.
    EXPECT_EQ(PlainText().toStdString(), u"[%1] <alice> hi <there>\n[%1] * Bob waves\n[%1] <-- carol psst\n"
                           u"dave (%1):\ntwo lines\n"_s.arg(time).toStdString());
    EXPECT_EQ(NickColourClass("alice"), NickColourClass("ALICE"));
    EXPECT_NE(NickColourClass("alice"), NickColourClass("Bob")) << "these two differ";
    const QColor alice = FormatOf("alice").foreground().color();
    const QColor bob = FormatOf("Bob").foreground().color();
    EXPECT_NE(alice, bob);
    // Ties the style rules to the screen: the colour the view really used for "alice" must be the
    // one written in the rule for her class.
    EXPECT_TRUE(NickColourRules().contains("." + NickColourClass("alice") + " {color: " +
                                           alice.name() + ";}"));
}

TEST_F(ChatTextRenderTest, FormattingAndLinksReachTheView) {
    // The colour code stands in a literal of its own because the 4 after it would otherwise be
    // read as part of the hex escape.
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
    // Searching for a piece from the middle of the address shows that the anchor covers it; "<b>"
    // after the blank must lie outside.
    const QTextCharFormat link = FormatOf("x.org");
    EXPECT_TRUE(link.isAnchor());
    // The href was escaped in the HTML, and the view gives it back with a plain "&".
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
    // NoBrush means that no background was set at all, which differs from one that merely has the
    // colour of the page.
    EXPECT_EQ(FormatOf("plain").background().style(), Qt::NoBrush);
    EXPECT_NE(FormatOf("look").background().style(), Qt::NoBrush);
}

// Tables of bots and bouncers and drawings line up only as sent: every blank
// stays, a tab reaches the next stop, and what is copied, found or logged is
// the text itself. A character that breaks a line shows as a blank.
TEST_F(ChatTextRenderTest, BlanksAndTabsAreShownAsSent) {
    // Positions are measured further down, so the view has to be visible and laid out at a known
    // size.
    parent.resize(240, 176);
    parent.show();
    view.window->show();
    AppendHtml(view, FormatMessageLine("bob", "col1    col2  end"));
    // The text before the tab is 1, 4 and 13 characters long in these three lines. With a stop
    // every eight characters the first two must reach stop 8 and the third stop 16.
    AppendHtml(view, FormatSysLine("a\tx"));
    AppendHtml(view, FormatSysLine("abcd\ty"));
    AppendHtml(view, FormatSysLine("abcdefghijklm\tz"));
    // The carriage return must become a blank; as a line break it would let one sender's text pass
    // for a line by "alice".
    AppendHtml(view, FormatSysLine("  lead\rfake <alice> hi"));
    const QString text = PlainText();
    EXPECT_TRUE(text.contains("col1    col2  end")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n  lead fake <alice> hi\n")) << text.toStdString();
    EXPECT_FALSE(view.window->document()->find("col1    col2").isNull()) << "search";

    // Copying goes by way of the document's text, so this would show blanks or tabs that had been
    // replaced by look-alike characters.
    view.window->SelectAllText();
    view.window->CopySelection();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("col1    col2  end\na\tx\n"));

    // Lets pending layout and resize events run before positions are read.
    QCoreApplication::processEvents();
    // Gives the left edge of the character after the tab: the match ends behind that character, so
    // one position back is just before it.
    const auto xAfterTab = [&](const QString& line) {
        QTextCursor at = view.window->document()->find(line);
        EXPECT_FALSE(at.isNull()) << line.toStdString();
        at.setPosition(at.selectionEnd() - 1);
        return view.window->cursorRect(at).left();
    };
    // Cursor positions include the document's margin, while tab stops are counted from where the
    // text begins.
    const int margin = static_cast<int>(view.window->document()->documentMargin());
    const int stop = xAfterTab("a\tx") - margin;
    const double eight = 8 * QFontMetricsF(view.window->font()).averageCharWidth();
    // The tolerance allows for cursorRect giving whole pixels while the character width is a
    // fraction.
    EXPECT_NEAR(stop, eight, 1.5) << "a stop every eight characters";
    EXPECT_EQ(xAfterTab("abcd\ty") - margin, stop) << "short cells line up";
    EXPECT_NEAR(xAfterTab("abcdefghijklm\tz") - margin, 2 * eight, 2.5) << "the next stop";

    // Turns the same HTML fragment back into a line of text, with the date passed in; the tab and
    // the four blanks must survive the round trip.
    const QString logged = LogLineOf(QDateTime(QDate(2027, 1, 2), QTime(19, 24)),
                                     FormatMessageLine("bob", "col1    col2\tend"));
    EXPECT_EQ(logged, "2027-01-02 19:24:00 <bob> col1    col2\tend") << "the log keeps the text";
}

} // namespace
} // namespace orvex
