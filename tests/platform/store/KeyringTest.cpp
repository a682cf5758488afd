// SPDX-License-Identifier: GPL-3.0-or-later
// The passwords against a real keyring: gnome-keyring-daemon on a private
// bus, reached by a probe process of its own per run, as the program would.
#include "tests/platform/PrivateBus.h"
#include "tests/platform/store/RawStore.h"
#include "tests/platform/store/TemporaryStore.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace orvex::test {
namespace {

// Tests where passwords end up when a keyring is present, absent, locked or silent. The fixture
// sets up a temporary store and a private bus, and a test may start a keyring daemon on that bus.
// Each call of the probe runs store steps in a new process with the same environment, so state
// passes between runs only through the settings file and the daemon. The tests then compare the
// probe's output lines and look into the settings file directly to see in which form a value was
// stored.
const QString kSecretService = QStringLiteral("org.freedesktop.secrets");

class KeyringTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus_.Address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_FALSE(
            QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
            << "gnome-keyring-daemon is not installed (scripts/setup.sh installs it)";
        // The runtime folder lies inside the temporary store and is open to its owner only, as
        // XDG_RUNTIME_DIR is required to be.
        runtime_ = store_.Path() + QStringLiteral("/run");
        ASSERT_TRUE(QDir().mkpath(runtime_));
        QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A named connection of the test process to the private bus. It sees when the keyring
        // appears and sends the lock request, while the probes use connections of their own.
        watcher_ = std::make_unique<QDBusConnection>(bus_.Connect(QStringLiteral("watcher")));
        ASSERT_TRUE(watcher_->isConnected());
    }

