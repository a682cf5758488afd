// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/SqliteLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace orvex {
namespace {

// SQLite 3's soname; the version the headers come from.
constexpr char kSqliteSoname[] = "libsqlite3.so.0";

// Call is deduced from the field passed in, so the cast takes the exact signature that the SQLite
// header declares; dlsym itself checks only the name.
template <typename Call>
bool Resolve(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

// Stops at the first name that is not found, so the dlerror() text read by LoadSqlite is about
// that name. A field added to SqliteCalls needs a line here too, or it stays null.
bool ResolveAll(void* library, SqliteCalls& c) {
    return Resolve(library, "sqlite3_open_v2", c.open_v2) &&
           Resolve(library, "sqlite3_close_v2", c.close_v2) &&
           Resolve(library, "sqlite3_busy_timeout", c.busy_timeout) &&
           Resolve(library, "sqlite3_exec", c.exec) &&
           Resolve(library, "sqlite3_errcode", c.errcode) &&
           Resolve(library, "sqlite3_errmsg", c.errmsg) &&
           Resolve(library, "sqlite3_prepare_v2", c.prepare_v2) &&
           Resolve(library, "sqlite3_finalize", c.finalize) &&
           Resolve(library, "sqlite3_step", c.step) &&
           Resolve(library, "sqlite3_reset", c.reset) &&
           Resolve(library, "sqlite3_bind_text64", c.bind_text64) &&
           Resolve(library, "sqlite3_bind_int", c.bind_int) &&
           Resolve(library, "sqlite3_bind_int64", c.bind_int64) &&
           Resolve(library, "sqlite3_bind_blob64", c.bind_blob64) &&
           Resolve(library, "sqlite3_column_type", c.column_type) &&
           Resolve(library, "sqlite3_column_int", c.column_int) &&
           Resolve(library, "sqlite3_column_int64", c.column_int64) &&
           Resolve(library, "sqlite3_column_text", c.column_text) &&
           Resolve(library, "sqlite3_column_blob", c.column_blob) &&
           Resolve(library, "sqlite3_column_bytes", c.column_bytes);
}

} // namespace

std::shared_ptr<const SqliteCalls> LoadSqlite(QString* why) {
    static std::mutex mutex;
    static std::weak_ptr<const SqliteCalls> loaded;
    const std::lock_guard lock(mutex);
    // Empty once the last holder has let go; the library is then loaded afresh below.
    if (std::shared_ptr<const SqliteCalls> calls = loaded.lock())
        return calls;
    // RTLD_NOW makes unresolved symbols fail here, where the reason can be reported, rather than
    // at a later call.
    void* library = dlopen(kSqliteSoname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        *why = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    auto calls = std::make_unique<SqliteCalls>();
    if (!ResolveAll(library, *calls)) {
        *why = QString::fromLocal8Bit(dlerror());
        // Comes after dlerror() is read, since another dl call may replace the message.
        dlclose(library);
        return nullptr;
    }
    // The last holder unloads it. A load on another thread meanwhile opens
    // its own handle, and the loader counts the two.
    std::shared_ptr<const SqliteCalls> shared(calls.release(), [library](const SqliteCalls* c) {
        delete c;
        // From here the function pointers may dangle, so a holder must finish its statements and
        // close its connection before it lets go, and keep no copied pointer.
        dlclose(library);
    });
    // Only a weak reference is kept, as a shared one in a static would hold the library loaded
    // until exit.
    loaded = shared;
    return shared;
}

} // namespace orvex
