// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvex {

// Finds the help page on disk by testing candidate paths in order and returning the first that is
// a file. The overload without arguments gathers this program's folders and passes them to the
// other, which does all the testing.
QString HelpFilePath(const QString& programFolder, const QStringList& dataFolders) {
    const QString besideProgram = QDir(programFolder).filePath(QString::fromLatin1(HelpFileName));
    // An empty folder is refused because QDir takes an empty path as the current directory.
    if (!programFolder.isEmpty() && QFileInfo(besideProgram).isFile())
        return besideProgram;
    for (const QString& folder : dataFolders) {
        const QString installed =
            QDir(folder).filePath(QStringLiteral("orvex/") + QString::fromLatin1(HelpFileName));
        if (!folder.isEmpty() && QFileInfo(installed).isFile())
            return installed;
    }
    return QString();
}

QString HelpFilePath() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList dataFolders{QDir(programFolder).filePath(QStringLiteral("../share"))};
    dataFolders += QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return HelpFilePath(programFolder, dataFolders);
}

} // namespace orvex
