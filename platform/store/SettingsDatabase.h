// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/store/StoredValue.h"

#include <optional>
#include <utility>
#include <vector>

struct sqlite3;

namespace orvex {

// One connection to the user's settings file. Reads are single statements;
// writes go in as one transaction, so a crash or a second thread never sees
// half of them. A file that SQLite reports as damaged is renamed aside and a
// new one is started, so the damaged one stays for the user to look at.
class SettingsDatabase {
public:
    SettingsDatabase();
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // False when the file could not be opened at all; reads then find nothing
    // and writes fail.
    bool IsOpen() const { return db_ != nullptr; }
    // Why the last operation failed, or a note about a damaged file set aside.
    const QString& Problem() const { return problem_; }

    // Nothing when the value is missing or its stored form does not match its type.
    std::optional<StoredValue> Read(const QString& keyPath, const QString& name);

    // A value to store under the name, or nothing to remove the value of that name.
    using Change = std::pair<QString, std::optional<StoredValue>>;
    // All of them or none; false with Problem() set on failure.
    bool WriteAll(const QString& keyPath, const std::vector<Change>& changes);

private:
    enum class OpenResult { Usable, Damaged, Failed };
    OpenResult OpenFile(const QString& path, bool readOnly);
    int QuickCheck();
    int StoredSchemaVersion();
    bool PrepareSchema();
    bool Execute(const char* sql);
    void Close();
    void Fail(const QString& what);

    QString problem_;
    sqlite3* db_ = nullptr;
};

} // namespace orvex
