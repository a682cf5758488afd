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

// Checks that a chat log turns HTML line fragments into time-stamped plain text and files them by
// network and tab. The first two tests cover the helpers for the line text and the file name; the
// other two let a ChatLog write into a temporary folder and look at what lands on disk. Append
// returns an error text, and an empty one means there is nothing new to report. This fixed time is
// passed with the lines, so whole lines can be compared.
const QDateTime kWhen(QDate(2026, 12, 18), QTime(21, 7, 33));

TEST(ChatLog, LinesArePlainTextWithoutFormatting) {
    const struct {
        const char* description;
        QString fragment;
        // The stamp and one blank precede the text. Tags are dropped and entities turned back, so
        // a <b>&amp; typed by the sender comes out just as it was typed. A fragment without any
        // text gets no stamp either.
        const char* expected;
    } cases[] = {
        {"message", FormatMessageLine("alice", u"\x02hi\x02 <b>&amp; www.x.org"_s),
         "2026-12-18 21:07:33 <alice> hi <b>&amp; www.x.org"},
        {"action", FormatActionLine("al", "* al waves"), "2026-12-18 21:07:33 * al waves"},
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

TEST(ChatLog, NamesAreSafeForTheFileSystem) {
    // Separators, control characters and a leading dot each become one underscore: ../x loses its
    // first dot and its slash but keeps the second dot, giving _._x. A dot further in stays, as in
    // irc.net.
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
    // This folder does not exist yet, so Append has to create it along with the network's folder.
    const QString folder = home.path() + "/logs";
    ChatLog log(folder);
    EXPECT_TRUE(log.Append("irc.example.net", "#chan", FormatInfoLine("* one"), kWhen).isEmpty());
    EXPECT_TRUE(log.Append("irc.example.net", "#chan", FormatInfoLine("* two"), kWhen).isEmpty());
    EXPECT_TRUE(log.Append("irc.example.net", "../x", FormatInfoLine("* three"), kWhen).isEmpty());
    EXPECT_TRUE(
        log.Append("irc.example.net", ".hidden", FormatInfoLine("* four"), kWhen).isEmpty());

    QFile chan(folder + "/irc.example.net/#chan.log");
    ASSERT_TRUE(chan.open(QIODevice::ReadOnly));
    // The log object is still alive here, so both lines must have reached the file by the time
    // Append returned.
    EXPECT_EQ(chan.readAll(), "2026-12-18 21:07:33 * one\n2026-12-18 21:07:33 * two\n");
    // Hidden files are listed too, so a name that kept its leading dot would show up as a
    // mismatch.
    EXPECT_EQ(QDir(folder + "/irc.example.net").entryList(QDir::Files | QDir::Hidden),
              QStringList({"#chan.log", "_._x.log", "_hidden.log"}));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"logs"}));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    // The mask cuts off the file type bits and leaves the permissions: the owner only, nothing for
    // group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(chan.fileName()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(ChatLog, AFailingWriteIsReportedOnceUntilWritesWorkAgain) {
    QTemporaryDir home;
    // A file where the network's folder should be makes every write fail.
    QFile blocker(home.path() + "/logs/net");
    ASSERT_TRUE(QDir().mkpath(home.path() + "/logs"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ChatLog log(home.path() + "/logs");
    const QString first = log.Append("net", "#a", FormatInfoLine("* x"), kWhen);
    EXPECT_TRUE(first.contains("net")) << first.toStdString();
    // The same failure is kept quiet the second time, so an empty result does not prove that the
    // line was written.
    EXPECT_TRUE(log.Append("net", "#a", FormatInfoLine("* y"), kWhen).isEmpty());
    EXPECT_TRUE(log.Append("other", "#a", FormatInfoLine("* z"), kWhen).isEmpty());
    EXPECT_TRUE(log.Append("net", "#a", FormatInfoLine("* y"), kWhen).isEmpty())
        << "another file written meanwhile does not make it news again";
    ASSERT_TRUE(blocker.remove());
    // This write succeeds, which arms the report again for the failure provoked below.
    EXPECT_TRUE(log.Append("net", "#a", FormatInfoLine("* w"), kWhen).isEmpty());
    // Removing succeeds only if the write above really created the file.
    ASSERT_TRUE(QFile::remove(home.path() + "/logs/net/#a.log"));
    ASSERT_TRUE(QDir().mkpath(home.path() + "/logs/net/#a.log")); // a folder in the file's place
    EXPECT_FALSE(log.Append("net", "#a", FormatInfoLine("* v"), kWhen).isEmpty());
}

} // namespace
} // namespace orvex
