// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/StoreNotices.h"

#include "platform/store/Keyring.h"

#include <mutex>

namespace orvex {
namespace {

// Gathers notices from any thread in one list, under a mutex, until a caller takes them all at
// once.
struct Notices {
    std::mutex mutex;
    QStringList waiting;
};

Notices& TheNotices() {
    static Notices notices;
    return notices;
}

} // namespace

void AddStoreNotice(const QString& notice) {
    Notices& notices = TheNotices();
    std::lock_guard lock(notices.mutex);
    notices.waiting.append(notice);
}

QStringList TakeStoreNotices() {
    QStringList taken;
    // Asked before the lock is taken, so no Keyring code runs while the mutex is held.
    if (const QString keyring = Keyring::Instance().TakeNotice(); !keyring.isEmpty())
        taken.append(keyring);
    Notices& notices = TheNotices();
    std::lock_guard lock(notices.mutex);
    // Leaves the list empty, so each notice is handed out once.
    taken.append(std::exchange(notices.waiting, {}));
    return taken;
}

} // namespace orvex
