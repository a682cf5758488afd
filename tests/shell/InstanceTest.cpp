// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a process, the single-instance rule, and the private
// folder of its lock and socket.
#include "platform/store/RegistryKey.h"
#include "shell/RuntimeFolder.h"
#include "shell/SingleInstance.h"
#include "tests/platform/store/TemporaryStore.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/ScriptedPeer.h"
#include "tests/support/TestCertificates.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace orvex::test {
namespace {

// How long a start or an end of the program may take before a test calls it
// lost; far beyond what a loaded machine needs under the sanitizers.
constexpr int kProcessLimitMs = 60000;

// Each test gets its own store, runtime directory, cache and temporary folder, handed to the
// program through the environment. Most tests start the real program, wait until its window
// answers on the socket, and then judge it by its exit code, its output, the stored values or what
// another IRC client sees of it.
class InstanceTest : public testing::Test {
protected:
    void SetUp() override {
        runtime = store.Path() + QStringLiteral("/run");
        QDir().mkpath(runtime);
        // For the owner alone: a runtime directory open to others is passed over in favour of the
        // cache, and the tests that look for the socket here would wait in vain.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // StartProgram copies the environment of this process at each start, so a test can still
        // replace these values before it starts the program.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        // Short paths, so that the fallback folders leave room for the socket,
        // and none of the user's own.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(shortHome.path() + QStringLiteral("/cache")));
        qputenv("TMPDIR", QFile::encodeName(shortHome.path() + QStringLiteral("/tmp")));
        // Only the temporary folder is made here. The cache folder is left missing, so the program
        // has to make it when it falls back to it.
        QDir().mkpath(shortHome.path() + QStringLiteral("/tmp"));
    }

    // The environment belongs to the whole test process, so whatever SetUp or a test put there
    // must not reach the next test. The variables are unset, not put back to earlier values.
    void TearDown() override {
        for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "TMPDIR"})
            qunsetenv(variable);
    }

    // The caller owns the process. The destructor of QProcess kills a program that is still
    // running, so a test that stops at a failed ASSERT leaves none behind.
    std::unique_ptr<QProcess> StartProgram(const QStringList& arguments = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the window come up on a machine without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        // The program's error output goes straight to that of the test, where it helps to explain
        // a failure. A test that has to read it sets up a QProcess of its own.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(ORVEX_PROGRAM), arguments);
        return process;
    }

    QString CacheFallback() const {
        return shortHome.path() + QStringLiteral("/cache/orvex-runtime");
    }

    // True once the running program answers for its window through a socket
    // in `folder` (the runtime directory by default).
    bool WaitUntilWindowAnswers(QString folder = QString(), int ms = kProcessLimitMs) const {
        // A default argument cannot name a member, so an empty folder stands for the runtime
        // directory.
        if (folder.isEmpty())
            folder = runtime;
        QElapsedTimer clock;
        clock.start();
        // Each round uses a new socket, because the program may not be listening yet. The limit is
        // checked only between rounds, so a round begun just before it still runs to its end.
        while (clock.elapsed() < ms) {
            QLocalSocket socket;
            socket.connectToServer(InstanceServerPath(folder, QString::fromLatin1(InstanceName)));
            if (socket.waitForConnected(200)) {
                socket.write("raise Orvex\n");
                socket.waitForBytesWritten(500);
                // The reply may come in pieces: wait for a whole line, and give up on this round
                // when 500 ms pass without data or the connection ends.
                while (!socket.canReadLine() && socket.waitForReadyRead(500)) {
                }
                // The line read keeps its line feed, so it is part of the comparison. A connection
                // alone is not enough: without this reply the next round tries again.
                if (socket.readLine() == "raised\n")
                    return true;
            }
            // Keeps the loop from spinning when the connection is refused at once.
            QThread::msleep(50);
        }
        return false;
    }

    TemporaryStore store;
    // A Unix socket path on Linux has room for only 108 bytes, so this folder lies directly under
    // /tmp. Its path is fixed before SetUp changes TMPDIR.
    QTemporaryDir shortHome{QStringLiteral("/tmp/orvex-test-XXXXXX")};
    QString runtime;
};

