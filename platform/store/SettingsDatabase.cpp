// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/SettingsDatabase.h"
#include "platform/store/StoreLog.h"

#include "platform/store/StoreNotices.h"
#include "platform/store/StorePaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <sqlite3.h>

namespace orvex {
namespace {

constexpr int kSchemaVersion = 1;
// Long enough to ride out the other thread's save, short enough that a stuck
// writer elsewhere cannot freeze the user interface for good.
constexpr int kBusyTimeoutMs = 5000;

constexpr const char* kCreateSchema = R"sql(
CREATE TABLE IF NOT EXISTS registry_value (
    key_path TEXT NOT NULL COLLATE NOCASE,
    name     TEXT NOT NULL COLLATE NOCASE,
    type     INTEGER NOT NULL,
    data     NOT NULL,
    PRIMARY KEY (key_path, name)
) WITHOUT ROWID;
PRAGMA user_version = 1;
)sql";

constexpr const char* kSelect =
    "SELECT type, data FROM registry_value WHERE key_path = ?1 AND name = ?2";
constexpr const char* kUpsert =
    "INSERT INTO registry_value (key_path, name, type, data) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT (key_path, name) DO UPDATE SET type = excluded.type, data = excluded.data";
constexpr const char* kDelete = "DELETE FROM registry_value WHERE key_path = ?1 AND name = ?2";

class Statement {
public:
    Statement(sqlite3* db, const char* text) { sqlite3_prepare_v2(db, text, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

    void BindText(int index, const QByteArray& utf8) {
        sqlite3_bind_text64(stmt_, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// A multi-string is kept as the JSON array of its pieces between zero
// characters ("a\0b\0\0" is ["a","b","",""]): SQLite's text functions stop at
// a zero character, and the array reads plainly in the sqlite3 tool and joins
// back to exactly the characters written.
QByteArray MultiStringToJson(const QString& text) {
    return QJsonDocument(QJsonArray::fromStringList(text.split(QChar(0))))
        .toJson(QJsonDocument::Compact);
}

std::optional<QString> MultiStringFromJson(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return std::nullopt;
    QStringList pieces;
    for (const QJsonValue& piece : document.array()) {
        if (!piece.isString())
            return std::nullopt;
        pieces.append(piece.toString());
    }
    return pieces.join(QChar(0));
}

void BindValue(Statement& statement, int index, const StoredValue& value) {
    switch (value.type) {
    case ValueType::String:
        statement.BindText(index, value.text.toUtf8());
        break;
    case ValueType::MultiString:
        statement.BindText(index, MultiStringToJson(value.text));
        break;
    case ValueType::Number:
        sqlite3_bind_int64(statement.get(), index, value.number);
        break;
    case ValueType::Binary:
        sqlite3_bind_blob64(statement.get(), index, value.bytes.constData(), value.bytes.size(),
                            SQLITE_TRANSIENT);
        break;
    }
}

QString ColumnText(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return QString::fromUtf8(text, sqlite3_column_bytes(row.get(), column));
}

// A row edited by hand into a form its type cannot have reads as missing, so
// the caller's default replaces it instead of a wrong value being used.
std::optional<StoredValue> ValueFromRow(const Statement& row) {
    sqlite3_stmt* stmt = row.get();
    StoredValue value;
    value.type = static_cast<ValueType>(sqlite3_column_int(stmt, 0));
    const int storage = sqlite3_column_type(stmt, 1);
    switch (value.type) {
    case ValueType::String:
        if (storage != SQLITE_TEXT)
            return std::nullopt;
        value.text = ColumnText(row, 1);
        return value;
    case ValueType::MultiString: {
        if (storage != SQLITE_TEXT)
            return std::nullopt;
        std::optional<QString> text = MultiStringFromJson(ColumnText(row, 1).toUtf8());
        if (!text)
            return std::nullopt;
        value.text = *text;
        return value;
    }
    case ValueType::Number: {
        const sqlite3_int64 number = sqlite3_column_int64(stmt, 1);
        if (storage != SQLITE_INTEGER || number < 0 || number > 0xFFFFFFFFLL)
            return std::nullopt;
        value.number = static_cast<std::uint32_t>(number);
        return value;
    }
    case ValueType::Binary:
        if (storage != SQLITE_BLOB)
            return std::nullopt;
        value.bytes = QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, 1)),
                                 sqlite3_column_bytes(stmt, 1));
        return value;
    }
    return std::nullopt;
}

bool IsDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// settings.db.damaged-20240131-235959, with a counter if that name is taken.
bool SetAside(const QString& path, QString* keptAs) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString target = path + QStringLiteral(".damaged-") + stamp;
        if (attempt > 0)
            target += QLatin1Char('-') + QString::number(attempt);
        if (QFileInfo::exists(target))
            continue;
        if (!QFile::rename(path, target))
            return false;
        // A journal left beside the damaged file belongs to it, not to the new one.
        const QString journal = path + QStringLiteral("-journal");
        if (QFileInfo::exists(journal))
            QFile::rename(journal, target + QStringLiteral("-journal"));
        *keptAs = target;
        return true;
    }
    return false;
}

} // namespace

