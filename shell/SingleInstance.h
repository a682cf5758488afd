// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace orvex {

// Names both the lock of the running instance and the local socket through
// which a later start finds its window. Never changes between versions.
inline constexpr char InstanceName[] = "{6B1F4E2A-93C7-4D58-A0E6-2F7D9C31B845}";

enum class InstanceCheckResult {
    FirstInstance, // this process holds the lock and answers later starts
    OtherRaised,   // another instance runs, raised its window and took the request
    Failed,        // no lock, and no window found in five rounds
};

// What a later start hands to the running window besides raising it: a
// server address of the command line; the window judges it again.
using InstanceRequestHandler = std::function<void(const QString& request)>;

// The first instance's side: holds the lock for the life of the process and
// answers "is your window there?" from later starts, raising it when it is.
class InstanceGuard {
public:
    InstanceGuard(std::unique_ptr<QLockFile> lock, const QString& serverPath);
    ~InstanceGuard();

    // The window a later start raises; null (the default) until it exists,
    // so such a start waits and asks again. `handler` takes what the start
    // hands over with its request.
    void SetWindow(QWidget* window, const QString& title, InstanceRequestHandler handler = {});
    bool IsListening() const { return server_.isListening(); }
    QString ListenError() const { return server_.errorString(); }

private:
    void Answer();

    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    QWidget* window_ = nullptr;
    QString title_;
    InstanceRequestHandler handler_;
};

struct InstanceCheck {
    InstanceCheckResult result = InstanceCheckResult::Failed;
    std::unique_ptr<InstanceGuard> guard; // FirstInstance only
    QString error;                        // Failed only: why, for stderr
};

// The lock file and the socket, inside the private folder of
// FindRuntimeFolder.
QString InstanceLockPath(const QString& folder, const QString& name);
QString InstanceServerPath(const QString& folder, const QString& name);
// The longer of the two file names, which the folder's path must leave room for.
qsizetype LongestInstanceFileName(const QString& name);

// Up to five rounds of: take the lock in `folder` (then this is the first
// instance), or ask the holder to raise the window titled `title`, handing
// over `request` when it is not empty, and when it has no window yet, wait
// `retryWait` and ask once more. Needs a QCoreApplication.
InstanceCheck
SingleInstanceCheck(const QString& folder, const QString& name, const QString& title,
                    const QString& request = QString(),
                    std::chrono::milliseconds retryWait = std::chrono::milliseconds(500));

} // namespace orvex
