// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/NickCompletion.h"

#include "platform/html/HtmlView.h"
#include "shell/input/InputLine.h"
#include "tests/support/TestContext.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace orvex {
namespace {

// Checks completing a nick with Tab, first as the plain function CompleteNick and then through the
// input line's command. CompleteNick takes the line, the caret, the candidates and the result of
// the Tab before; handing that result back is what makes the next Tab move on to the next match.
// The last test checks which candidates CompletionCandidates offers for the shown tab, and in what
// order.
TEST(NickCompletion, CompletesTheWordBeforeTheCaretAndCyclesThroughTheMatches) {
    const QStringList nicks{"Alice", "alan", "bob", "al"};
    const struct {
        const char* description;
        const char* text;
        qsizetype caret;
        QStringList shown; // the line after each of the Tabs, caret as "|"
    } rows[] = {
        {"start of the line gets a colon", "al", 2, {"Alice: |", "alan: |", "al: |", "Alice: |"}},
        {"inside a line a blank, the rest stays", "hi b there", 4, {"hi bob | there"}},
        {"letter case aside", "ALI", 3, {"Alice: |"}},
        {"nothing fits", "zed", 3, {"zed|"}},
        {"no word before the caret", "hi ", 3, {"hi |"}},
    };
    for (const auto& row : rows) {
        QString text = row.text;
        qsizetype caret = row.caret;
        std::optional<NickCompletion> last;
        // Three nicks begin with "al", so the fourth Tab comes round to "Alice" again.
        for (const QString& expected : row.shown) {
            last = CompleteNick(text, caret, nicks, last);
            // Without a match there is no result, and line and caret stay as they were: "zed"
            // keeps its caret at 3.
            if (last) {
                text = last->text;
                caret = last->caret;
            }
            QString withCaret = text;
            withCaret.insert(caret, u'|');
            EXPECT_EQ(withCaret, expected) << row.description;
        }
    }
}

TEST(NickCompletion, TypingBetweenTabsStartsAgain) {
    const QStringList nicks{"alice", "alan"};
    std::optional<NickCompletion> last = CompleteNick("al", 2, nicks, std::nullopt);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->text, "alice: ");
    // The line no longer equals the last result, so the old cycle must not go on. The word now
    // stands inside the line and gets a blank instead of a colon.
    const QString typed = last->text + "and al";
    last = CompleteNick(typed, typed.size(), nicks, last);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->text, "alice: and alice ") << "a new word, the first match";
}

TEST(NickCompletion, RecentSpeakersComeFirstThenTheChannelByNameWithoutTheOwnNick) {
    ASSERT_TRUE(InitializeHtmlViewClass());
    test::TestContext context;
    context.settings.Nick = "me";
    context.settings.CurrentNetwork().codePage = 65001;
    // Differs from the stored nick "me" on purpose: the nick left out of the candidates is the one
    // of the session.
    context.session.Facts().ownNick = "amy";
    ASSERT_TRUE(context.session.Tabs().Open("System"));
    ASSERT_TRUE(context.session.Tabs().Open("#chan"));
    context.session.Tabs().Activate("#chan");
    for (const char* nick : {"bob", "Anna", "amy", "al", "aaron", "zoe"})
        context.members.Add(nick, "#chan");
    context.session.Tabs().NoteSpeaker("#chan", "zoe");
    context.session.Tabs().NoteSpeaker("#chan", "al");
    context.session.Tabs().NoteSpeaker("#chan", "gone"); // spoke, then left
    // The latest speaker is first, "gone" is missing as it is no member, and the others are sorted
    // without regard to case, else "Anna" would precede "aaron".
    EXPECT_EQ(CompletionCandidates(context), (QStringList{"al", "zoe", "aaron", "Anna", "bob"}));

    QLineEdit& line = context.owner.input;
    line.setText("a");
    line.setCursorPosition(1);
    ASSERT_TRUE(RunInputLineCommand({context, line}, CommandId::CompleteNick));
    EXPECT_EQ(line.text(), "al: ");
    // Of the candidates "al", "aaron" and "Anna" begin with "a"; the second run goes on to "aaron"
    // although the line now reads "al: ".
    ASSERT_TRUE(RunInputLineCommand({context, line}, CommandId::CompleteNick));
    EXPECT_EQ(line.text(), "aaron: ");
    EXPECT_EQ(line.cursorPosition(), 7);

    context.session.Tabs().Open("carol");
    context.session.Tabs().Activate("carol");
    EXPECT_EQ(CompletionCandidates(context), QStringList{"carol"}) << "a private talk";
    context.session.Tabs().Activate("System");
    EXPECT_TRUE(CompletionCandidates(context).isEmpty());
}

} // namespace
} // namespace orvex