    // Also runs when SetUp stopped at a failed ASSERT, so the daemon may never have started and
    // watcher_ may be null. One test leaves the daemon stopped by SIGSTOP, hence the SIGCONT.
    // Waiting for its end keeps it from using the store and the bus while the members are
    // destroyed.
    void TearDown() override {
        if (keyring_.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(keyring_.processId()), SIGCONT);
            keyring_.kill();
            keyring_.waitForFinished(5000);
        }
        // Our reference goes first, because Qt keeps a connection open after disconnectFromBus for
        // as long as a QDBusConnection object still refers to it.
        watcher_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
    }

    // The store's folders, as TemporaryStore set them, and the private bus.
    QProcessEnvironment Environment() const {
        // Starts from the caller's environment so that PATH and the like survive, then replaces
        // what would lead to the real session bus, home or runtime folder. The daemon and the
        // probes must both get this environment, or they would not meet on the same bus.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.Address());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
        environment.insert(QStringLiteral("HOME"), store_.Path());
        // QtKeychain picks its backend by desktop; elsewhere it takes the
        // Secret Service.
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        environment.remove(QStringLiteral("DESKTOP_SESSION"));
        environment.remove(QStringLiteral("KDE_FULL_SESSION"));
        return environment;
    }

    // Asks the bus whether somebody owns the service name. A stopped daemon still owns it, so true
    // does not mean that it answers.
    bool KeyringOnBus() const { return watcher_->interface()->isServiceRegistered(kSecretService); }

    // A login keyring made and unlocked with a password given on its input,
    // as a desktop login does.
    void StartKeyring() {
        // A failed ASSERT in here ends only this helper. The calling test carries on.
        keyring_.setProcessEnvironment(Environment());
        keyring_.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                        QStringLiteral("--components=secrets")});
        ASSERT_TRUE(keyring_.waitForStarted());
        // write() only fills a buffer, so the bytes are pushed out before the channel is closed.
        // Closing it gives the daemon the end of input that completes the password.
        keyring_.write("login password");
        keyring_.waitForBytesWritten(30000);
        keyring_.closeWriteChannel();
        // A started process is not yet a usable service. Probing before the name is on the bus
        // would test the case without a keyring instead.
        QDeadlineTimer deadline(30000);
        while (!KeyringOnBus() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(KeyringOnBus()) << keyring_.readAllStandardError().toStdString();
    }

    void LockKeyring() {
        QDBusMessage lock = QDBusMessage::createMethodCall(
            kSecretService, QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
        // Lock takes a list of object paths, so the single login collection is wrapped in a list.
        lock << QVariant::fromValue(QList<QDBusObjectPath>{
            QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login"))});
        // Waits for the answer, so the daemon has handled the request before the next probe
        // starts.
        const QDBusMessage reply = watcher_->call(lock);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    // The steps of KeyringProbe.cpp in a process of their own; its output
    // lines, joined by "|".
    std::string Probe(const QStringList& steps, qint64* elapsedMs = nullptr) {
        // Failures are EXPECTs because gtest's ASSERT cannot be used in a function that returns a
        // value. The elapsed time covers the whole run, including the start of the process.
        QProcess probe;
        probe.setProcessEnvironment(Environment());
        QElapsedTimer clock;
        clock.start();
        probe.start(QStringLiteral(ORVEX_KEYRING_PROBE), steps);
        const bool finished = probe.waitForFinished(60000);
        if (elapsedMs)
            *elapsedMs = clock.elapsed();
        EXPECT_TRUE(finished) << "the probe hung";
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        // Trimming removes the last newline and also a space before it. An empty notice is printed
        // as "notice ", which becomes "notice" at the very end but keeps its space before a "|".
        return QString::fromUtf8(probe.readAllStandardOutput())
            .trimmed()
            .replace(u'\n', u'|')
            .toStdString();
    }

    // The first byte of the stored value: 1 sealed here, 2 an entry in the
    // keyring.
    int FormatOf(const char* name) {
        // Gives -1 when there is no such value, when it is empty or when it is not binary. A
        // password planted with PutString therefore has format -1.
        const std::optional<QByteArray> bytes = RawStore(store_.SettingsFile()).BinaryOf(name);
        return bytes && !bytes->isEmpty() ? bytes->at(0) : -1;
    }

    // Looks for the text both as UTF-8 and as UTF-16 in the machine's byte order, two bytes for
    // each code unit, so a secret left in either encoding is found.
    bool FileHolds(const QString& text) const {
        const QByteArray bytes = store_.SettingsBytes();
        return bytes.contains(text.toUtf8()) ||
               bytes.contains(
                   QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    }

    // Members are destroyed in reverse order, so the store's folders outlive the bus and the
    // daemon that use them.
    TemporaryStore store_;
    PrivateBus bus_;
    QString runtime_;
    std::unique_ptr<QDBusConnection> watcher_;
    QProcess keyring_;
};

TEST_F(KeyringTest, StoredPasswordsMoveToTheKeyringAtTheNextSaveAndLeaveTheFile) {
    // As an earlier version left them: one plain, one sealed with the key file
    // (no keyring answers on this process's own bus).
    ASSERT_EQ(Probe({"write:pwd1=sealed-earlier-pass"}), "write pwd1 ok");
    ASSERT_EQ(FormatOf("pwd1"), 1);
    // Planted past the store as a plain string. This and the sealed value must be in place before
    // StartKeyring(), since a write with the keyring running would go there at once.
    RawStore(store_.SettingsFile()).PutString("pwd0", "plain-legacy-pass");

    StartKeyring();
    EXPECT_EQ(Probe({"read:pwd0", "read:pwd1", "write:pwd0=plain-legacy-pass",
                     "write:pwd1=sealed-earlier-pass", "write:pwd2=brand-new-pass", "notice"}),
              "read pwd0 plain-legacy-pass|read pwd1 sealed-earlier-pass|write pwd0 ok|"
              "write pwd1 ok|write pwd2 ok|notice");
    // Format 2 for all three: the plain value, the sealed one and the new one end up in the same
    // form.
    for (const char* name : {"pwd0", "pwd1", "pwd2"})
        EXPECT_EQ(FormatOf(name), 2) << name << " names its keyring entry only";
    for (const char* secret : {"plain-legacy-pass", "sealed-earlier-pass", "brand-new-pass"})
        EXPECT_FALSE(FileHolds(QString::fromLatin1(secret))) << secret;

    // A new run reads them from the keyring; an emptied one leaves it.
    EXPECT_EQ(Probe({"read:pwd0", "read:pwd2", "write:pwd1=", "read:pwd1"}),
              "read pwd0 plain-legacy-pass|read pwd2 brand-new-pass|write pwd1 ok|read pwd1");
    // Writing an empty password removes the row itself, so not even a type is left.
    EXPECT_FALSE(RawStore(store_.SettingsFile()).TypeOf("pwd1"));
}

TEST_F(KeyringTest, WithoutAKeyringThePasswordsAreSealedHereAndNothingIsSaid) {
    // StartKeyring() is not called, so nobody owns the service name on the private bus. That is an
    // ordinary state, and the notice stays empty.
    EXPECT_EQ(Probe({"write:pwd0=no-keyring-pass", "read:pwd0", "notice"}),
              "write pwd0 ok|read pwd0 no-keyring-pass|notice");
    EXPECT_EQ(FormatOf("pwd0"), 1);
    EXPECT_FALSE(FileHolds(QStringLiteral("no-keyring-pass")));
}

TEST_F(KeyringTest, ALockedKeyringKeepsWhatItHoldsAndTheRestIsSealedHereWithOneNotice) {
    StartKeyring();
    // Stored while the keyring is still open, so that it holds an entry when it gets locked.
    ASSERT_EQ(Probe({"write:pwd0=kept-in-keyring"}), "write pwd0 ok");
    LockKeyring();
    const QStringList lines =
        QString::fromStdString(Probe({"read:pwd0", "write:pwd0=", "write:pwd1=after-lock-pass",
                                      "write:pwd2=second-pass", "notice", "notice"}))
            .split(u'|');
    // One line for each of the six steps. An ASSERT, since the lines are indexed below.
    ASSERT_EQ(lines.size(), 6) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines.mid(1, 3).join(u'|').toStdString(),
              "write pwd0 ok|write pwd1 ok|write pwd2 ok");
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("notice The desktop keyring could not be used")))
        << lines[4].toStdString();
    EXPECT_EQ(lines[5].toStdString(), "notice") << "said once";
    EXPECT_EQ(FormatOf("pwd0"), 2) << "the entry the locked keyring holds is not given up";
    EXPECT_EQ(FormatOf("pwd1"), 1);
    EXPECT_EQ(FormatOf("pwd2"), 1);
    // The keyring is still locked here, so a new process must be able to open the sealed values
    // without it.
    EXPECT_EQ(Probe({"read:pwd1", "read:pwd2"}), "read pwd1 after-lock-pass|read pwd2 second-pass");
}

TEST_F(KeyringTest, AKeyringThatNeverAnswersIsGivenUpOnWithinTheLimit) {
    StartKeyring();
    // A stopped daemon keeps its name on the bus, so calls are delivered but get no reply. This
    // differs from having no keyring at all.
    ASSERT_EQ(::kill(static_cast<pid_t>(keyring_.processId()), SIGSTOP), 0);
    qint64 elapsed = 0;
    const std::string lines = Probe({"--limit-ms", "1500", "write:pwd0=hung-keyring-pass",
                                     "write:pwd1=other-pass", "read:pwd0", "notice"},
                                    &elapsed);
    EXPECT_LT(elapsed, 30000) << "one wait of 1.5 s, then the keyring is left alone";
    // Cuts the output before the notice, whose text is then checked only by its beginning.
    EXPECT_EQ(lines.substr(0, lines.find("|notice")),
              "write pwd0 ok|write pwd1 ok|read pwd0 hung-keyring-pass");
    EXPECT_NE(lines.find("|notice The desktop keyring could not be used (it did not answer"),
              std::string::npos)
        << lines;
    EXPECT_EQ(FormatOf("pwd0"), 1);
}

} // namespace
} // namespace orvex::test

int main(int argc, char** argv) {
    // This process only looks at the bus; the probes are the keyring's users.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // app is still alive here, as the event processing in StartKeyring() and the bus connection
    // need it.
    return RUN_ALL_TESTS();
}
