// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/store/StoredValue.h"

#include <QMap>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <optional>

namespace orvex {

class SecretBox;
class SettingsDatabase;

inline constexpr QStringView kOrvexKeyPath = u"Software\\Orvex";

// One opened key of the current user's store. The object is one transaction:
// its writes (including the defaults its reads write back) become visible to
// other keys together when it is committed or destroyed, so a save is never
// seen, or left by a crash, half done. Reads see the object's own writes.
// Use it on one thread; any number of keys may be open on other threads.
class RegistryKey {
public:
    // Opens the key, creating it when missing. When the store cannot be
    // opened, reads return their defaults and writes report failure.
    explicit RegistryKey(QStringView keyPath = kOrvexKeyPath);
    ~RegistryKey(); // commits what is pending
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // The stored string (an empty one included); a missing value, or one of
    // another type, is written with the default and the default returned.
    // A null name or null default returns an empty string and writes nothing.
    QString ReadString(const QString& name, const QString& defaultValue);
    // The stored 32-bit number; otherwise as ReadString.
    std::uint32_t ReadNumber(const QString& name, std::uint32_t defaultValue);
    // The stored value of that type, or nothing; unlike the reads above
    // these write nothing back, for values of earlier versions that must be
    // left as they were.
    std::optional<QString> FindString(const QString& name);
    std::optional<std::uint32_t> FindNumber(const QString& name);
    // The password stored under name: one kept in the desktop keyring (the
    // value then names only its entry there) is read from the keyring, and
    // reads as empty when the keyring does not give it; a sealed (binary)
    // value is opened, and reads as empty when it does not open with this
    // user's key; a plain string left by an earlier version is returned as it
    // is. A missing value is written with the default as WriteSecret does, so
    // reads as empty when the default is empty.
    QString ReadSecret(const QString& name, const QString& defaultValue);

    // Each replaces any previous value of that name. False when the store is
    // not open (or, for a secret, cannot be protected); the commit then fails.
    bool WriteString(const QString& name, const QString& text);
    bool WriteNumber(const QString& name, std::uint32_t number);
    // A password goes to the desktop keyring when one is in use and takes it,
    // and only the name of its entry is stored here; otherwise it is sealed
    // with the user's key. So a password stored in any other form moves to
    // the keyring when it is written again.
    // An empty secret is stored as no value at all: it removes whatever was
    // stored under name and needs no key, unless what it would remove is a
    // sealed password that cannot be opened because the key is unavailable,
    // or a keyring entry the keyring does not confirm removing (it may be
    // locked: the password it holds must not be lost).
    bool WriteSecret(const QString& name, const QString& secret);
    // Removes the value of that name, whatever its type (a secret: see
    // WriteSecret with an empty one).
    bool Remove(const QString& name);
    // length characters of buffer, its zero terminators included.
    bool WriteMultiString(const QString& name, const char16_t* buffer, qsizetype length);
    // Copies a multi-string value into buffer; returns its length in characters,
    // or 0 when it is missing or longer than capacity. Writes nothing back.
    qsizetype ReadMultiString(const QString& name, char16_t* buffer, qsizetype capacity);

    // Makes the pending writes visible, all or none. False, with the reason in
    // ErrorText(), when any write of this transaction failed or the store
    // refused them; those writes are then dropped.
    bool Commit();

    bool IsOpen() const;
    // Why the store is unusable or the last commit failed; may also note a
    // damaged settings file that was set aside. Empty when all went well.
    const QString& ErrorText() const { return error_; }

private:
    std::optional<StoredValue> Find(const QString& name);
    bool Stage(const QString& name, std::optional<StoredValue> value);
    bool RemoveSecret(const QString& name);
    bool Refuse(const QString& reason);
    SecretBox* Secrets();

    QString keyPath_;
    std::unique_ptr<SettingsDatabase> database_;
    std::unique_ptr<SecretBox> secrets_;
    // By lower-case name; nothing for a value to be removed.
    QMap<QString, std::pair<QString, std::optional<StoredValue>>> pending_;
    bool refused_ = false;
    QString error_;
};

} // namespace orvex
