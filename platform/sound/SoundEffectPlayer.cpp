// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/SoundEffectPlayer.h"
#include "platform/sound/SoundLog.h"

#include "resources/media/MediaResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace orvex {

QStringList SoundModulePaths() {
    const QString name = QStringLiteral(ORVEX_SOUND_MODULE_NAME);
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(name),
            programFolder.filePath(QStringLiteral(ORVEX_SOUND_MODULE_FROM_BIN "/") + name)};
}

SoundEffectPlayer::SoundEffectPlayer(QStringList modulePaths)
    : modulePaths_(std::move(modulePaths)) {}

// The backend's code lives in the module, so it goes before the module could.
// The module itself stays loaded: Qt Multimedia keeps threads and handlers
// of its own that a dlclose would pull from under them.
SoundEffectPlayer::~SoundEffectPlayer() {
    backend_.reset();
}

void SoundEffectPlayer::PlayFile(const QString& path) {
    if (SoundBackend* backend = Backend())
        backend->PlayFile(path);
}

void SoundEffectPlayer::PlayBuiltIn() {
    if (SoundBackend* backend = Backend())
        backend->PlayBuiltIn();
}

QUrl SoundEffectPlayer::CurrentSource() const {
    return backend_ ? backend_->CurrentSource() : QUrl();
}

bool SoundEffectPlayer::IsLoading() const {
    return backend_ && backend_->IsLoading();
}

SoundBackend* SoundEffectPlayer::Backend() {
    if (triedLoading_)
        return backend_.get();
    triedLoading_ = true;
    for (const QString& path : modulePaths_) {
        if (!QFileInfo(path).isFile())
            continue;
        module_.setFileName(path);
        const auto make = reinterpret_cast<MakeSoundBackend>(module_.resolve(kMakeSoundBackendName));
        if (make) {
            backend_.reset(make(QUrl(QStringLiteral("qrc") + BuiltInSoundPath())));
            return backend_.get();
        }
        qCWarning(lcSound).noquote() << "cannot load the sound module:" << module_.errorString();
        return nullptr;
    }
    qCWarning(lcSound).noquote() << "no sound module in" << modulePaths_.join(QStringLiteral(", "))
                                 << "- sounds stay off";
    return nullptr;
}

} // namespace orvex
