// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RuntimeFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvex {
namespace {

// Picks the folder for the instance lock and socket. UserRuntimeFolderPlaces collects the
// candidate locations; FindRuntimeFolder walks them in order, has MakePrivateFolder create the
// program's own two, and takes the first for which Unusable gives no reason. The reasons for
// places passed over are kept even when a later one succeeds.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// Room for the path in a socket address, less the terminating zero.
constexpr qsizetype kSocketPathRoom = sizeof(sockaddr_un::sun_path) - 1;

// Why `path` cannot hold the lock and socket; empty when it can.
QString Unusable(const QString& path, const RuntimeFolderPlaces& places) {
    if (path.isEmpty())
        return QStringLiteral("not set");
    if (QDir::isRelativePath(path))
        return QStringLiteral("not an absolute path");
    const QFileInfo folder(path);
    // Tested before the checks below, which follow links: a dangling link would count as missing,
    // and any other would be judged by its target.
    if (folder.isSymLink())
        return QStringLiteral("a symbolic link");
    if (!folder.exists())
        return QStringLiteral("does not exist");
    if (!folder.isDir())
        return QStringLiteral("not a folder");
    if (folder.ownerId() != places.ownerId)
        return QStringLiteral("owned by another user (%1)").arg(folder.ownerId());
    // A single group or other bit is enough: 0750 fails, 0700 passes.
    if (folder.permissions() & kOthers)
        return QStringLiteral("open to other users");
    if (::access(QFile::encodeName(path).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("not writable");
    // Counted in bytes, with one for the slash. Where sun_path has 108 bytes the room is 107, so a
    // longest name of 46 leaves 60 for the folder.
    if (path.toUtf8().size() + 1 + places.longestName > kSocketPathRoom)
        return QStringLiteral("too long a path for a local socket");
    return QString();
}

// Makes the folder when it is missing; one that exists is left as it is, so
// that Unusable judges what another user may have put there.
void MakePrivateFolder(const QString& path) {
    // exists() is false for a dangling link, hence the separate link test.
    if (QFileInfo(path).isSymLink() || QFileInfo::exists(path))
        return;
    const QString parent = QFileInfo(path).absolutePath();
    QDir().mkpath(parent);
    // The mode is given at creation, so the folder is not open to others in between. A failure is
    // not reported here; Unusable finds it afterwards.
    QDir().mkdir(path, kOwnerOnly);
}

} // namespace

RuntimeFolder FindRuntimeFolder(const RuntimeFolderPlaces& places) {
    struct Place {
        QString label;
        QString path;
        bool ours;
    };
    const auto inside = [](const QString& base, const QString& name) {
        // An unset base stays empty and is reported as "not set"; joined anyway, it would name a
        // folder directly under the root.
        return base.isEmpty() ? QString() : QDir::cleanPath(base + u'/' + name);
    };
    // The temporary folder may be shared between users, so the name there carries the user id, as
    // in orvex-runtime-1000.
    const Place tried[] = {
        {QStringLiteral("XDG_RUNTIME_DIR"), places.runtimeDir, false},
        {QStringLiteral("cache folder"), inside(places.cacheDir, QStringLiteral("orvex-runtime")),
         true},
        {QStringLiteral("temporary folder"),
         inside(places.tempDir, QStringLiteral("orvex-runtime-%1").arg(places.ownerId)), true},
    };
    RuntimeFolder found;
    for (const Place& place : tried) {
        if (place.ours && !place.path.isEmpty())
            MakePrivateFolder(place.path);
        const QString problem = Unusable(place.path, places);
        if (problem.isEmpty()) {
            found.path = place.path;
            return found;
        }
        // simplified() turns line breaks in a path into spaces, which keeps each problem on one
        // line.
        found.problems.append(
            QStringLiteral("%1 %2: %3").arg(place.label, place.path, problem).simplified());
    }
    return found;
}

RuntimeFolderPlaces UserRuntimeFolderPlaces(qsizetype longestName) {
    RuntimeFolderPlaces places;
    // Not QStandardPaths::RuntimeLocation: that makes a missing or relative
    // folder where it is named, and replaces one it refuses with
    // /tmp/runtime-<user>, so the lock would move away from the places below
    // that users have now, and two versions would not find each other.
    places.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    places.cacheDir = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    places.tempDir = QDir::tempPath();
    places.ownerId = ::getuid();
    places.longestName = longestName;
    return places;
}

} // namespace orvex
