#include "shell/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace orvex {
namespace {

constexpr int kRounds = 5;
constexpr int kAnswerWaitMs = 1000;
constexpr char kRaiseRequest[] = "raise ";
constexpr char kRaised[] = "raised\n";
constexpr char kNoWindow[] = "none\n";

QString RuntimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

// Asks the running instance for its window; true when it raised one.
bool AskToRaise(const QString& serverPath, const QString& title) {
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(kAnswerWaitMs))
        return false;
    socket.write(kRaiseRequest + title.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kAnswerWaitMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerWaitMs))
            return false;
    }
    return socket.readLine() == kRaised;
}

} // namespace

QString InstanceLockPath(const QString& name) {
    return RuntimeFolder() + u'/' + name + QStringLiteral(".lock");
}

QString InstanceServerPath(const QString& name) {
    return RuntimeFolder() + u'/' + name + QStringLiteral(".socket");
}

InstanceGuard::InstanceGuard(std::unique_ptr<QLockFile> lock, const QString& serverPath)
    : lock_(std::move(lock)) {
    // Holding the lock makes a socket file left by a crashed run ours to remove.
    QLocalServer::removeServer(serverPath);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(serverPath);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { Answer(); });
}

InstanceGuard::~InstanceGuard() {
    server_.close();
}

void InstanceGuard::SetWindow(QWidget* window, const QString& title) {
    window_ = window;
    title_ = title;
}

void InstanceGuard::Answer() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QByteArray request = socket->readLine().trimmed();
            const bool match = window_ != nullptr && request == kRaiseRequest + title_.toUtf8() &&
                               window_->windowTitle() == title_;
            if (match) {
                window_->showNormal();
                window_->raise();
                window_->activateWindow();
            }
            socket->write(match ? kRaised : kNoWindow);
            socket->disconnectFromServer();
        });
    }
}

InstanceCheck SingleInstanceCheck(const QString& name, const QString& title,
                                  std::chrono::milliseconds retryWait) {
    const QString serverPath = InstanceServerPath(name);
    for (int round = 0; round < kRounds; ++round) {
        auto lock = std::make_unique<QLockFile>(InstanceLockPath(name));
        // Age alone never makes the lock stale; a dead holder still does.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            auto guard = std::make_unique<InstanceGuard>(std::move(lock), serverPath);
            if (!guard->IsListening())
                return {};
            return {InstanceCheckResult::FirstInstance, std::move(guard)};
        }
        if (lock->error() != QLockFile::LockFailedError)
            return {};
        if (AskToRaise(serverPath, title))
            return {InstanceCheckResult::OtherRaised, nullptr};
        QThread::msleep(static_cast<unsigned long>(retryWait.count()));
        if (AskToRaise(serverPath, title))
            return {InstanceCheckResult::OtherRaised, nullptr};
    }
    return {};
}

} // namespace orvex
