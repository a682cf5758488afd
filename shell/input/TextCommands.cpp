#include "shell/input/TextCommands.h"

#include "shell/input/LineOutcome.h"

#include <array>

namespace orvex {
namespace {

struct TextCommandRow {
    char16_t letter; // s[1], lower case; its capital matches too
    // Compared exactly (letter case included) with the line from s[2] on.
    std::u16string_view rest;
    qsizetype argumentFrom; // the argument runs from here to the line's end
    void (*run)(const TypedCommand&);
};

constexpr qsizetype kNoArgument = -1;

// Rows of one letter are tried in order; the first whose rest matches wins.
constexpr std::array kTextCommands{
    TextCommandRow{u'a', u"way", 6, RunAway},
    TextCommandRow{u'j', u"oin ", 6, RunJoin},
    TextCommandRow{u'm', u"ode ", 6, RunMode},
    TextCommandRow{u'm', u"e ", 4, RunAction},
    TextCommandRow{u'n', u"otice ", 8, RunNotice},
    TextCommandRow{u'n', u"ick ", 6, RunNick},
    TextCommandRow{u'p', u"art ", 6, RunPart},
    TextCommandRow{u'q', u"uery ", 7, RunQuery},
    TextCommandRow{u't', u"opic ", 7, RunTopic},
    TextCommandRow{u't', u"opic", kNoArgument, RunTopicQuery},
    TextCommandRow{u'v', u"ersion ", 9, RunVersion},
    TextCommandRow{u'v', u"er ", 5, RunVersion},
    TextCommandRow{u'w', u"hois ", 7, RunWhois},
};

// Only the plain ASCII capital: no other character stands for a letter here.
bool IsLetter(QChar c, char16_t lower) {
    return c == QChar(lower) || c == QChar(static_cast<char16_t>(lower - u'a' + u'A'));
}

bool StartsAnyCommand(QChar c) {
    for (const TextCommandRow& row : kTextCommands) {
        if (IsLetter(c, row.letter))
            return true;
    }
    return false;
}

} // namespace

void RunTextCommand(ClientContext& context, const QString& line, const QString& currentTab) {
    const QChar second = line.size() > 1 ? line[1] : QChar();
    if (!StartsAnyCommand(second)) {
        RunRaw({context, line, currentTab, QString()});
        return;
    }
    const QStringView fromThird = QStringView(line).mid(2);
    for (const TextCommandRow& row : kTextCommands) {
        if (!IsLetter(second, row.letter) || !fromThird.startsWith(QStringView(row.rest)))
            continue;
        const QString argument = row.argumentFrom == kNoArgument || row.argumentFrom >= line.size()
                                     ? QString()
                                     : line.mid(row.argumentFrom);
        row.run({context, line, currentTab, argument});
        return;
    }
    // It starts like a known command but is none of them.
    ClearInputLine(context);
}

} // namespace orvex
