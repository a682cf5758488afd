// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/ChatLineFormat.h"
#include "conversation/LineTime.h"
#include "conversation/TimeFormat.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// The time stamp changes from run to run; the rows hold "T" where it goes.
struct LineCase {
    const char* description;
    // A function rather than a finished string, so that the fragment is made between the two clock
    // readings in the loop, and the row that switches the formatting codes does so only when its
    // turn comes.
    std::function<QString()> format;
    const char* expected;
};

// Takes the fragment by value, because replace() edits in place. With the time "19:24", "(19:24)"
// becomes "(T)"; the parentheses keep the same digits elsewhere in a message from being touched.
QString WithTimeAs(QString fragment, const QString& time) {
    return fragment.replace("(" + time + ")", "(T)");
}

// Pins the complete markup of the two-line form. A markup character that comes from a value is
// followed by a spot element, while the arrow of an incoming notice, which the template supplies,
// is escaped without one. Percent signs in a nick or a text must come through as typed, so values
// may not be used as format strings.
TEST(ChatLineFormat, TemplatesFilledWithEscapedValues) {
    const LineCase cases[] = {
        {"message", [] { return FormatMessageLine("alice", "hi"); },
         "<span class=\"nick\">alice&nbsp;</span><span class=\"time\">(T)</span>:<br>hi<br>"},
        {"empty message gives an empty second line", [] { return FormatMessageLine("bob", ""); },
         "<span class=\"nick\">bob&nbsp;</span><span class=\"time\">(T)</span>:<br><br>"},
        {"markup characters shown literally", [] { return FormatMessageLine("a", "<&>"); },
         "<span class=\"nick\">a&nbsp;</span><span class=\"time\">(T)</span>:<br>"
         "&lt;<spot/>&amp;<spot/>&gt;<spot/><br>"},
        {"typed entity stays visible", [] { return FormatMessageLine("a", "&nbsp;"); },
         "<span class=\"nick\">a&nbsp;</span><span class=\"time\">(T)</span>:<br>"
         "&amp;<spot/>nbsp;<br>"},
        {"quote in a nick", [] { return FormatMessageLine("x\"y", "ok"); },
         "<span class=\"nick\">x&quot;<spot/>y&nbsp;</span><span class=\"time\">(T)</span>:"
         "<br>ok<br>"},
        {"placeholders in values are not formats",
         [] { return FormatMessageLine("%s%i", "%s and %1 %%"); },
         "<span class=\"nick\">%s%i&nbsp;</span><span class=\"time\">(T)</span>:<br>"
         "%s and %1 %%<br>"},
        {"action", [] { return FormatActionLine("al", "* al waves"); },
         "<span class=\"nick\">al&nbsp;</span><span class=\"time\">(T)</span>:<br>"
         "<span class=\"me\">* al waves</span><br>"},
        {"system line escapes the whole sentence",
         [] { return FormatSysLine("* Closing Link: <a>"); },
         "<span class=\"sys\">* Closing Link: &lt;<spot/>a&gt;<spot/></span><br>"},
        {"info line", [] { return FormatInfoLine("* b&c has joined #x"); },
         "<span class=\"info\">* b&amp;<spot/>c has joined #x</span><br>"},
        {"topic line", [] { return FormatTopicLine("\"news\""); },
         "<span class=\"time\">(T)</span>:&nbsp;<span class=\"topic\">&quot;<spot/>news&quot;"
         "<spot/></span><br>"},
        {"outgoing notice", [] { return FormatNoticeLine("carol", "psst", true); },
         "<span class=\"nick\">--> carol&nbsp;</span><span class=\"time\">(T)</span>:<br>"
         "<span class=\"notice\">psst</span><br>"},
        {"incoming notice", [] { return FormatNoticeLine("srv", "a<b", false); },
         "<span class=\"nick\">&lt;-- srv&nbsp;</span><span class=\"time\">(T)</span>:<br>"
         "<span class=\"notice\">a&lt;<spot/>b</span><br>"},
        {"highlighted action",
         [] {
             // The highlight goes inside the span of the action, so that the line keeps both
             // styles.
             return FormatActionLine("al", "* al hi", {.highlight = true});
         },
         "<span class=\"nick\">al&nbsp;</span><span class=\"time\">(T)</span>:<br>"
         "<span class=\"me\"><span class=\"highlight\">* al hi</span></span><br>"},
        {"formatting in a sentence",
         [] {
             // The literal is split because a hex escape takes every hex digit that follows:
             // "\x02bye" would read as 0x2B, a plus sign, and "ye". The bold code is never ended
             // in the text, so the formatter has to close its span before the one of the info
             // line.
             return FormatInfoLine(u"* quit (\x02"
                                   "bye)"_s);
         },
         "<span class=\"info\">* quit (<span style=\"font-weight:bold;\">bye)</span></span><br>"},
        {"formatting turned off, and on again",
         [] {
             ShowFormattingCodes(false);
             // With the codes off, the colour numbers must vanish along with the control
             // character: "4,2y" after \x03 leaves just "y".
             const QString off = FormatSysLine(u"\x02"
                                               "x\x03"
                                               "4,2y"_s);
             // The switch is shared by all formatting calls, so it is turned on again inside the
             // row. The first fragment was built before that and keeps its plain text.
             ShowFormattingCodes(true);
             return off + FormatSysLine(u"\x02z"_s);
         },
         "<span class=\"sys\">xy</span><br>"
         "<span class=\"sys\"><span style=\"font-weight:bold;\">z</span></span><br>"},
    };
    for (const LineCase& row : cases) {
        const QString before = TimeOfDayText();
        const QString fragment = row.format();
        const QString after = TimeOfDayText();
        // A minute may turn between the two readings; either stamp will do.
        const QString stamped = fragment.contains("(" + before + ")") ? before : after;
        // A fragment without a stamp contains neither reading; it falls to the second one and
        // passes through WithTimeAs unchanged.
        EXPECT_EQ(WithTimeAs(fragment, stamped).toStdString(), row.expected) << row.description;
    }
}

