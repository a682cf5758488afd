// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/Keyring.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QHash>
#include <QThread>
#include <qt6keychain/keychain.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace orvex {
namespace {

const QString kService = QStringLiteral("Orvex");
// The Secret Service, and KWallet, which QtKeychain talks to directly on Plasma.
const QStringList kKeyringNames = {QStringLiteral("org.freedesktop.secrets"),
                                   QStringLiteral("org.kde.kwalletd6"),
                                   QStringLiteral("org.kde.kwalletd5")};

// Long enough to type the keyring's password into an unlock prompt.
std::atomic<long long> answerLimitMs{10000};

enum class Request { Read, Write, Remove };

// What a job reports, handed from the keychain's thread to the caller.
struct Answer {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString secret;
};

struct State {
    std::mutex calls; // one request at a time
    bool presenceKnown = false;
    bool present = false;
    bool failed = false;
    QString notice;
    // What this run wrote to or read from each entry, so that an unchanged
    // password is not written again at every save.
    QHash<QString, QString> known;
    QThread* thread = nullptr;
    QObject* home = nullptr; // lives on the thread; the jobs are made there
};

State& TheState() {
    static State state;
    return state;
}

// The keychain's thread ends with the application object. A thread stuck in
// a system call is left as it is rather than destroyed while running.
void StopThread() {
    State& state = TheState();
    std::lock_guard lock(state.calls);
    if (!state.thread)
        return;
    state.thread->quit();
    if (state.thread->wait(2000)) {
        delete state.home;
        delete state.thread;
    }
    state.home = nullptr;
    state.thread = nullptr;
    state.failed = true;
}

bool KeyringOnSessionBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QStringList startable = bus.interface()->activatableServiceNames();
    for (const QString& name : kKeyringNames) {
        if (bus.interface()->isServiceRegistered(name) || startable.contains(name))
            return true;
    }
    return false;
}

QKeychain::Job* MakeJob(Request request, const QString& entry, const QString& secret) {
    QKeychain::Job* job = nullptr;
    if (request == Request::Read) {
        job = new QKeychain::ReadPasswordJob(kService);
    } else if (request == Request::Write) {
        auto* write = new QKeychain::WritePasswordJob(kService);
        write->setTextData(secret);
        job = write;
    } else {
        job = new QKeychain::DeletePasswordJob(kService);
    }
    job->setKey(entry);
    // Never QtKeychain's plain-text fallback: the fallback here is sealed.
    job->setInsecureFallback(false);
    return job;
}

void Report(Answer& answer, QKeychain::Job* job) {
    std::lock_guard lock(answer.mutex);
    answer.error = job->error();
    answer.errorText = job->errorString();
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
        answer.secret = read->textData();
    answer.done = true;
    answer.finished.notify_all();
}

// The job deletes itself once finished. One that never finishes stays with
// QtKeychain's queue; its answer, shared, outlives the caller's wait.
std::shared_ptr<Answer> Start(State& state, Request request, const QString& entry,
                              const QString& secret) {
    auto answer = std::make_shared<Answer>();
    QMetaObject::invokeMethod(
        state.home,
        [answer, request, entry, secret] {
            QKeychain::Job* job = MakeJob(request, entry, secret);
            QObject::connect(job, &QKeychain::Job::finished,
                             [answer](QKeychain::Job* finished) { Report(*answer, finished); });
            job->start();
        },
        Qt::QueuedConnection);
    return answer;
}

void EnsureThread(State& state) {
    if (state.thread)
        return;
    state.thread = new QThread;
    state.thread->setObjectName(QStringLiteral("keyring"));
    state.home = new QObject;
    state.home->moveToThread(state.thread);
    state.thread->start();
    qAddPostRoutine(StopThread);
}

void Fail(State& state, const QString& reason) {
    if (state.failed)
        return;
    state.failed = true;
    state.notice = QCoreApplication::translate(
                       "Keyring", "The desktop keyring could not be used (%1): passwords saved "
                                  "from now on are kept encrypted in Orvex's own store.")
                       .arg(reason);
}

// Without an application object there is no event loop for the jobs, and
// Qt's bus connection must not be made before one exists.
bool Usable(State& state) {
    if (state.failed || !QCoreApplication::instance())
        return false;
    if (!state.presenceKnown) {
        state.present = KeyringOnSessionBus();
        state.presenceKnown = true;
    }
    if (state.present)
        EnsureThread(state);
    return state.present;
}

// Null when the keyring is not in use or did not answer in time.
std::shared_ptr<Answer> Ask(State& state, Request request, const QString& entry,
                            const QString& secret = {}) {
    if (!Usable(state))
        return nullptr;
    std::shared_ptr<Answer> answer = Start(state, request, entry, secret);
    std::unique_lock lock(answer->mutex);
    const std::chrono::milliseconds limit = Keyring::AnswerLimit();
    if (!answer->finished.wait_for(lock, limit, [&] { return answer->done; })) {
        Fail(state, QCoreApplication::translate("Keyring", "it did not answer within %1 s").arg(limit.count() / 1000.0));
        return nullptr;
    }
    return answer;
}

Keyring::Outcome OutcomeOf(State& state, const Answer& answer) {
    if (answer.error == QKeychain::NoError)
        return Keyring::Outcome::Done;
    if (answer.error == QKeychain::EntryNotFound)
        return Keyring::Outcome::Missing;
    Fail(state, answer.errorText);
    return Keyring::Outcome::Failed;
}

} // namespace

Keyring& Keyring::Instance() {
    static Keyring keyring;
    return keyring;
}

bool Keyring::InUse() {
    State& state = TheState();
    std::lock_guard lock(state.calls);
    return Usable(state);
}

Keyring::Reading Keyring::Read(const QString& entry) {
    State& state = TheState();
    std::lock_guard lock(state.calls);
    const std::shared_ptr<Answer> answer = Ask(state, Request::Read, entry);
    if (!answer)
        return {Outcome::Failed, {}};
    const Outcome outcome = OutcomeOf(state, *answer);
    if (outcome == Outcome::Done)
        state.known.insert(entry, answer->secret);
    return {outcome, outcome == Outcome::Done ? answer->secret : QString()};
}

Keyring::Outcome Keyring::Write(const QString& entry, const QString& secret) {
    State& state = TheState();
    std::lock_guard lock(state.calls);
    const auto known = state.known.constFind(entry);
    if (known != state.known.constEnd() && *known == secret && Usable(state))
        return Outcome::Done;
    const std::shared_ptr<Answer> answer = Ask(state, Request::Write, entry, secret);
    const Outcome outcome = answer ? OutcomeOf(state, *answer) : Outcome::Failed;
    if (outcome == Outcome::Done)
        state.known.insert(entry, secret);
    return outcome == Outcome::Done ? outcome : Outcome::Failed;
}

Keyring::Outcome Keyring::Remove(const QString& entry) {
    State& state = TheState();
    std::lock_guard lock(state.calls);
    const std::shared_ptr<Answer> answer = Ask(state, Request::Remove, entry);
    const Outcome outcome = answer ? OutcomeOf(state, *answer) : Outcome::Failed;
    if (outcome != Outcome::Failed)
        state.known.remove(entry);
    return outcome;
}

QString Keyring::TakeNotice() {
    State& state = TheState();
    std::lock_guard lock(state.calls);
    return std::exchange(state.notice, QString());
}

std::chrono::milliseconds Keyring::AnswerLimit() {
    return std::chrono::milliseconds(answerLimitMs.load());
}

void Keyring::SetAnswerLimit(std::chrono::milliseconds limit) {
    answerLimitMs = limit.count();
}

} // namespace orvex