TEST_F(InstanceTest, TheProgramComesUpAndASecondStartEndsAtOnceLeavingTheFirst) {
    std::unique_ptr<QProcess> first = StartProgram();
    ASSERT_TRUE(first->waitForStarted());
    // The first program must answer before the second starts; a holder of the lock whose window
    // does not answer makes the check fail, as the next test shows.
    ASSERT_TRUE(WaitUntilWindowAnswers());

    std::unique_ptr<QProcess> second = StartProgram();
    ASSERT_TRUE(second->waitForFinished(kProcessLimitMs)) << "the second start must end";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    // A logout ends it the way Quit does: totals written, exit code 0.
    first->terminate();
    ASSERT_TRUE(first->waitForFinished(kProcessLimitMs));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    RegistryKey key;
    // The default of 77 tells a stored 0 from a value that was not written. It is read only after
    // the program has ended, since the totals are written on the way out.
    EXPECT_EQ(key.ReadNumber(QStringLiteral("send"), 77), 0u) << "the totals are stored";

    // The lock went with the first instance, so the next start is a first one.
    std::unique_ptr<QProcess> third = StartProgram();
    EXPECT_TRUE(WaitUntilWindowAnswers());
    third->terminate();
    EXPECT_TRUE(third->waitForFinished(kProcessLimitMs));
}

// Calls the check directly, with this test in the part of the other instance: it holds the lock
// but offers no socket, so no round can get an answer.
TEST_F(InstanceTest, AHolderWithoutAWindowMakesTheCheckFailAfterFiveRounds) {
    const QString name = QStringLiteral("{00000000-0000-0000-0000-00000000CAFE}");
    QLockFile held(InstanceLockPath(runtime, name));
    // The lock belongs to a living process and is fresh, so QLockFile does not treat it as stale
    // and remove it.
    ASSERT_TRUE(held.tryLock(0));

    QElapsedTimer clock;
    clock.start();
    InstanceCheck check = SingleInstanceCheck(runtime, name, QStringLiteral("Orvex"), QString(),
                                              std::chrono::milliseconds(40));
    EXPECT_EQ(check.result, InstanceCheckResult::Failed);
    EXPECT_TRUE(check.error.contains(InstanceLockPath(runtime, name))) << check.error.toStdString();
    // Five rounds with a wait of 40 ms each take at least 200 ms; less would mean that a round was
    // skipped or did not wait.
    EXPECT_GE(clock.elapsed(), 5 * 40) << "one wait per round";

    held.unlock();
    // The same call with the lock free: the outcome depends on the holder alone, and the first
    // instance also gets a guard.
    check = SingleInstanceCheck(runtime, name, QStringLiteral("Orvex"), QString(),
                                std::chrono::milliseconds(40));
    EXPECT_EQ(check.result, InstanceCheckResult::FirstInstance);
    EXPECT_NE(check.guard, nullptr);
}

// The first start connects to the server of its command line at once; a
// later start with another channel of that server hands it over through the
// socket and ends, and the running window joins on the same connection.
TEST_F(InstanceTest, AServerAddressConnectsAtOnceAndALaterOneIsHandedToTheRunningWindow) {
    NgircdServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log();
    ScriptedPeer peer;
    ASSERT_TRUE(peer.Register(server.port(), "watcher"));
    // The watcher sits in both channels beforehand, because a server reports a JOIN only to those
    // in the channel.
    for (const char* channel : {"JOIN #chan", "JOIN #other"})
        peer.Send(channel);
    // The server handles the lines of one client in order, so the echo of the second JOIN means
    // that the first is done too.
    ASSERT_TRUE(peer.WaitFor("JOIN :#other"));
    const std::string address = "irc://alice@127.0.0.1:" + std::to_string(server.port());

    // The channel is given here with a plain # and below as %23; both spellings have to lead to a
    // channel.
    std::unique_ptr<QProcess> first = StartProgram({QString::fromStdString(address + "/#chan")});
    // Lines that come from alice begin with her nick and an exclamation mark, so this catches the
    // first thing the watcher sees of her, which must be the join.
    std::optional<std::string> line = peer.WaitFor("alice!", kEventLimit);
    ASSERT_TRUE(line.has_value());
    EXPECT_NE(line->find("JOIN :#chan"), std::string::npos) << *line;
    ASSERT_TRUE(WaitUntilWindowAnswers());

    std::unique_ptr<QProcess> second =
        StartProgram({QString::fromStdString(address + "/%23other")});
    ASSERT_TRUE(second->waitForFinished(kProcessLimitMs));
    EXPECT_EQ(second->exitCode(), 0);
    // The next line from alice has to be the new join. Had the client dropped its connection and
    // come back, the watcher in #chan would have seen her QUIT first.
    line = peer.WaitFor("alice!", kEventLimit);
    ASSERT_TRUE(line.has_value());
    EXPECT_NE(line->find("JOIN :#other"), std::string::npos) << "no reconnect: " << *line;

    first->terminate();
    ASSERT_TRUE(first->waitForFinished(kProcessLimitMs));
    EXPECT_EQ(first->exitCode(), 0);
    RegistryKey key;
    // A value that is missing reads as "-", which also passes: the test asks only that the link's
    // values did not get into the settings.
    EXPECT_NE(key.ReadString(QStringLiteral("Nick"), QStringLiteral("-")), "alice")
        << "the link's nick is not stored";
    EXPECT_NE(key.ReadString(QStringLiteral("Server0"), QStringLiteral("-")), "127.0.0.1");
}

