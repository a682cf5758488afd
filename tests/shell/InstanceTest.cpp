// The real program as a process, and the single-instance rule.
#include "platform/store/RegistryKey.h"
#include "shell/SingleInstance.h"
#include "tests/platform/store/TemporaryStore.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace orvex::test {
namespace {

class InstanceTest : public testing::Test {
protected:
    void SetUp() override {
        runtime = store.Path() + QStringLiteral("/run");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }

    std::unique_ptr<QProcess> StartProgram() {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(ORVEX_PROGRAM), {});
        return process;
    }

    // True once the running program answers for its window.
    bool WaitUntilWindowAnswers(int ms = 10000) const {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QLocalSocket socket;
            socket.connectToServer(InstanceServerPath(QString::fromLatin1(InstanceName)));
            if (socket.waitForConnected(200)) {
                socket.write("raise Orvex\n");
                socket.waitForBytesWritten(500);
                while (!socket.canReadLine() && socket.waitForReadyRead(500)) {
                }
                if (socket.readLine() == "raised\n")
                    return true;
            }
            QThread::msleep(50);
        }
        return false;
    }

    TemporaryStore store;
    QString runtime;
};

TEST_F(InstanceTest, TheProgramComesUpAndASecondStartEndsAtOnceLeavingTheFirst) {
    std::unique_ptr<QProcess> first = StartProgram();
    ASSERT_TRUE(first->waitForStarted());
    ASSERT_TRUE(WaitUntilWindowAnswers());

    std::unique_ptr<QProcess> second = StartProgram();
    ASSERT_TRUE(second->waitForFinished(5000)) << "the second start must end";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    // A logout ends it the way Quit does: totals written, exit code 0.
    first->terminate();
    ASSERT_TRUE(first->waitForFinished(15000));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    RegistryKey key;
    EXPECT_EQ(key.ReadNumber(QStringLiteral("send"), 77), 0u) << "the totals are stored";

    // The lock went with the first instance, so the next start is a first one.
    std::unique_ptr<QProcess> third = StartProgram();
    EXPECT_TRUE(WaitUntilWindowAnswers());
    third->terminate();
    EXPECT_TRUE(third->waitForFinished(15000));
}

TEST_F(InstanceTest, AHolderWithoutAWindowMakesTheCheckFailAfterFiveRounds) {
    const QString name = QStringLiteral("{00000000-0000-0000-0000-00000000CAFE}");
    QLockFile held(InstanceLockPath(name));
    ASSERT_TRUE(held.tryLock(0));

    QElapsedTimer clock;
    clock.start();
    InstanceCheck check =
        SingleInstanceCheck(name, QStringLiteral("Orvex"), std::chrono::milliseconds(40));
    EXPECT_EQ(check.result, InstanceCheckResult::Failed);
    EXPECT_GE(clock.elapsed(), 5 * 40) << "one wait per round";

    held.unlock();
    check = SingleInstanceCheck(name, QStringLiteral("Orvex"), std::chrono::milliseconds(40));
    EXPECT_EQ(check.result, InstanceCheckResult::FirstInstance);
    EXPECT_NE(check.guard, nullptr);
}

} // namespace
} // namespace orvex::test
