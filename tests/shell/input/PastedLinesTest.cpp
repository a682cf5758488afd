// SPDX-License-Identifier: GPL-3.0-or-later
// A text of several lines pasted into the input line and sent with Enter.
#include "InputLineFixture.h"

namespace orvex {
namespace {

using PastedLinesTest = InputLineFixture;

// Checks what Enter does with a pasted text of several lines: each line that is not blank goes out
// as a message of its own, and a leading slash then has no meaning. Up to five lines are sent at
// once, while more put a question first, which the test context answers through sendLines and
// records in questions. Where the lines cannot go, in the System tab or without a connection, the
// text is not sent.
TEST_F(PastedLinesTest, EachLineThatSaysSomethingIsAMessageOfItsOwn) {
    const struct {
        const char* what;
        QString text;
        std::vector<std::string> sent;
    } rows[] = {
        {"every kind of break", "one\ntwo\r\nthree\rfour",
         {"PRIVMSG #chan :one", "PRIVMSG #chan :two", "PRIVMSG #chan :three",
          "PRIVMSG #chan :four"}},
        {"empty and blank lines are left out", "a\n\n  \nb", {"PRIVMSG #chan :a", "PRIVMSG #chan :b"}},
        {"a line that looks like a command is said as it is", "/quit now\nreally",
         {"PRIVMSG #chan :/quit now", "PRIVMSG #chan :really"}},
        {"one line with a break after it is a line as typed", "/names\n", {"NAMES #chan"}},
        {"five lines go unasked", "1\n2\n3\n4\n5",
         {"PRIVMSG #chan :1", "PRIVMSG #chan :2", "PRIVMSG #chan :3", "PRIVMSG #chan :4",
          "PRIVMSG #chan :5"}},
    };
    Show("#chan");
    for (const auto& row : rows) {
        const std::string before = TextOf("#chan");
        Submit(row.text);
        EXPECT_EQ(Sent(), row.sent) << row.what;
        EXPECT_EQ(window.input.text(), "") << row.what;
        // Skips both slash rows; "NAMES #chan" has no " :" from which the search below could take
        // a shown text.
        if (row.text.contains(u'/'))
            continue;
        // Each as a line of its own, in order.
        const std::string gained = TextOf("#chan").substr(before.size());
        std::size_t at = 0;
        for (const std::string& line : row.sent) {
            // Searching on from the last hit proves the order. "PRIVMSG #chan :one" is looked for
            // as "|one|", and as the hit is the opening bar, the bar between two lines can serve
            // both.
            at = gained.find('|' + line.substr(line.find(" :") + 2) + '|', at);
            ASSERT_NE(at, std::string::npos) << row.what << ": " << line << " in " << gained;
        }
    }
    EXPECT_TRUE(context.questions.isEmpty()) << context.questions.join(u',').toStdString();
    EXPECT_EQ(history.last(), "1\n2\n3\n4\n5") << "the text as pasted";
}

TEST_F(PastedLinesTest, MoreThanFiveLinesAskFirst) {
    Show("#chan");
    QStringList lines;
    for (int i = 1; i <= 12; ++i)
        lines << QString("line %1").arg(i);
    const QString text = lines.join(u'\n');

    // The answer must be set before the line is submitted, since the question comes up during it.
    context.sendLines = false;
    Submit(text);
    EXPECT_EQ(context.questions, QStringList{"12 to #chan"});
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_EQ(window.input.text(), text) << "kept for another try";
    EXPECT_EQ(TextOf("#chan"), "");

    context.sendLines = true;
    // Submits what the refusal left in the input line, without typing it again.
    SubmitInputLine(inputLine);
    std::vector<std::string> expected;
    for (const QString& line : lines)
        expected.push_back("PRIVMSG #chan :" + line.toStdString());
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(window.input.text(), "");
}

TEST_F(PastedLinesTest, NoLinesGoToSystemOrWithoutAConnection) {
    Submit("a\nb");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(window.input.text(), "a\nb");

    Show("#chan");
    session.SetLink(LinkState::Offline);
    // Six lines would be enough for the question, so its absence shows that the connection is
    // checked first.
    Submit(QString("a\nb\nc\nd\ne\nf"));
    EXPECT_TRUE(context.questions.isEmpty()) << "nothing to ask while nothing can go out";
    EXPECT_NE(TextOf("System").find("Not connected"), std::string::npos) << TextOf("System");
    // Even with the link back, none of the refused lines may turn up as sent.
    session.SetLink(LinkState::Connected);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

} // namespace
} // namespace orvex