// An address is handed over whatever its length, up to what one argument of a
// command line can be: here many channels of the longest name the program
// takes, over 6000 bytes in all.
TEST_F(InstanceTest, ALongAddressIsHandedOverToTheRunningWindow) {
    NgircdServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log();
    ScriptedPeer peer;
    ASSERT_TRUE(peer.Register(server.port(), "watcher"));
    for (const char* channel : {"JOIN #first", "JOIN #second"})
        peer.Send(channel);
    ASSERT_TRUE(peer.WaitFor("JOIN :#second"));
    const QString address =
        QStringLiteral("irc://alice@127.0.0.1:%1/").arg(server.port());
    std::unique_ptr<QProcess> first = StartProgram({address + QStringLiteral("%23first")});
    ASSERT_TRUE(peer.WaitFor("alice!", kEventLimit).has_value());
    ASSERT_TRUE(WaitUntilWindowAnswers());

    // The channel the watcher sits in comes first. It is in none of the long ones, so it hears
    // only of the join to #second.
    QStringList channels{QStringLiteral("%23second")};
    // Each entry is %23, 190 letters and the number, 194 or 195 characters. The 32 entries come to
    // 6230 before the commas. The letter repeats after 26 entries, but the number keeps the names
    // distinct.
    for (int i = 0; i < 32; ++i)
        channels.append(QStringLiteral("%23") + QString(190, QChar(u'a' + i % 26)) +
                        QString::number(i));
    const QString longAddress = address + channels.join(u',');
    // Guards the test itself: with a shorter address it would pass without trying the length it is
    // about.
    ASSERT_GT(longAddress.size(), 6000);
    std::unique_ptr<QProcess> second = StartProgram({longAddress});
    ASSERT_TRUE(second->waitForFinished(kProcessLimitMs));
    EXPECT_EQ(second->exitCode(), 0) << "handed over, not refused as a window that does not answer";
    const std::optional<std::string> join = peer.WaitFor("alice!", kEventLimit);
    ASSERT_TRUE(join.has_value()) << "the running window took the address";
    EXPECT_NE(join->find("JOIN :#second"), std::string::npos) << *join;

    first->terminate();
    ASSERT_TRUE(first->waitForFinished(kProcessLimitMs));
}

// An ircs:// link reaches a server whose certificate comes from an authority
// the user added, over TLS, and joins the link's channel.
TEST_F(InstanceTest, AnIrcsLinkConnectsWithTlsAndJoinsItsChannel) {
    TestCertificates certificates;
    ASSERT_TRUE(certificates.IsValid()) << certificates.Log();
    const std::optional<CertificateFiles> files = certificates.Make(CertificateKind::Signed);
    ASSERT_TRUE(files) << certificates.Log();
    NgircdServer server(ServingTls(*files));
    ASSERT_TRUE(server.IsRunning()) << server.Log();
    ScriptedPeer peer;
    // The watcher joins through the plain port while the program uses the TLS port of the same
    // server, so it can observe the join without TLS of its own.
    ASSERT_TRUE(peer.Register(server.port(), "watcher"));
    peer.Send("JOIN #secure");
    ASSERT_TRUE(peer.WaitFor("JOIN :#secure"));

    // OpenSSL takes its default authorities from the file this variable names. It is needed only
    // while the program is started, as the child keeps its own copy of the environment; unsetting
    // it afterwards keeps it from later tests.
    qputenv("SSL_CERT_FILE", QByteArray::fromStdString(certificates.AuthorityFile()));
    std::unique_ptr<QProcess> program =
        StartProgram({QStringLiteral("ircs://alice@localhost:%1/%23secure").arg(server.tlsPort())});
    qunsetenv("SSL_CERT_FILE");
    const std::optional<std::string> line = peer.WaitFor("alice!", kEventLimit);
    ASSERT_TRUE(line.has_value()) << "the link's client never joined";
    EXPECT_NE(line->find("JOIN :#secure"), std::string::npos) << *line;

    program->terminate();
    ASSERT_TRUE(program->waitForFinished(kProcessLimitMs));
    EXPECT_EQ(program->exitCode(), 0);
}

