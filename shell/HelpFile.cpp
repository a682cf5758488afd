// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpFile.h"

#include "resources/DataFiles.h"

#include <QFileInfo>

namespace orvex {

// Both overloads find the page through DataPath and return its path only if a file is there, so
// callers need test only for an empty string.
QString HelpFilePath(const QString& programFolder, const QStringList& dataFolders,
                     const QString& name) {
    const QString path = DataPath(name, programFolder, dataFolders);
    return QFileInfo(path).isFile() ? path : QString();
}

QString HelpFilePath(const QString& name) {
    const QString path = DataPath(name);
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace orvex
