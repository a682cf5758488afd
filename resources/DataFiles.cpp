// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvex {

// Finds a data file by probing candidate folders and returning the first path that exists. The
// one-argument form works out the folders for the running program and passes them on; this form
// does the probing and uses only what it is given.
QString DataPath(const QString& name, const QString& programFolder,
                 const QStringList& dataFolders) {
    const QString besideProgram = QDir(programFolder).filePath(name);
    // QDir takes an empty name as the current directory, so an unset folder must not be probed.
    if (!programFolder.isEmpty() && QFileInfo::exists(besideProgram))
        return besideProgram;
    for (const QString& folder : dataFolders) {
        const QString installed = QDir(folder).filePath(QStringLiteral("orvex/") + name);
        if (!folder.isEmpty() && QFileInfo::exists(installed))
            return installed;
    }
    return QString();
}

QString DataPath(const QString& name) {
    const QString programFolder = QCoreApplication::applicationDirPath();
    // For a program in /usr/bin this is /usr/bin/../share.
    QStringList dataFolders{QDir(programFolder).filePath(QStringLiteral("../share"))};
    dataFolders += QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return DataPath(name, programFolder, dataFolders);
}

} // namespace orvex