TEST_F(InstanceTest, HelpVersionAndABadAddressNeedNoDisplayAndStartNoWindow) {
    // The last address fails on its port: 99999 is above 65535, the largest there is. A bad
    // address ends with 2, unlike the 1 of a program that finds no display or folder.
    const struct {
        const char* argument;
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {"--help", 0, "Usage: orvex [options] [server]", ""},
        {"--version", 0, "orvex ", ""},
        {"irc://127.0.0.1:99999", 2, "", "orvex: "},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.argument);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No platform plugin could start here: these must not need one.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none-at-all"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVEX_PROGRAM), {QString::fromLatin1(row.argument)});
        ASSERT_TRUE(program.waitForFinished(kProcessLimitMs));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), row.exitCode);
        // Every text starts with the empty string, so a row checks only the channel for which it
        // names a text.
        EXPECT_TRUE(program.readAllStandardOutput().startsWith(row.out));
        EXPECT_TRUE(program.readAllStandardError().startsWith(row.err));
    }
}

// Each row expects the message to name what the program had to go by: that neither variable is
// set, or the value that led nowhere.
TEST_F(InstanceTest, WithoutADisplayTheProgramSaysWhichAndExitsWithOne) {
    const struct {
        const char* variable; // set to value, the other display variables unset
        const char* value;
        const char* said;
    } cases[] = {
        {nullptr, nullptr,
         "orvex: cannot open the display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n"},
        {"DISPLAY", ":4093", "orvex: cannot open the display (DISPLAY=:4093)\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.said);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM and XDG_SESSION_TYPE go as well, because Qt lets them steer the choice
        // of platform, and the outcome should hang on the display variables alone.
        for (const char* variable :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            environment.remove(QString::fromLatin1(variable));
        if (row.variable != nullptr)
            environment.insert(QString::fromLatin1(row.variable), QString::fromLatin1(row.value));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVEX_PROGRAM), {});
        ASSERT_TRUE(program.waitForFinished(kProcessLimitMs));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no abort";
        EXPECT_EQ(program.exitCode(), 1);
        // Compares the whole error output, so any further line, such as one from Qt, also fails
        // the test.
        EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()).toStdString(), row.said);
    }
}

// Each runtime directory a desktop may leave behind: the program still comes
// up, with its lock and socket in its own folder under the cache, and a
// second start still finds it there.
TEST_F(InstanceTest, AnUnusableRuntimeDirectoryFallsBackToAPrivateFolderInTheCache) {
    // A path below a plain file cannot be made by anyone, whatever the rights of the user running
    // the test.
    const QString file = store.Path() + QStringLiteral("/a-file");
    QFile(file).open(QIODevice::WriteOnly);
    const QString shared = store.Path() + QStringLiteral("/shared");
    QDir().mkpath(shared);
    // Qt's permission flags have one hex digit each for owner, user, group and others, and 7 means
    // read, write and execute. This opens the folder to everyone.
    QFile::setPermissions(shared, QFile::Permissions(0x7777));
    const struct {
        const char* description;
        QString runtimeDir;
    } cases[] = {
        {"missing, and cannot be made", file + QStringLiteral("/run")},
        {"a file", file},
        {"open to every user", shared},
        {"empty", QString()},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.description);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(row.runtimeDir));
        std::unique_ptr<QProcess> first = StartProgram();
        // Has to come before the folder is examined, since only the running program makes it.
        ASSERT_TRUE(WaitUntilWindowAnswers(CacheFallback())) << "the window answers in the cache";
        const QFileInfo folder(CacheFallback());
        EXPECT_EQ(folder.ownerId(), ::getuid());
        // The last two hex digits are the rights of group and others; both must be zero.
        EXPECT_EQ(folder.permissions() & 0x0077, 0) << "private to the user";

        // The second program has to work out the same fallback folder by itself, or it would find
        // no lock and open a window of its own.
        std::unique_ptr<QProcess> second = StartProgram();
        ASSERT_TRUE(second->waitForFinished(kProcessLimitMs));
        EXPECT_EQ(second->exitCode(), 0) << "the second start found the first";
        // The rows share one cache folder, so the lock has to be free again before the next row
        // starts its first program.
        first->terminate();
        ASSERT_TRUE(first->waitForFinished(kProcessLimitMs));
        EXPECT_EQ(first->exitCode(), 0);
    }
}

