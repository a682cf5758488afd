// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound/SoundPlayer.h"

#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace orvex {

// SoundPlayer on Qt Multimedia. One effect object plays every request, so a
// new request cuts off the sound before it. Loading is asynchronous; a file
// that turns out unplayable is replaced by the built-in chime when it fails.
// Needs a running Qt event loop on the thread that owns it.
class SoundEffectPlayer final : public QObject, public SoundPlayer {
public:
    explicit SoundEffectPlayer(QObject* parent = nullptr);

    void PlayFile(const QString& path) override;
    void PlayBuiltIn() override;

    // What the last request ended up with: the file, or the built-in chime
    // once a file has failed to load.
    QUrl CurrentSource() const;
    bool IsLoading() const;

private:
    void Play(const QUrl& source, bool fallBackOnError);
    void OnStatusChanged();

    QSoundEffect effect_;
    bool fallBackOnError_ = false;
};

} // namespace orvex
