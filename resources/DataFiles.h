// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvex {

// The file or folder `name` of the program's data: next to the program (a
// build puts it there), else under orvex/ of the first data folder that has
// it; empty when none has it.
QString DataPath(const QString& name, const QString& programFolder, const QStringList& dataFolders);
// The same for this program: its own folder, the installed data folder
// beside it (../share), then the user's and the system's data folders.
QString DataPath(const QString& name);

} // namespace orvex