// All three places point at a plain file, so no folder can be made in any of them, and the error
// must name each place that was tried.
TEST_F(InstanceTest, WithNoUsableFolderTheProgramSaysWhyAndFails) {
    const QString file = store.Path() + QStringLiteral("/a-file");
    QFile(file).open(QIODevice::WriteOnly);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(file));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(file));
    qputenv("TMPDIR", QFile::encodeName(file));
    QProcess program;
    // The error output is kept apart for reading here, where StartProgram would forward it.
    program.setProcessChannelMode(QProcess::SeparateChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVEX_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(kProcessLimitMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    for (const char* place : {"XDG_RUNTIME_DIR", "cache folder", "temporary folder"})
        EXPECT_TRUE(error.contains(QString::fromLatin1(place))) << error.toStdString();
}

// The checks a fallback folder must pass, without a process.
TEST_F(InstanceTest, AFolderOfAnotherUserALinkOrATooLongPathIsPassedOver) {
    const QString base = shortHome.path();
    RuntimeFolderPlaces places;
    places.runtimeDir = runtime;
    places.cacheDir = base + QStringLiteral("/cache");
    places.tempDir = base + QStringLiteral("/tmp");
    places.ownerId = ::getuid();
    // The length of the longest file name the folder must hold, needed because the whole path
    // counts against the limit of a socket path.
    places.longestName = LongestInstanceFileName(QString::fromLatin1(InstanceName));
    // With all three places usable the runtime directory wins. This also shows that the folder is
    // good in itself, which the link check below builds on.
    EXPECT_EQ(FindRuntimeFolder(places).path, runtime);

    // Someone else's folders, as another user id sees them: none is used.
    RuntimeFolderPlaces stranger = places;
    // Asking as the next user id makes the test's own folders look foreign, with no need for root
    // or a second account.
    stranger.ownerId = ::getuid() + 1;
    RuntimeFolder found = FindRuntimeFolder(stranger);
    EXPECT_TRUE(found.path.isEmpty());
    // One problem for each place, in the order they were tried. The size is asserted first because
    // the next line indexes the list.
    ASSERT_EQ(found.problems.size(), 3);
    EXPECT_TRUE(found.problems[0].contains("owned by another user"))
        << found.problems[0].toStdString();

    // A link planted where the folder of the temporary directory would be.
    places.runtimeDir.clear();
    // With the runtime and cache places empty, only the temporary directory is left to be judged.
    places.cacheDir.clear();
    const QString planted = places.tempDir + QStringLiteral("/orvex-runtime-%1").arg(::getuid());
    // The link leads to the runtime folder that was accepted above, so it can only be refused for
    // being a link, not for what it points to.
    ASSERT_TRUE(QFile::link(runtime, planted));
    found = FindRuntimeFolder(places);
    EXPECT_TRUE(found.path.isEmpty());
    EXPECT_TRUE(found.problems.last().contains("symbolic link"))
        << found.problems.last().toStdString();
    // Removes the link and not the folder it leads to, which is used again below.
    QFile::remove(planted);
    EXPECT_EQ(FindRuntimeFolder(places).path, planted) << "made afresh once the link is gone";
    EXPECT_EQ(QFileInfo(planted).permissions() & 0x0077, 0);

    places.runtimeDir = runtime;
    // A name of 200 characters alone exceeds the 108 bytes of a socket path on Linux, so even the
    // runtime folder accepted before has to be refused.
    places.longestName = 200;
    found = FindRuntimeFolder(places);
    EXPECT_TRUE(found.path.isEmpty());
    EXPECT_TRUE(found.problems[0].contains("too long")) << found.problems[0].toStdString();
}

} // namespace
} // namespace orvex::test
