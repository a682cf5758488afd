// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/StorePaths.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace orvex {
namespace {

// The XDG base directory rule: an unset, empty or relative value means the default.
QString XdgBase(const char* variable, const char* defaultUnderHome) {
    // Read on each call and never cached, so a changed environment takes effect at once.
    const QString value = qEnvironmentVariable(variable);
    // With XDG_CONFIG_HOME=/tmp/t the settings path becomes /tmp/t/orvex/settings.db; a relative
    // "t" falls through to the folder under home.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(defaultUnderHome);
}

} // namespace

QString SettingsFilePath() {
    return XdgBase("XDG_CONFIG_HOME", ".config") + QStringLiteral("/orvex/settings.db");
}

QString SecretKeyFilePath() {
    return XdgBase("XDG_DATA_HOME", ".local/share") + QStringLiteral("/orvex/secret.key");
}

QString ChatLogsFolderPath() {
    return XdgBase("XDG_DATA_HOME", ".local/share") + QStringLiteral("/orvex/logs");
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