SettingsDatabase::SettingsDatabase() {
    const QString path = SettingsFilePath();
    if (!EnsurePrivateFolder(QFileInfo(path).path())) {
        problem_ = QCoreApplication::translate("SettingsStore", "cannot create the folder of %1").arg(path);
        qCWarning(lcStore).noquote() << problem_;
        return;
    }
    OpenResult result = OpenFile(path, false);
    if (result == OpenResult::Damaged) {
        QString keptAs;
        if (SetAside(path, &keptAs)) {
            result = OpenFile(path, false);
            if (result == OpenResult::Usable) {
                problem_ =
                    QCoreApplication::translate("SettingsStore", "the settings file was damaged and was kept as %1").arg(keptAs);
                qCWarning(lcStore).noquote() << problem_;
                AddStoreNotice(QCoreApplication::translate("SettingsStore", "The settings file was damaged and could not be "
                                              "read: it was kept as %1, and a new one was started.")
                                   .arg(keptAs));
            }
        }
    }
    // A folder we may read but not write still gives the stored settings.
    if (result == OpenResult::Failed && QFileInfo::exists(path))
        OpenFile(path, true);
}

SettingsDatabase::~SettingsDatabase() {
    Close();
}

SettingsDatabase::OpenResult SettingsDatabase::OpenFile(const QString& path, bool readOnly) {
    Close();
    const int flags =
        readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // Overwrite what a replaced value leaves in the file: a legacy password
        // must not linger in a free page after its protected form replaces it.
        Execute("PRAGMA secure_delete = ON");
        Execute("PRAGMA synchronous = FULL");
        code = QuickCheck();
    }
    if (code == SQLITE_OK && (readOnly || PrepareSchema())) {
        qCInfo(lcStore).noquote() << "settings file" << path << (readOnly ? "(read only)" : "");
        return OpenResult::Usable;
    }
    Fail(QCoreApplication::translate("SettingsStore", "cannot open %1").arg(path));
    Close();
    return IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
}

// The first read of the file: it finds a file that is not a database, and
// rolls back a save that a killed process left half done.
int SettingsDatabase::QuickCheck() {
    Statement check(db_, "PRAGMA quick_check");
    if (!check)
        return sqlite3_errcode(db_);
    const int step = sqlite3_step(check.get());
    if (step == SQLITE_ROW)
        return ColumnText(check, 0) == QLatin1String("ok") ? SQLITE_OK : SQLITE_CORRUPT;
    return step == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
}

// -1 when it cannot be read. The statement is finished before anything else
// runs: a connection still reading while it asks to write could deadlock with
// another writer, and SQLite would then fail at once instead of waiting.
int SettingsDatabase::StoredSchemaVersion() {
    Statement version(db_, "PRAGMA user_version");
    if (!version || sqlite3_step(version.get()) != SQLITE_ROW)
        return -1;
    return sqlite3_column_int(version.get(), 0);
}

bool SettingsDatabase::PrepareSchema() {
    const int stored = StoredSchemaVersion();
    if (stored < 0)
        return false;
    if (stored >= kSchemaVersion)
        return true;
    if (!Execute("BEGIN IMMEDIATE"))
        return false;
    if (Execute(kCreateSchema) && Execute("COMMIT"))
        return true;
    Execute("ROLLBACK");
    return false;
}

std::optional<StoredValue> SettingsDatabase::Read(const QString& keyPath, const QString& name) {
    if (!db_)
        return std::nullopt;
    Statement select(db_, kSelect);
    if (!select) {
        Fail(QCoreApplication::translate("SettingsStore", "cannot read %1").arg(name));
        return std::nullopt;
    }
    select.BindText(1, keyPath.toUtf8());
    select.BindText(2, name.toUtf8());
    if (sqlite3_step(select.get()) != SQLITE_ROW)
        return std::nullopt;
    return ValueFromRow(select);
}

bool SettingsDatabase::WriteAll(const QString& keyPath, const std::vector<Change>& changes) {
    if (!db_)
        return false;
    if (!Execute("BEGIN IMMEDIATE")) {
        Fail(QCoreApplication::translate("SettingsStore", "cannot start writing"));
        return false;
    }
    Statement upsert(db_, kUpsert);
    Statement remove(db_, kDelete);
    bool ok = upsert && remove;
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
        const auto& [name, value] = *it;
        Statement& statement = value ? upsert : remove;
        statement.BindText(1, keyPath.toUtf8());
        statement.BindText(2, name.toUtf8());
        if (value) {
            sqlite3_bind_int(statement.get(), 3, static_cast<int>(value->type));
            BindValue(statement, 4, *value);
        }
        ok = sqlite3_step(statement.get()) == SQLITE_DONE;
        sqlite3_reset(statement.get());
    }
    if (ok && Execute("COMMIT"))
        return true;
    Fail(QCoreApplication::translate("SettingsStore", "cannot write the settings"));
    Execute("ROLLBACK");
    return false;
}

bool SettingsDatabase::Execute(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SettingsDatabase::Close() {
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SettingsDatabase::Fail(const QString& what) {
    problem_ = db_ ? what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_)) : what;
    qCWarning(lcStore).noquote() << problem_;
}

} // namespace orvex
