// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/TextId.h"
#include "shell/input/TextCommandSupport.h"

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
    LinePlan (*plan)(const TypedCommand&);
};

// Rows of one letter are tried in order; the first whose rest matches wins.
constexpr std::array kTextCommands{
    TextCommandRow{u'a', u"way", 6, PlanAway},
    TextCommandRow{u'b', u"an", kAfterWord, PlanMemberMode},
    TextCommandRow{u'c', u"lose", kAfterWord, PlanClose},
    TextCommandRow{u'c', u"tcp", kAfterWord, PlanCtcp},
    TextCommandRow{u'd', u"eop", kAfterWord, PlanMemberMode},
    TextCommandRow{u'd', u"evoice", kAfterWord, PlanMemberMode},
    TextCommandRow{u'i', u"gnore", kAfterWord, PlanIgnore},
    TextCommandRow{u'i', u"nvite", kAfterWord, PlanInvite},
    TextCommandRow{u'j', u"oin ", 6, PlanJoin},
    TextCommandRow{u'k', u"ick", kAfterWord, PlanKick},
    TextCommandRow{u'm', u"ode ", 6, PlanMode},
    TextCommandRow{u'm', u"e ", 4, PlanAction},
    TextCommandRow{u'm', u"sg", kAfterWord, PlanMessage},
    TextCommandRow{u'n', u"otice ", 8, PlanNotice},
    TextCommandRow{u'n', u"ick ", 6, PlanNick},
    TextCommandRow{u'n', u"ames", kAfterWord, PlanNames},
    TextCommandRow{u'o', u"p", kAfterWord, PlanMemberMode},
    TextCommandRow{u'p', u"art ", 6, PlanPart},
    TextCommandRow{u'p', u"art", kAfterWord, PlanPartShown},
    TextCommandRow{u'q', u"uery ", 7, PlanQuery},
    TextCommandRow{u'q', u"uit", kAfterWord, PlanQuit},
    TextCommandRow{u'q', u"uote", kAfterWord, PlanQuote},
    TextCommandRow{u'r', u"aw", kAfterWord, PlanQuote},
    TextCommandRow{u't', u"opic ", 7, PlanTopic},
    TextCommandRow{u't', u"opic", kNoArgument, PlanTopicQuery},
    TextCommandRow{u'u', u"nban", kAfterWord, PlanMemberMode},
    TextCommandRow{u'u', u"nignore", kAfterWord, PlanUnignore},
    TextCommandRow{u'v', u"ersion ", 9, PlanVersion},
    TextCommandRow{u'v', u"er ", 5, PlanVersion},
    TextCommandRow{u'v', u"oice", kAfterWord, PlanMemberMode},
    TextCommandRow{u'w', u"hois ", 7, PlanWhois},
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

LinePlan ReportUnknown(const QString& line) {
    return {{ShowInSystem(TextWith(TextId::UnknownCommand, {line.section(u' ', 0, 0)}))},
            LineEnd::Cleared};
}

} // namespace

LinePlan PlanTextCommand(const QString& line, const LineFacts& facts) {
    const QChar second = line.size() > 1 ? line[1] : QChar();
    const QStringView fromThird = QStringView(line).mid(2);
    for (const TextCommandRow& row : kTextCommands) {
        if (!Matches(row, second, fromThird))
            continue;
        const qsizetype from = ArgumentStart(row);
        const QString argument =
            from == kNoArgument || from >= line.size() ? QString() : line.mid(from);
        return row.plan({facts, line, argument});
    }
    if (StartsPrefixCommand(second))
        return ReportUnknown(line);
    return PlanRaw({facts, line, QString()});
}

} // namespace orvex
