// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/net/TlsTrust.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSslConfiguration>

namespace orvex {
namespace {

QList<QSslCertificate> CertificatesInFile(const QString& path) {
    // FixedString takes the path literally, so a "*" or "[" in a file name is not read as a
    // pattern.
    return QSslCertificate::fromPath(path, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
}

QList<QSslCertificate> CertificatesInFolder(const QString& folder) {
    QList<QSslCertificate> found;
    // Subfolders are not entered, and a file without PEM certificates adds nothing to the list.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable);
    for (const QFileInfo& file : files)
        found += CertificatesInFile(file.filePath());
    return found;
}

QString Environment(const char* name) {
    // An unset variable and one set to nothing both come back as empty text.
    return QString::fromLocal8Bit(qgetenv(name));
}

QList<QSslCertificate> ReadAuthorities(const QString& file, const QString& folders) {
    QList<QSslCertificate> authorities;
    if (!file.isEmpty())
        authorities += CertificatesInFile(file);
    // Empty parts are dropped because QDir takes an empty path as the current directory: "/a::/b"
    // gives just "/a" and "/b".
    for (const QString& folder : folders.split(u':', Qt::SkipEmptyParts))
        authorities += CertificatesInFolder(folder);
    return authorities;
}

} // namespace

// Read again only when a variable changes: a store of the system's size
// takes a moment to read, and every TLS attempt asks.
QList<QSslCertificate> AuthoritiesFromEnvironment() {
    struct Read {
        QString file, folders;
        QList<QSslCertificate> authorities;
    };
    static Read last;
    const QString file = Environment("SSL_CERT_FILE");
    const QString folders = Environment("SSL_CERT_DIR");
    // Only the two values are compared, so new contents under the same names are not noticed. Both
    // start empty, so with neither variable set nothing is read at all.
    if (file != last.file || folders != last.folders)
        last = {file, folders, ReadAuthorities(file, folders)};
    return last.authorities;
}

const QList<QSslCertificate>& SystemAuthorities() {
    // Filled by the first call; the reference handed out stays valid until the program's statics
    // are destroyed.
    static const QList<QSslCertificate> authorities = QSslConfiguration::systemCaCertificates();
    return authorities;
}

QByteArray Sha256Fingerprint(const QSslCertificate& certificate) {
    // The 32 digest bytes become 64 characters.
    return certificate.digest(QCryptographicHash::Sha256).toHex();
}

} // namespace orvex