// The desktop's one line stamps events and the program's sentences as it
// stamps talk, in the chosen form; the handhelds' two lines stamp only talk.
TEST(ChatLineFormat, TheOneLineFormStampsEveryLineInTheChosenTimeFormat) {
    // Local 19:24:07 handed over as UTC. The expected stamps show 19:24 again, so the formatter
    // has to convert back to local time.
    const QDateTime sent = QDateTime(QDate(2027, 1, 2), QTime(19, 24, 7)).toUTC();
    // While this object lives, lines are stamped with the given time instead of the clock, which
    // allows exact stamps below.
    const LineTimeScope at(sent);
    struct Case {
        bool oneLine;
        QString format;
        QString stamp; // before an event line
    };
    for (const Case& row : {Case{true, "HH:mm", "<span class=\"time\">[19:24]</span> "},
                            Case{true, "HH:mm:ss", "<span class=\"time\">[19:24:07]</span> "},
                            Case{false, "HH:mm:ss", ""}}) {
        SCOPED_TRACE(row.format.toStdString());
        UseOneLineForm(row.oneLine);
        UseTimeStampFormat(row.format);
        EXPECT_EQ(FormatInfoLine("* bob has joined #c"),
                  row.stamp + "<span class=\"info\">* bob has joined #c</span><br>");
        EXPECT_EQ(FormatSysLine("oops"), row.stamp + "<span class=\"sys\">oops</span><br>");
        // This overload fills the %s from a list of values. Only the start is compared, since the
        // stamp is the point here.
        EXPECT_TRUE(FormatInfoLine(u"* %s joined", {{"bob", {}}}).startsWith(row.stamp));
        // In the two-line form the expected stamp is empty, and startsWith() holds for an empty
        // string whatever the text, so the check would prove nothing there.
        if (row.oneLine) {
            EXPECT_TRUE(FormatMessageLine("bob", "hi").startsWith(row.stamp));
        }
    }
    // Both settings outlast the test, and the table of the first test expects the two-line form.
    UseTimeStampFormat({});
    UseOneLineForm(false);
}

TEST(ChatLineFormat, EscapeLeavesOtherUnitsAlone) {
    // Split after \x03 so that the 4 stays a character of its own. The tab, the double blank, the
    // formatting codes and the address all have to survive, because escaping is not the step that
    // interprets them.
    const QString passThrough = QString::fromUtf16(u"it's\t  \x01\x02\x03"
                                                   u"4 http://x.y/ é");
    EXPECT_EQ(EscapeHtml(passThrough), passThrough);
    // Seven kinds of line break, from CR to U+2029, stand between eight letters, and each becomes
    // one blank. The literal is split after \x85 because the "f" would count as a hex digit.
    EXPECT_EQ(EscapeHtml(QString::fromUtf16(u"a\rb\nc\vd\fe\x85" "f\u2028g\u2029h")),
              "a b c d e f g h")
        << "no character breaks the line";
    EXPECT_EQ(EscapeHtml("\"&<>"), "&quot;<spot/>&amp;<spot/>&lt;<spot/>&gt;<spot/>");
    EXPECT_EQ(EscapeHtml("a <b> & \u00e9"), "a &lt;<spot/>b&gt;<spot/> &amp;<spot/> \u00e9");
}

struct FormatCase {
    const char* localeFormat;
    const char* expected;
};

