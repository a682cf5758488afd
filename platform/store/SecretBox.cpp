// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/SecretBox.h"

#include "platform/store/StoreNotices.h"
#include "platform/store/StorePaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex {
namespace {

constexpr char kFormatSecretBox = 1;
static_assert(crypto_secretbox_KEYBYTES == 32);

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

enum class KeyFile { Read, WrongSize, Missing, Unreadable };

struct KeyFileRead {
    KeyFile result;
    int error = 0; // errno, for Unreadable
    // The mode bits that let others in, as found; 0 when there were none.
    mode_t openToOthers = 0;
    int chmodError = 0; // errno when it could not be made private
};

// The key opens every sealed password: a key file that others may read (as a
// copy or an unpacked backup may leave it) is made the user's alone.
void KeepKeyFilePrivate(int fd, KeyFileRead& read) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || (info.st_mode & 077) == 0)
        return;
    read.openToOthers = info.st_mode & 07777;
    if (::fchmod(fd, 0600) != 0)
        read.chmodError = errno;
}

// Read only when the file holds exactly size bytes. A file that is longer has
// shown enough to be WrongSize; any error on the way makes it Unreadable, since
// a key that cannot be read now may well be intact.
KeyFileRead ReadKeyFile(const QByteArray& path, unsigned char* key, std::size_t size) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? KeyFile::Missing : KeyFile::Unreadable, errno};
    KeyFileRead read{KeyFile::WrongSize};
    KeepKeyFilePrivate(fd, read);
    unsigned char buffer[crypto_secretbox_KEYBYTES + 1];
    std::size_t total = 0;
    int error = 0;
    while (total < sizeof buffer) {
        const ssize_t got = ::read(fd, buffer + total, sizeof buffer - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (error != 0) {
        read.result = KeyFile::Unreadable;
        read.error = error;
    } else if (total == size) {
        std::copy(buffer, buffer + size, key);
        read.result = KeyFile::Read;
    }
    sodium_memzero(buffer, sizeof buffer);
    return read;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return ::fsync(fd) == 0;
}

// The key is written to a private temporary file and linked into place, so a
// crash never leaves a short key file, and of two first users at the same
// moment one key wins and both use it.
bool CreateKeyFile(const QByteArray& path, const unsigned char* key, std::size_t size) {
    QByteArray temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // mode 0600
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, key, size);
    ::close(fd);
    const bool linked = written && ::link(temporary.constData(), path.constData()) == 0;
    ::unlink(temporary.constData());
    return linked;
}

// A key file of the wrong size cannot open anything sealed with it; it is kept
// aside for the user, and a new key lets the next save succeed.
void SetAsideDamagedKey(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QFile::rename(path, path + QStringLiteral(".damaged-") + stamp);
}

// Said when a key file is made private; one that cannot be made private
// stays open to others, and is said once a run.
void TellOfOpenKeyFile(const QString& path, const KeyFileRead& read) {
    if (read.openToOthers == 0)
        return;
    const QString mode = u'0' + QString::number(read.openToOthers, 8);
    if (read.chmodError == 0) {
        AddStoreNotice(QCoreApplication::translate("SettingsStore", "The key file of the stored passwords, %1, could be read by "
                                      "other users (mode %2); it is now yours alone (0600). "
                                      "Passwords kept with it may have been read: consider "
                                      "changing them.")
                           .arg(path, mode));
        return;
    }
    static std::mutex mutex;
    static QSet<QString> told;
    std::lock_guard lock(mutex);
    if (!told.contains(path)) {
        told.insert(path);
        AddStoreNotice(
            QCoreApplication::translate("SettingsStore", "The key file of the stored passwords, %1, can be read by "
                           "other users (mode %2) and could not be made yours alone: "
                           "%3.")
                .arg(path, mode, QString::fromLocal8Bit(std::strerror(read.chmodError))));
    }
}

} // namespace

std::unique_ptr<SecretBox> SecretBox::ForCurrentUser(QString* problem) {
    const QString path = SecretKeyFilePath();
    if (!SodiumReady()) {
        *problem = QCoreApplication::translate("SettingsStore", "the cryptography library could not start");
        return nullptr;
    }
    if (!EnsurePrivateFolder(QFileInfo(path).path())) {
        *problem = QCoreApplication::translate("SettingsStore", "cannot create the folder of %1").arg(path);
        return nullptr;
    }
    std::unique_ptr<SecretBox> box(new SecretBox);
    const QByteArray file = QFile::encodeName(path);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const KeyFileRead read = ReadKeyFile(file, box->key_.data(), box->key_.size());
        TellOfOpenKeyFile(path, read);
        if (read.result == KeyFile::Read)
            return box;
        if (read.result == KeyFile::Unreadable) {
            *problem = QCoreApplication::translate("SettingsStore", "cannot read the key file %1: %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(read.error)));
            return nullptr;
        }
        if (read.result == KeyFile::WrongSize) {
            SetAsideDamagedKey(path);
            continue;
        }
        crypto_secretbox_keygen(box->key_.data());
        if (CreateKeyFile(file, box->key_.data(), box->key_.size()))
            return box;
        // Another thread or process may have created it meanwhile: read again.
    }
    *problem = QCoreApplication::translate("SettingsStore", "cannot read or create the key file %1").arg(path);
    return nullptr;
}

SecretBox::~SecretBox() {
    sodium_memzero(key_.data(), key_.size());
}

QByteArray SecretBox::Seal(const QString& secret) const {
    QByteArray plain = secret.toUtf8();
    QByteArray sealed(1 + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(),
                      Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    out[0] = kFormatSecretBox;
    unsigned char* nonce = out + 1;
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()), plain.size(),
                          nonce, key_.data());
    sodium_memzero(plain.data(), plain.size());
    return sealed;
}

bool SecretBox::HoldsEmpty(const QByteArray& sealed) {
    return sealed.size() == 1 + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES &&
           sealed[0] == kFormatSecretBox;
}

std::optional<QString> SecretBox::Open(const QByteArray& sealed) const {
    const qsizetype header = 1 + crypto_secretbox_NONCEBYTES;
    if (sealed.size() < header + qsizetype(crypto_secretbox_MACBYTES) ||
        sealed[0] != kFormatSecretBox)
        return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
    const qsizetype cipherSize = sealed.size() - header;
    QByteArray plain(cipherSize - crypto_secretbox_MACBYTES, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), in + header,
                                   cipherSize, in + 1, key_.data()) != 0)
        return std::nullopt;
    QString secret = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), plain.size());
    return secret;
}

} // namespace orvex
