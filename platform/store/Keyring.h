// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <chrono>

namespace orvex {

// The desktop's keyring (the Secret Service, or KWallet on Plasma), reached
// through QtKeychain under the service name "Orvex". Every call waits for the
// keyring's answer, but never longer than AnswerLimit(): the keychain's jobs
// run on a thread of their own, so a keyring that hangs or shows an unlock
// prompt nobody answers cannot hold the caller up for good. Safe to call from
// any thread but that one; calls are served one at a time.
//
// The keyring is in use only while one runs on the session bus (its name is
// owned or can be started) and none of this run's requests failed: after the
// first failure it is left alone until the program starts again, and the
// failure is kept for TakeNotice().
class Keyring {
public:
    enum class Outcome { Done, Missing, Failed };
    struct Reading {
        Outcome outcome;
        QString secret; // for Done
    };

    static Keyring& Instance();

    bool InUse();
    Reading Read(const QString& entry);
    Outcome Write(const QString& entry, const QString& secret);
    Outcome Remove(const QString& entry);

    // The reason of this run's first failure, once; empty otherwise.
    QString TakeNotice();

    static std::chrono::milliseconds AnswerLimit();
    // For a test that wants a hung keyring given up on sooner.
    static void SetAnswerLimit(std::chrono::milliseconds limit);

private:
    Keyring() = default;
};

} // namespace orvex
