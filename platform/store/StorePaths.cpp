// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/StorePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace orvex {
namespace {

// Qt reads XDG_CONFIG_HOME and XDG_DATA_HOME and knows their defaults, but
// takes a relative value as it is, which would put the files wherever the
// program was started from; the XDG rules say to ignore such a value.
QString XdgBase(QStandardPaths::StandardLocation location, const char* defaultUnderHome) {
    const QString base = QStandardPaths::writableLocation(location);
    if (QDir::isAbsolutePath(base))
        return QDir::cleanPath(base);
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(defaultUnderHome);
}

QString OrvexDataFolder() {
    return XdgBase(QStandardPaths::GenericDataLocation, ".local/share") +
           QStringLiteral("/orvex");
}

} // namespace

QString SettingsFilePath() {
    return XdgBase(QStandardPaths::GenericConfigLocation, ".config") +
           QStringLiteral("/orvex/settings.db");
}

QString SecretKeyFilePath() {
    return OrvexDataFolder() + QStringLiteral("/secret.key");
}

QString ChatLogsFolderPath() {
    return OrvexDataFolder() + QStringLiteral("/logs");
}

bool EnsurePrivateFolder(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    // An existing folder ends the recursion and keeps the mode it has.
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    // The root is its own parent, so this comparison stops the climb there.
    if (parent != clean && !EnsurePrivateFolder(parent))
        return false;
    // EEXIST covers another process creating it after the check above; a plain file gives it too,
    // hence isDir.
    if (::mkdir(QFile::encodeName(clean).constData(), 0700) == 0 || errno == EEXIST)
        return QFileInfo(clean).isDir();
    return false;
}

} // namespace orvex
