// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// Where the per-user store keeps its files, by the XDG base folders as Qt
// finds them (QStandardPaths), asked again at each call so that a test can
// point XDG_CONFIG_HOME and XDG_DATA_HOME elsewhere.
QString SettingsFilePath();   // $XDG_CONFIG_HOME/orvex/settings.db
QString SecretKeyFilePath();  // $XDG_DATA_HOME/orvex/secret.key
QString ChatLogsFolderPath(); // $XDG_DATA_HOME/orvex/logs

// Creates the folder and any missing parents with mode 0700; true when it
// exists afterwards.
bool EnsurePrivateFolder(const QString& path);

} // namespace orvex
