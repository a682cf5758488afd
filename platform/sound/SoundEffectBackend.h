// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound/SoundBackend.h"

#include <QObject>
#include <QSoundEffect>

namespace orvex {

// The sound module's player. One effect object plays every request, so a new
// request cuts off the sound before it. Loading is asynchronous; a file that
// turns out unplayable is replaced by the built-in chime when it fails.
// Needs a running Qt event loop on the thread that owns it.
class SoundEffectBackend final : public QObject, public SoundBackend {
public:
    explicit SoundEffectBackend(QUrl builtIn);

    void PlayFile(const QString& path) override;
    void PlayBuiltIn() override;
    QUrl CurrentSource() const override;
    bool IsLoading() const override;

private:
    void Play(const QUrl& source, bool fallBackOnError);
    void OnStatusChanged();

    const QUrl builtIn_;
    QSoundEffect effect_;
    bool fallBackOnError_ = false;
};

} // namespace orvex