// The hour letter changes to its 24-hour form with its count kept, and seconds, day period and
// zone go together with their separators: "hh:mm:ss ap" becomes "HH:mm". Quoted text is copied, so
// the 'h' in "HH 'h' mm" is not taken for an hour.
TEST(TimeFormat, KeepsHourAndMinuteOnTwentyFourHourClock) {
    const FormatCase cases[] = {
        {"h:mm AP", "H:mm"},   {"hh:mm:ss ap", "HH:mm"},
        {"HH:mm", "HH:mm"},    {"AP h:mm", "H:mm"},
        {"ah:mm", "H:mm"},     {"HH 'h' mm", "HH 'h' mm"},
        {"H.mm.ss t", "H.mm"}, {"h:mm:ss.zzz", "H:mm"},
        {"H:mm", "H:mm"},      {"'It''s' h:mm a", "'It''s' H:mm"},
    };
    for (const FormatCase& row : cases)
        EXPECT_EQ(TwentyFourHourFormat(row.localeFormat).toStdString(), row.expected)
            << row.localeFormat;
}

TEST(TimeFormat, TwelveHourLocaleStillShowsTwentyFourHours) {
    // A default-constructed QLocale is a copy of the current default, kept here for the restore at
    // the end.
    const QLocale previous;
    for (const char* name : {"en_US", "de_DE", "ko_KR", "fr_CA"}) {
        QLocale::setDefault(QLocale(name));
        const QString before = QTime::currentTime().toString("H:mm");
        const QString text = TimeOfDayText();
        const QString after = QTime::currentTime().toString("H:mm");
        EXPECT_FALSE(text.isEmpty()) << name;
        // Covers AM and PM in either case, and the syllable with which both Korean day periods
        // begin.
        EXPECT_FALSE(text.contains(QRegularExpression("[AaPp][Mm]|오"))) << name;
        // Digits only: hour and minute of the 24-hour clock, no seconds.
        const QString digits = QString(text).remove(QRegularExpression("\\D"));
        // Makes one-digit and two-digit hours comparable: "9:05" becomes "905" and then "0905".
        // Padding never shortens, so a text that also held seconds would have too many digits to
        // match.
        const auto plain = [](QString t) { return t.remove(':').rightJustified(4, '0'); };
        EXPECT_TRUE(digits.rightJustified(4, '0') == plain(before) ||
                    digits.rightJustified(4, '0') == plain(after))
            << name << ": " << text.toStdString();
    }
    // The default locale belongs to the whole process. The checks above are EXPECTs, so this line
    // is reached even after one fails.
    QLocale::setDefault(previous);
}

// The weekday goes with the comma or blank that tied it to the date, whether it stands first or
// last. Just the four-letter month is shortened; a single M and quoted words stay as they are.
TEST(TimeFormat, DatesLoseTheWeekdayAndShortenTheMonth) {
    const FormatCase cases[] = {
        {"dddd, d MMMM yyyy", "d MMM yyyy"},
        {"dddd, MMMM d, yyyy", "MMM d, yyyy"},
        {"dddd, d. MMMM yyyy", "d. MMM yyyy"},
        {"yyyy\u5e74M\u6708d\u65e5dddd", "yyyy\u5e74M\u6708d\u65e5"},
        {"d MMMM yyyy, dddd", "d MMM yyyy"},
        {"d/M/yy", "d/M/yy"},
        {"'le' d MMMM yyyy", "'le' d MMM yyyy"},
    };
    for (const FormatCase& row : cases)
        EXPECT_EQ(DayMonthYearFormat(QString::fromUtf8(row.localeFormat)).toStdString(),
                  row.expected)
            << row.localeFormat;
}

// Whatever the locale's clock, a date reads with its hour and minute of the
// 24-hour day, in local time, and never as the seconds it came as.
TEST(TimeFormat, DateTimeTextFollowsTheLocale) {
    const QDateTime when(QDate(2027, 1, 2), QTime(19, 24, 11));
    const struct {
        const char* locale;
        const char* expected;
    } rows[] = {
        {"en_GB", "2 Jan 2027 19:24"},
        {"C", "2 Jan 2027 19:24"},
        {"en_US", "Jan 2, 2027 19:24"},
        {"de_DE", "2. Jan. 2027 19:24"},
    };
    // The second dot in "2. Jan. 2027" comes with the German short month name; the first belongs
    // to the date pattern.
    for (const auto& row : rows)
        EXPECT_EQ(DateTimeText(when, QLocale(row.locale)).toStdString(), row.expected)
            << row.locale;
    EXPECT_EQ(DateTimeText(when.toUTC(), QLocale("en_GB")), "2 Jan 2027 19:24")
        << "shown in local time";
}

} // namespace
} // namespace orvex
