// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/TextCommands.h"

#include "resources/TextId.h"
#include "shell/input/LineOutcome.h"

#include <array>

namespace orvex {
namespace {

constexpr qsizetype kNoArgument = -1;
// The argument of a whole-word command starts after the word and its space.
constexpr qsizetype kAfterWord = -2;

struct TextCommandRow {
    char16_t letter; // s[1], lower case; its capital matches too
    // Compared exactly (letter case included) with the line from s[2] on:
    // as its beginning, or for kAfterWord rows as a whole word, so that
    // "/op" does not take "/oper" to the server as a mode change.
    std::u16string_view rest;
    qsizetype argumentFrom; // the argument runs from here to the line's end
    void (*run)(const TypedCommand&);
};

// Rows of one letter are tried in order; the first whose rest matches wins.
constexpr std::array kTextCommands{
    TextCommandRow{u'a', u"way", 6, RunAway},
    TextCommandRow{u'b', u"an", kAfterWord, RunMemberMode},
    TextCommandRow{u'c', u"lose", kAfterWord, RunClose},
    TextCommandRow{u'c', u"tcp", kAfterWord, RunCtcp},
    TextCommandRow{u'd', u"eop", kAfterWord, RunMemberMode},
    TextCommandRow{u'd', u"evoice", kAfterWord, RunMemberMode},
    TextCommandRow{u'i', u"gnore", kAfterWord, RunIgnore},
    TextCommandRow{u'i', u"nvite", kAfterWord, RunInvite},
    TextCommandRow{u'j', u"oin ", 6, RunJoin},
    TextCommandRow{u'k', u"ick", kAfterWord, RunKick},
    TextCommandRow{u'm', u"ode ", 6, RunMode},
    TextCommandRow{u'm', u"e ", 4, RunAction},
    TextCommandRow{u'm', u"sg", kAfterWord, RunMessage},
    TextCommandRow{u'n', u"otice ", 8, RunNotice},
    TextCommandRow{u'n', u"ick ", 6, RunNick},
    TextCommandRow{u'n', u"ames", kAfterWord, RunNames},
    TextCommandRow{u'o', u"p", kAfterWord, RunMemberMode},
    TextCommandRow{u'p', u"art ", 6, RunPart},
    TextCommandRow{u'p', u"art", kAfterWord, RunPartShown},
    TextCommandRow{u'q', u"uery ", 7, RunQuery},
    TextCommandRow{u'q', u"uit", kAfterWord, RunQuit},
    TextCommandRow{u'q', u"uote", kAfterWord, RunQuote},
    TextCommandRow{u'r', u"aw", kAfterWord, RunQuote},
    TextCommandRow{u't', u"opic ", 7, RunTopic},
    TextCommandRow{u't', u"opic", kNoArgument, RunTopicQuery},
    TextCommandRow{u'u', u"nban", kAfterWord, RunMemberMode},
    TextCommandRow{u'u', u"nignore", kAfterWord, RunUnignore},
    TextCommandRow{u'v', u"ersion ", 9, RunVersion},
    TextCommandRow{u'v', u"er ", 5, RunVersion},
    TextCommandRow{u'v', u"oice", kAfterWord, RunMemberMode},
    TextCommandRow{u'w', u"hois ", 7, RunWhois},
};

// Only the plain ASCII capital: no other character stands for a letter here.
bool IsLetter(QChar c, char16_t lower) {
    return c == QChar(lower) || c == QChar(static_cast<char16_t>(lower - u'a' + u'A'));
}

bool Matches(const TextCommandRow& row, QChar second, QStringView fromThird) {
    if (!IsLetter(second, row.letter) || !fromThird.startsWith(QStringView(row.rest)))
        return false;
    if (row.argumentFrom != kAfterWord)
        return true;
    return fromThird.size() == qsizetype(row.rest.size()) || fromThird[row.rest.size()] == u' ';
}

qsizetype ArgumentStart(const TextCommandRow& row) {
    if (row.argumentFrom == kAfterWord)
        return 2 + qsizetype(row.rest.size()) + 1;
    return row.argumentFrom;
}

// The letters of the commands matched by their beginning: a line that starts
// with one of them and matches nothing is a mistyped command. Any other line
// that matches nothing goes to the server, as "/list" or "/oper" do.
bool StartsPrefixCommand(QChar c) {
    for (const TextCommandRow& row : kTextCommands) {
        if (row.argumentFrom != kAfterWord && IsLetter(c, row.letter))
            return true;
    }
    return false;
}

void ReportUnknown(ClientContext& context, const QString& line) {
    AppendSysLine(context, TextWith(TextId::UnknownCommand, {line.section(u' ', 0, 0)}));
    ClearInputLine(context);
}

} // namespace

void RunTextCommand(ClientContext& context, const QString& line, const QString& currentTab) {
    const QChar second = line.size() > 1 ? line[1] : QChar();
    const QStringView fromThird = QStringView(line).mid(2);
    for (const TextCommandRow& row : kTextCommands) {
        if (!Matches(row, second, fromThird))
            continue;
        const qsizetype from = ArgumentStart(row);
        const QString argument =
            from == kNoArgument || from >= line.size() ? QString() : line.mid(from);
        row.run({context, line, currentTab, argument});
        return;
    }
    if (StartsPrefixCommand(second))
        ReportUnknown(context, line);
    else
        RunRaw({context, line, currentTab, QString()});
}

} // namespace orvex
