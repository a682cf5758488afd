// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>

#include <optional>
#include <sqlite3.h>

namespace orvex {

// Direct access to a settings file with SQLite, bypassing the store, to plant
// values an earlier version wrote and to see what the store left.
class RawStore {
public:
    // SQLite creates a database when the path has none, and it then lacks the registry_value table
    // that the other methods query.
    explicit RawStore(const QString& path) {
        sqlite3_open(QFile::encodeName(path).constData(), &db_);
    }
    // sqlite3_close refuses while statements are open, which is why each method finalizes its own.
    ~RawStore() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    // Takes several statements separated by semicolons and stops at the first that fails. Rows of
    // a SELECT are dropped, as there is no callback.
    bool Execute(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // The type number stored for name, nothing when there is no such value.
    std::optional<int> TypeOf(const char* name) {
        sqlite3_stmt* stmt = nullptr;
        // The lookup goes by name alone, whatever the key path.
        sqlite3_prepare_v2(db_, "SELECT type FROM registry_value WHERE name = ?1", -1, &stmt,
                           nullptr);
        sqlite3_bind_text(stmt, 1, name, -1, SQLITE_TRANSIENT);
        std::optional<int> type;
        if (sqlite3_step(stmt) == SQLITE_ROW)
            type = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        return type;
    }

    // The bytes of a binary value, nothing when name holds none.
    std::optional<QByteArray> BinaryOf(const char* name) {
        sqlite3_stmt* stmt = nullptr;
        // Type 3 is what PutBinary stores, so a string under this name counts as nothing.
        sqlite3_prepare_v2(db_, "SELECT data FROM registry_value WHERE name = ?1 AND type = 3", -1,
                           &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, name, -1, SQLITE_TRANSIENT);
        std::optional<QByteArray> bytes;
        // The blob pointer dies with the statement, so the bytes are copied before finalizing. An
        // empty blob still gives a value, of size 0.
        if (sqlite3_step(stmt) == SQLITE_ROW)
            bytes = QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, 0)),
                               sqlite3_column_bytes(stmt, 0));
        sqlite3_finalize(stmt);
        return bytes;
    }

    // Every value of the file: its type number and stored bytes, by name.
    QMap<QString, QByteArray> Rows() {
        // Keyed by name only: of two rows with the same name, the one read later stays.
        QMap<QString, QByteArray> rows;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT name, type, CAST(data AS BLOB) FROM registry_value", -1,
                           &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            // A string "abc" stored by PutString appears as "1:abc".
            rows.insert(QString::fromUtf8(name),
                        QByteArray::number(sqlite3_column_int(stmt, 1)) + ':' +
                            QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, 2)),
                                       sqlite3_column_bytes(stmt, 2)));
        }
        sqlite3_finalize(stmt);
        return rows;
    }

    void PutString(const char* name, const char* text) {
        Put(name, 1,
            [&](sqlite3_stmt* stmt) { sqlite3_bind_text(stmt, 2, text, -1, SQLITE_TRANSIENT); });
    }

    // The length is passed along, so zero bytes inside the data are kept.
    void PutBinary(const char* name, const QByteArray& bytes) {
        Put(name, 3, [&](sqlite3_stmt* stmt) {
            sqlite3_bind_blob(stmt, 2, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        });
    }

private:
    // The binder must fill parameter 2, the data; name is 1 and type is 3, although the VALUES
    // list has them in another order. An unbound parameter would be stored as NULL.
    template <typename BindData> void Put(const char* name, int type, const BindData& bindData) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_,
                           "INSERT OR REPLACE INTO registry_value (key_path, name, type, data) "
                           "VALUES ('Software\\Orvex', ?1, ?3, ?2)",
                           -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 3, type);
        bindData(stmt);
        // The insert runs here, after all three are bound, and commits by itself unless Execute
        // has opened a transaction.
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
    }

    sqlite3* db_ = nullptr;
};

} // namespace orvex
