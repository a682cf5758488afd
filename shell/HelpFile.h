// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvex {

inline constexpr char HelpFileName[] = "orvex-help.htm";

// The help page next to the program, else in the first data folder that has
// it under orvex/; empty when neither has it.
QString HelpFilePath(const QString& programFolder, const QStringList& dataFolders);
// The same for this program: its own folder, the installed data folder
// beside it (../share), then the user's and the system's data folders.
QString HelpFilePath();

} // namespace orvex
