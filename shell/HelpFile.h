// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvex {

inline constexpr char HelpFileName[] = "orvex-help.htm";
// The desktop layouts' page: the menu bar and its keys instead of soft keys.
inline constexpr char DesktopHelpFileName[] = "orvex-desktop-help.htm";

// The help page `name` next to the program, else in the first data folder
// that has it under orvex/; empty when neither has it.
QString HelpFilePath(const QString& programFolder, const QStringList& dataFolders,
                     const QString& name = QString::fromLatin1(HelpFileName));
// The same for this program: its own folder, the installed data folder
// beside it (../share), then the user's and the system's data folders.
QString HelpFilePath(const QString& name = QString::fromLatin1(HelpFileName));

} // namespace orvex
