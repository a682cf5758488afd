// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/ChatLog.h"
#include "conversation/ChatLineFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Local time, and the expected lines show it unshifted. It is also the time given to every Append
// call below, so log contents can be compared exactly.
const QDateTime kWhen(QDate(2026, 12, 18), QTime(21, 7, 33));

// LogLineOf works back from the view's HTML to text. The typed "&amp;" was escaped once more by
// the formatter and must return as typed, and the action gets its nick put in after the star. The
// time inside the fragment is dropped in favour of kWhen, and a fragment without text gives an
// empty string, not a lone stamp.
TEST(ChatLog, LinesArePlainTextWithoutFormatting) {
    const struct {
        const char* description;
        QString fragment;
        const char* expected;
    } cases[] = {
        {"message", FormatMessageLine("alice", u"\x02hi\x02 <b>&amp; www.x.org"_s),
         "2026-12-18 21:07:33 <alice> hi <b>&amp; www.x.org"},
        {"action", FormatActionLine("al", "* waves"), "2026-12-18 21:07:33 * al waves"},
        {"incoming notice", FormatNoticeLine("srv", "psst", false),
         "2026-12-18 21:07:33 <-- srv: psst"},
        {"information line", FormatInfoLine("* bob has joined #x"),
         "2026-12-18 21:07:33 * bob has joined #x"},
        {"topic line",
         FormatTopicLine("\x03"
                         "4news"),
         "2026-12-18 21:07:33 news"},
        {"highlighted message", FormatMessageLine("a", "bob: hi", {.highlight = true}),
         "2026-12-18 21:07:33 <a> bob: hi"},
        {"the deferred scroll's empty line", "<span></span>", ""},
    };
    for (const auto& row : cases)
        EXPECT_EQ(LogLineOf(kWhen, row.fragment).toStdString(), row.expected) << row.description;
}

// What a server sends must not act on a terminal that shows the log: a
// bare CR would put one line over another, an escape sequence would run.
TEST(ChatLog, ControlCharactersAreReplacedAndTabsKept) {
    const struct {
        const char* description;
        QString text;
        // Just the part after the nick; the loop adds the rest. Controls are replaced one for one,
        // so the escape sequence keeps its "[2J" as harmless text.
        QString logged;
    } cases[] = {
        {"bare CR, a blank as in the view", u"honest\rforged line"_s, u"honest forged line"_s},
        {"escape sequence and bell", u"x\x1b[2J\x07y"_s, u"x\ufffd[2J\ufffdy"_s},
        {"C1 control and DEL", u"a\u009bb\x7f"_s, u"a\ufffdb\ufffd"_s},
        {"tab", u"col1\tcol2"_s, u"col1\tcol2"_s},
    };
    for (const auto& row : cases)
        EXPECT_EQ(LogLineOf(kWhen, FormatMessageLine("m", row.text)),
                  u"2026-12-18 21:07:33 <m> "_s + row.logged)
            << row.description;
}

