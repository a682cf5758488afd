// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/SoundEffectBackend.h"
#include "platform/sound/SoundLog.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include <utility>

namespace orvex {

SoundEffectBackend::SoundEffectBackend(QUrl builtIn) : builtIn_(std::move(builtIn)) {
    connect(&effect_, &QSoundEffect::statusChanged, this, &SoundEffectBackend::OnStatusChanged);
}

void SoundEffectBackend::PlayFile(const QString& path) {
    if (path.isEmpty()) {
        // An empty URL would only clear the effect, never fail; the user
        // still asked for a sound.
        PlayBuiltIn();
        return;
    }
    Play(QUrl::fromLocalFile(path), true);
}

void SoundEffectBackend::PlayBuiltIn() {
    Play(builtIn_, false);
}

QUrl SoundEffectBackend::CurrentSource() const {
    return effect_.source();
}

bool SoundEffectBackend::IsLoading() const {
    return effect_.status() == QSoundEffect::Loading;
}

void SoundEffectBackend::Play(const QUrl& source, bool fallBackOnError) {
    fallBackOnError_ = fallBackOnError;
    effect_.stop();
    // The effect keeps the output it was given, so a device that came or
    // changed since the last request is picked up here.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (effect_.audioDevice() != output) {
        qCInfo(lcSound).noquote() << "sound output:"
                                  << (output.isNull() ? QStringLiteral("none")
                                                      : output.description());
        effect_.setAudioDevice(output);
    }
    if (effect_.source() != source) {
        effect_.setSource(source);
    }
    // Without any output there is nothing to hear; the source is still
    // loaded so that a bad file falls back the same way.
    if (!output.isNull()) {
        // Plays as soon as loading has finished when it has not yet.
        effect_.play();
    }
}

void SoundEffectBackend::OnStatusChanged() {
    if (effect_.status() != QSoundEffect::Error || !fallBackOnError_) {
        return;
    }
    fallBackOnError_ = false;
    qCWarning(lcSound).noquote() << "cannot play" << effect_.source().toDisplayString()
                                 << "- playing the built-in sound instead";
    Play(builtIn_, false);
}

} // namespace orvex

// kMakeSoundBackendName names this.
extern "C" Q_DECL_EXPORT orvex::SoundBackend* orvex_make_sound_backend(const QUrl& builtIn) {
    return new orvex::SoundEffectBackend(builtIn);
}
