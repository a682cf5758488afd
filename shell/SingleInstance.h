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
    OtherRaised,   // another instance runs and was asked to raise its window
    Failed,        // no lock, and no window found in five rounds
};

// The first instance's side: holds the lock for the life of the process and
// answers "is your window there?" from later starts, raising it when it is.
class InstanceGuard {
public:
    InstanceGuard(std::unique_ptr<QLockFile> lock, const QString& serverPath);
    ~InstanceGuard();

    // The window a later start raises; null (the default) until it exists,
    // so such a start waits and asks again.
    void SetWindow(QWidget* window, const QString& title);
    bool IsListening() const { return server_.isListening(); }

private:
    void Answer();

    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    QWidget* window_ = nullptr;
    QString title_;
};

struct InstanceCheck {
    InstanceCheckResult result = InstanceCheckResult::Failed;
    std::unique_ptr<InstanceGuard> guard; // FirstInstance only
};

// The lock file and the socket live in the user's runtime directory.
QString InstanceLockPath(const QString& name);
QString InstanceServerPath(const QString& name);

// Up to five rounds of: take the lock (then this is the first instance), or
// ask the holder to raise the window titled `title`, and when it has none
// yet, wait `retryWait` and ask once more. Needs a QCoreApplication.
InstanceCheck
SingleInstanceCheck(const QString& name, const QString& title,
                    std::chrono::milliseconds retryWait = std::chrono::milliseconds(500));

} // namespace orvex