// The desktop shows each line on one line with its time of day before it;
// the log's own date and time take its place.
TEST(ChatLog, TheOneLineFormGivesOneTimeStampAsTheOtherForm) {
    // Has to come before the table: its fragments are made while the array is initialised, not in
    // the loop.
    UseOneLineForm(true);
    const struct {
        const char* description;
        QString fragment;
        const char* expected;
    } cases[] = {
        {"message", FormatMessageLine("alice", "hi"), "2026-12-18 21:07:33 <alice> hi"},
        {"action", FormatActionLine("al", "* waves"), "2026-12-18 21:07:33 * al waves"},
        {"information line", FormatInfoLine("* bob has joined #x"),
         "2026-12-18 21:07:33 * bob has joined #x"},
        {"topic line", FormatTopicLine("news"), "2026-12-18 21:07:33 news"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(LogLineOf(kWhen, row.fragment).toStdString(), row.expected) << row.description;
    UseOneLineForm(false);
}

// Separators and control characters each become one underscore, and so does a dot at the very
// start: "../x" gives "_._x". Later dots stay, as in "irc.net". An empty name still yields "_", so
// there is always something to put before the extension.
TEST(ChatLog, NamesAreSafeForTheFileSystem) {
    const struct {
        const char* name;
        const char* safe;
    } cases[] = {
        {"#chan", "#chan"}, {"../x", "_._x"}, {".hidden", "_hidden"}, {"a/b\\c", "a_b_c"},
        {"", "_"},          {"..", "_."},     {"t\x01\x7f", "t__"},   {"irc.net", "irc.net"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(SafeFileName(QString::fromUtf8(row.name)).toStdString(), row.safe) << row.name;
}

TEST(ChatLog, AppendsOneFilePerTabInsideTheFolder) {
    QTemporaryDir home;
    // Deliberately not created: Append has to make this folder and the network's folder inside it.
    const QString folder = home.path() + "/logs";
    ChatLog log(folder);
    // Append returns the text of a problem to show, so an empty string is the good result.
    EXPECT_TRUE(log.Append("irc.example.net", "#chan", FormatInfoLine("* one"), kWhen).isEmpty());
    EXPECT_TRUE(log.Append("irc.example.net", "#chan", FormatInfoLine("* two"), kWhen).isEmpty());
    EXPECT_TRUE(log.Append("irc.example.net", "../x", FormatInfoLine("* three"), kWhen).isEmpty());
    EXPECT_TRUE(
        log.Append("irc.example.net", ".hidden", FormatInfoLine("* four"), kWhen).isEmpty());

    QFile chan(folder + "/irc.example.net/#chan.log");
    ASSERT_TRUE(chan.open(QIODevice::ReadOnly));
    EXPECT_EQ(chan.readAll(), "2026-12-18 21:07:33 * one\n2026-12-18 21:07:33 * two\n");
    // The Hidden filter matters: without it a file that began with a dot would be missing from the
    // list instead of failing the comparison. QDir sorts by name, which fixes the order.
    EXPECT_EQ(QDir(folder + "/irc.example.net").entryList(QDir::Files | QDir::Hidden),
              QStringList({"#chan.log", "_._x.log", "_hidden.log"}));
    // The tab named "../x" must not have left anything beside the log folder.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"logs"}));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    // The mask removes the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(chan.fileName()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(ChatLog, AFailingWriteIsReportedOnceUntilWritesWorkAgain) {
    QTemporaryDir home;
    // A file where the network's folder should be makes every write fail.
    QFile blocker(home.path() + "/logs/net");
    // The QFile above merely stored its path; open() does not create folders, so this has to come
    // first.
    ASSERT_TRUE(QDir().mkpath(home.path() + "/logs"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ChatLog log(home.path() + "/logs");
    const QString first = log.Append("net", "#a", FormatInfoLine("* x"), kWhen);
    EXPECT_TRUE(first.contains("net")) << first.toStdString();
    // Empty here means already reported, not written: the blocking file is still in place.
    EXPECT_TRUE(log.Append("net", "#a", FormatInfoLine("* y"), kWhen).isEmpty());
    EXPECT_TRUE(log.Append("other", "#a", FormatInfoLine("* z"), kWhen).isEmpty());
    EXPECT_TRUE(log.Append("net", "#a", FormatInfoLine("* y"), kWhen).isEmpty())
        << "another file written meanwhile does not make it news again";
    ASSERT_TRUE(blocker.remove());
    // With the blocker gone this write succeeds, which also ends the reported failure.
    EXPECT_TRUE(log.Append("net", "#a", FormatInfoLine("* w"), kWhen).isEmpty());
    // The file has to go before a folder can take its name. That it can be removed also proves
    // that the last Append wrote it.
    ASSERT_TRUE(QFile::remove(home.path() + "/logs/net/#a.log"));
    ASSERT_TRUE(QDir().mkpath(home.path() + "/logs/net/#a.log")); // a folder in the file's place
    // A write has worked since the first report, so this new failure has to be told again.
    EXPECT_FALSE(log.Append("net", "#a", FormatInfoLine("* v"), kWhen).isEmpty());
}

// Uses lstat, so a link as the last part of the path is not followed and would show its own mode.
// A path that cannot be read gives 0, which matches none of the modes expected below.
std::uint32_t ModeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(ChatLog, FoldersAndFilesOthersMadeOpenBecomeTheUsersAlone) {
    QTemporaryDir home;
    const QString folder = home.path() + "/logs";
    ASSERT_TRUE(QDir().mkpath(folder + "/net"));
    QFile old(folder + "/net/#a.log");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("2026-12-17 10:00:00 * before\n");
    old.close();
    // Set explicitly, because the modes that mkpath() and open() give depend on the umask of the
    // test run.
    for (const QString& path : {folder, folder + "/net"})
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(old.fileName()).constData(), 0644), 0);

    ChatLog log(folder);
    EXPECT_TRUE(log.Append("net", "#a", FormatInfoLine("* after"), kWhen).isEmpty());
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(folder + "/net"), 0700u);
    EXPECT_EQ(ModeOf(old.fileName()), 0600u);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The earlier line must still be there: tightening the mode may not replace or truncate the
    // file.
    EXPECT_EQ(old.readAll(), "2026-12-17 10:00:00 * before\n2026-12-18 21:07:33 * after\n");
}

TEST(ChatLog, ALinkInPlaceOfALogFileIsNotFollowedAndSaysSo) {
    QTemporaryDir home;
    const QString folder = home.path() + "/logs";
    ASSERT_TRUE(QDir().mkpath(folder + "/net"));
    QFile target(home.path() + "/.bashrc");
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("alias ls=ls\n");
    target.close();
    // A mode other than the 0600 of log files, so that a chmod through the link would show.
    ASSERT_EQ(::chmod(QFile::encodeName(target.fileName()).constData(), 0644), 0);
    // The first argument is the existing file, the second the link to create, here under the name
    // the log of "#trap" would have.
    ASSERT_TRUE(QFile::link(target.fileName(), folder + "/net/#trap.log"));

    ChatLog log(folder);
    const QString said = log.Append("net", "#trap", FormatInfoLine("* x"), kWhen);
    EXPECT_TRUE(said.contains("#trap.log: a symbolic link")) << said.toStdString();
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "alias ls=ls\n") << "nothing written through the link";
    EXPECT_EQ(ModeOf(target.fileName()), 0644u) << "nor its mode changed";
}

// Unlike a link in place of a log file, a link in place of the top folder is followed, and the
// folder behind it keeps its mode. The private modes start one level below.
TEST(ChatLog, ALogFolderTheUserLinkedElsewhereIsKeptAsTheUserHasIt) {
    QTemporaryDir home;
    const QString elsewhere = home.path() + "/shared-logs";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0755), 0);
    const QString folder = home.path() + "/logs";
    ASSERT_TRUE(QFile::link(elsewhere, folder));

    ChatLog log(folder);
    EXPECT_TRUE(log.Append("net", "#a", FormatInfoLine("* one"), kWhen).isEmpty());
    // Asks for the real folder, since ModeOf on the link would report the link itself.
    EXPECT_EQ(ModeOf(elsewhere), 0755u);
    EXPECT_EQ(ModeOf(elsewhere + "/net"), 0700u) << "what Orvex makes there is private";
    EXPECT_EQ(ModeOf(elsewhere + "/net/#a.log"), 0600u);
}

} // namespace
} // namespace orvex
