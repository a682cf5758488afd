// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/RegistryKey.h"

#include "platform/store/Keyring.h"
#include "platform/store/SecretBox.h"
#include "platform/store/SettingsDatabase.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <vector>

namespace orvex {
namespace {

// Reads and writes the values of one settings key, holding changes in memory until they go to the
// database as one batch. Reads look through the staged changes before the database, and most typed
// reads that find nothing usable stage their default in turn. A secret is written as a Binary
// value in one of two forms: a reference to a keyring entry, or bytes sealed by SecretBox. A
// refusal along the way sets a flag that makes the next Commit drop the whole batch, and the
// destructor commits whatever is still staged.
StoredValue StringValue(ValueType type, const QString& text) {
    StoredValue value;
    value.type = type;
    value.text = text;
    return value;
}

StoredValue NumberValue(std::uint32_t number) {
    StoredValue value;
    value.type = ValueType::Number;
    value.number = number;
    return value;
}

StoredValue BinaryValue(const QByteArray& bytes) {
    StoredValue value;
    value.type = ValueType::Binary;
    value.bytes = bytes;
    return value;
}

// A password in the keyring leaves only its entry here: format byte 2 and the
// entry's name, which carries a random part, so that two stores never share
// an entry and a settings file moved elsewhere still finds its passwords.
constexpr char kFormatKeyringEntry = 2;

// Tells a keyring reference from a sealed password by the first byte alone, so sealed bytes must
// not begin with 2. The emptiness test has to come before that byte is read.
std::optional<QString> KeyringEntryOf(const std::optional<StoredValue>& stored) {
    if (!stored || stored->type != ValueType::Binary || stored->bytes.isEmpty() ||
        stored->bytes[0] != kFormatKeyringEntry)
        return std::nullopt;
    return QString::fromUtf8(stored->bytes.mid(1));
}

QByteArray KeyringEntryValue(const QString& entry) {
    // The format byte is put in front of the UTF-8 name: entry "ab" becomes the bytes 2, 97, 98.
    return kFormatKeyringEntry + entry.toUtf8();
}

// Four 32-bit numbers are 16 bytes, so the name "Mail" gives "mail", a space and 32 hex digits.
QString NewKeyringEntry(const QString& name) {
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray id(reinterpret_cast<const char*>(random.data()), sizeof random);
    return name.toLower() + u' ' + QString::fromLatin1(id.toHex());
}

} // namespace

RegistryKey::RegistryKey(QStringView keyPath)
    : keyPath_(keyPath.toString()), database_(std::make_unique<SettingsDatabase>()) {
    error_ = database_->Problem();
}

RegistryKey::~RegistryKey() {
    // The result is lost here; a caller that must know whether the save worked calls Commit itself
    // first.
    Commit();
}

bool RegistryKey::IsOpen() const {
    return database_->IsOpen();
}

std::optional<StoredValue> RegistryKey::Find(const QString& name) {
    const auto staged = pending_.constFind(name.toLower());
    // A staged removal is found here as an empty optional and ends the search, so the old value
    // still in the database does not show through.
    if (staged != pending_.constEnd())
        return staged->second;
    return database_->Read(keyPath_, name);
}

QString RegistryKey::ReadString(const QString& name, const QString& defaultValue) {
    // Null is not the same as empty here: an empty but non-null default passes and is stored.
    if (name.isNull() || defaultValue.isNull())
        return QString();
    const std::optional<StoredValue> stored = Find(name);
    if (stored && stored->type == ValueType::String)
        return stored->text;
    // The default is returned even when staging it is refused, but that refusal still makes the
    // next Commit fail.
    WriteString(name, defaultValue);
    return defaultValue;
}

std::uint32_t RegistryKey::ReadNumber(const QString& name, std::uint32_t defaultValue) {
    const std::optional<StoredValue> stored = Find(name);
    if (stored && stored->type == ValueType::Number)
        return stored->number;
    WriteNumber(name, defaultValue);
    return defaultValue;
}

std::optional<QString> RegistryKey::FindString(const QString& name) {
    const std::optional<StoredValue> stored = Find(name);
    if (stored && stored->type == ValueType::String)
        return stored->text;
    return std::nullopt;
}

std::optional<std::uint32_t> RegistryKey::FindNumber(const QString& name) {
    const std::optional<StoredValue> stored = Find(name);
    if (stored && stored->type == ValueType::Number)
        return stored->number;
    return std::nullopt;
}

QString RegistryKey::ReadSecret(const QString& name, const QString& defaultValue) {
    const std::optional<StoredValue> stored = Find(name);
    if (stored && stored->type == ValueType::String)
        return stored->text;
    // Keyring references are Binary too, so they must be picked out before the sealed branch,
    // which would take the entry's name for sealed bytes.
    if (const std::optional<QString> entry = KeyringEntryOf(stored)) {
        const Keyring::Reading reading = Keyring::Instance().Read(*entry);
        return reading.outcome == Keyring::Outcome::Done ? reading.secret : QString();
    }
    if (stored && stored->type == ValueType::Binary) {
        // Tested before the key is asked for, because a failing Secrets() refuses the transaction
        // even though this is only a read.
        if (SecretBox::HoldsEmpty(stored->bytes))
            return QString();
        SecretBox* secrets = Secrets();
        const std::optional<QString> secret = secrets ? secrets->Open(stored->bytes) : std::nullopt;
        return secret.value_or(QString());
    }
    // Reached for a missing value and also for a Number or MultiString, which the default then
    // replaces.
    WriteSecret(name, defaultValue);
    return defaultValue;
}

qsizetype RegistryKey::ReadMultiString(const QString& name, char16_t* buffer, qsizetype capacity) {
    const std::optional<StoredValue> stored = Find(name);
    // Sizes count UTF-16 units. A value of 12 units with a capacity of 10 returns 0 and leaves the
    // buffer untouched; it is never cut short.
    if (!stored || stored->type != ValueType::MultiString || stored->text.size() > capacity)
        return 0;
    const QString& text = stored->text;
    std::copy(text.utf16(), text.utf16() + text.size(), buffer);
    return text.size();
}

bool RegistryKey::WriteString(const QString& name, const QString& text) {
    return Stage(name, StringValue(ValueType::String, text));
}

bool RegistryKey::WriteNumber(const QString& name, std::uint32_t number) {
    return Stage(name, NumberValue(number));
}

bool RegistryKey::Remove(const QString& name) {
    return Stage(name, std::nullopt);
}

bool RegistryKey::WriteMultiString(const QString& name, const char16_t* buffer, qsizetype length) {
    // The explicit length keeps the zeros between and after the strings; without it the text would
    // end at the first one.
    return Stage(name, StringValue(ValueType::MultiString, QString::fromUtf16(buffer, length)));
}

bool RegistryKey::WriteSecret(const QString& name, const QString& secret) {
    if (secret.isEmpty())
        return RemoveSecret(name);
    // An entry already referenced is used again, so a changed password overwrites the old one in
    // the keyring instead of leaving it behind under another name.
    const QString entry = KeyringEntryOf(Find(name)).value_or(NewKeyringEntry(name));
    // The keyring is changed at once, outside this transaction; only the reference waits for
    // Commit.
    if (Keyring::Instance().Write(entry, secret) == Keyring::Outcome::Done)
        return Stage(name, BinaryValue(KeyringEntryValue(entry)));
    SecretBox* secrets = Secrets();
    if (!secrets)
        return false;
    return Stage(name, BinaryValue(secrets->Seal(secret)));
}

// Without the key, a stored password reads as empty whatever it holds; saving
// that empty password back must not destroy one the key would open again.
bool RegistryKey::RemoveSecret(const QString& name) {
    const std::optional<StoredValue> stored = Find(name);
    // A locked keyring reports its entries as missing, and may report removing
    // them as done: the value goes only once the keyring has shown the entry
    // and then removed it. Until then it stays, for a keyring asked again.
    if (const std::optional<QString> entry = KeyringEntryOf(stored)) {
        Keyring& keyring = Keyring::Instance();
        if (keyring.Read(*entry).outcome != Keyring::Outcome::Done ||
            keyring.Remove(*entry) != Keyring::Outcome::Done)
            return true;
        return Stage(name, std::nullopt);
    }
    const bool mayHoldPassword =
        stored && stored->type == ValueType::Binary && !SecretBox::HoldsEmpty(stored->bytes);
    // The key is only checked for availability; nothing is opened. When it is unavailable,
    // Secrets() has already refused the transaction, so the next Commit fails as well.
    if (mayHoldPassword && !Secrets())
        return false;
    return Stage(name, std::nullopt);
}

bool RegistryKey::Stage(const QString& name, std::optional<StoredValue> value) {
    if (!IsOpen())
        return Refuse(error_.isEmpty() ? QCoreApplication::translate("SettingsStore", "the settings store is not open") : error_);
    // The map key ignores case while the pair keeps the spelling: writing "Foo" and then "foo"
    // leaves one change, with the later spelling and value.
    pending_.insert(name.toLower(), {name, std::move(value)});
    return true;
}

// One failed write spoils the whole transaction: a save that cannot store the
// password must not store the rest and look complete.
bool RegistryKey::Refuse(const QString& reason) {
    refused_ = true;
    error_ = reason;
    return false;
}

SecretBox* RegistryKey::Secrets() {
    // Created on first need, so work without sealed secrets never asks for the key. A failure
    // leaves the pointer null, and the next call tries again.
    if (!secrets_) {
        QString problem;
        secrets_ = SecretBox::ForCurrentUser(&problem);
        if (!secrets_)
            Refuse(problem);
    }
    return secrets_.get();
}

bool RegistryKey::Commit() {
    // Taken before the reset below, which lets the same object start a fresh transaction after a
    // failed one.
    const bool refused = refused_;
    std::vector<SettingsDatabase::Change> values;
    // Iterating a QMap yields its mapped values, so name is the caller's spelling from the pair,
    // not the lower-case map key.
    for (const auto& [name, value] : std::as_const(pending_))
        values.emplace_back(name, value);
    // Cleared before the outcome is known: a batch that is refused or fails to write is not tried
    // again by a later Commit or the destructor.
    pending_.clear();
    refused_ = false;
    if (refused)
        return false;
    if (values.empty())
        return true;
    if (database_->WriteAll(keyPath_, values))
        return true;
    error_ = database_->Problem();
    return false;
}

} // namespace orvex
