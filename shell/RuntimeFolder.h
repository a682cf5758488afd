// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvex {

// The places tried, in order, for the private folder of the instance lock and
// socket: the runtime directory as it is, then a folder Orvex makes itself
// under the user's cache directory, then one under the temporary directory.
struct RuntimeFolderPlaces {
    QString runtimeDir; // $XDG_RUNTIME_DIR; empty when unset
    QString cacheDir;   // $XDG_CACHE_HOME or ~/.cache
    QString tempDir;    // $TMPDIR or /tmp
    unsigned ownerId = 0;
    // The longest name that goes into the folder: a local socket's whole path
    // must fit the kernel's address.
    qsizetype longestName = 0;
};

struct RuntimeFolder {
    QString path;         // empty: no place was usable
    QStringList problems; // one line per place passed over, for stderr
};

// A place is usable when it is a real folder (not a link), owned by
// `ownerId`, open to nobody else, writable, and short enough for the socket.
// The two folders of Orvex's own are made with mode 0700 when missing.
RuntimeFolder FindRuntimeFolder(const RuntimeFolderPlaces& places);

// The places of this process's user and environment.
RuntimeFolderPlaces UserRuntimeFolderPlaces(qsizetype longestName);

} // namespace orvex
