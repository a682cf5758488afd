// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SingleInstance.h"
#include "shell/ShellLog.h"

#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace orvex {
namespace {

// The handheld window is titled with the program's title alone; the desktop
// puts the shown tab before it ("#orvex · Orvex").
bool IsTitled(const QWidget& window, const QString& title) {
    const QString shown = window.windowTitle();
    return shown == title || shown.endsWith(QStringLiteral(" \u00b7 ") + title);
}

constexpr int kRounds = 5;
constexpr int kAnswerWaitMs = 1000;
// The handed-over text is one argument of a command line, which Linux caps at
// 32 pages (MAX_ARG_STRLEN); the title line and the framing fit in what is
// left of the bound. More than that from a local peer is no request.
constexpr qsizetype kArgumentLimit = 32 * 4096;
constexpr qsizetype kRequestLimit = kArgumentLimit + 4096;
constexpr char kRaiseRequest[] = "raise ";
// "open <title>", then the handed-over text on a line of its own.
constexpr char kOpenRequest[] = "open ";
constexpr char kRaised[] = "raised\n";
constexpr char kNoWindow[] = "none\n";
constexpr char kLockSuffix[] = ".lock";
constexpr char kSocketSuffix[] = ".socket";

QByteArray RequestBytes(const QString& title, const QString& request) {
    if (request.isEmpty())
        return kRaiseRequest + title.toUtf8() + '\n';
    return kOpenRequest + title.toUtf8() + '\n' + request.toUtf8() + '\n';
}

// Asks the running instance for its window; true when it raised one.
bool AskToRaise(const QString& serverPath, const QByteArray& request) {
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(kAnswerWaitMs))
        return false;
    socket.write(request);
    if (!socket.waitForBytesWritten(kAnswerWaitMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerWaitMs))
            return false;
    }
    return socket.readLine() == kRaised;
}

// A whole request: its title, and the handed-over text of an "open".
struct Request {
    QByteArray title;
    QString handedOver;
};

// The request once all its lines are in; nothing while more are to come.
std::optional<Request> CompleteRequest(const QByteArray& data) {
    const QList<QByteArray> lines = data.split('\n');
    if (lines.size() < 2) // no line ended yet
        return std::nullopt;
    const QByteArray& first = lines.front();
    if (first.startsWith(kOpenRequest)) {
        if (lines.size() < 3)
            return std::nullopt;
        return Request{first.mid(sizeof kOpenRequest - 1), QString::fromUtf8(lines[1])};
    }
    if (first.startsWith(kRaiseRequest))
        return Request{first.mid(sizeof kRaiseRequest - 1), QString()};
    return Request{};
}

} // namespace

QString InstanceLockPath(const QString& folder, const QString& name) {
    return folder + u'/' + name + QLatin1StringView(kLockSuffix);
}

QString InstanceServerPath(const QString& folder, const QString& name) {
    return folder + u'/' + name + QLatin1StringView(kSocketSuffix);
}

qsizetype LongestInstanceFileName(const QString& name) {
    return name.toUtf8().size() + std::max(sizeof kLockSuffix, sizeof kSocketSuffix) - 1;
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

void InstanceGuard::SetWindow(QWidget* window, const QString& title,
                              InstanceRequestHandler handler) {
    window_ = window;
    title_ = title;
    handler_ = std::move(handler);
}

void InstanceGuard::Answer() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            const QByteArray data = socket->peek(kRequestLimit + 1);
            const std::optional<Request> request = CompleteRequest(data);
            if (!request && data.size() <= kRequestLimit)
                return;
            socket->readAll();
            const bool match = request && window_ != nullptr && request->title == title_.toUtf8() &&
                               IsTitled(*window_, title_);
            if (match) {
                window_->showNormal();
                window_->raise();
                window_->activateWindow();
                if (!request->handedOver.isEmpty() && handler_)
                    handler_(request->handedOver);
            }
            socket->write(match ? kRaised : kNoWindow);
            socket->disconnectFromServer();
        });
    }
}

InstanceCheck SingleInstanceCheck(const QString& folder, const QString& name, const QString& title,
                                  const QString& request, std::chrono::milliseconds retryWait) {
    const QString serverPath = InstanceServerPath(folder, name);
    const QByteArray requestBytes = RequestBytes(title, request);
    InstanceCheck failed;
    failed.error = QStringLiteral("an instance holds %1 but its window does not answer")
                       .arg(InstanceLockPath(folder, name));
    for (int round = 0; round < kRounds; ++round) {
        auto lock = std::make_unique<QLockFile>(InstanceLockPath(folder, name));
        // Age alone never makes the lock stale; a dead holder still does.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            auto guard = std::make_unique<InstanceGuard>(std::move(lock), serverPath);
            if (!guard->IsListening()) {
                failed.error =
                    QStringLiteral("cannot listen on %1: %2").arg(serverPath, guard->ListenError());
                return failed;
            }
            qCInfo(lcShell).noquote()
                << "first instance, holding" << InstanceLockPath(folder, name);
            return {InstanceCheckResult::FirstInstance, std::move(guard), QString()};
        }
        if (lock->error() != QLockFile::LockFailedError) {
            failed.error =
                QStringLiteral("cannot make the lock %1").arg(InstanceLockPath(folder, name));
            return failed;
        }
        // Only a text no command line could carry; the running window would refuse it.
        if (requestBytes.size() > kRequestLimit) {
            failed.error =
                QStringLiteral("the address is too long to hand over (%1 bytes, at most %2)")
                    .arg(request.toUtf8().size())
                    .arg(kArgumentLimit);
            return failed;
        }
        if (AskToRaise(serverPath, requestBytes)) {
            qCInfo(lcShell).noquote() << "another instance holds the lock and was raised";
            return {InstanceCheckResult::OtherRaised, nullptr, QString()};
        }
        QThread::msleep(static_cast<unsigned long>(retryWait.count()));
        if (AskToRaise(serverPath, requestBytes))
            return {InstanceCheckResult::OtherRaised, nullptr, QString()};
    }
    qCWarning(lcShell).noquote() << failed.error;
    return failed;
}

} // namespace orvex
