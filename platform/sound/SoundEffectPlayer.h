// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound/SoundBackend.h"

#include <QLibrary>
#include <QStringList>

#include <memory>

namespace orvex {

// The sound module beside the program (where the build puts it), then where
// it is installed.
QStringList SoundModulePaths();

// SoundPlayer on the sound module (SoundEffectBackend, on Qt Multimedia),
// which it loads with the first request. A module that is missing or does not
// load is said once in the log, and every request then plays nothing.
class SoundEffectPlayer final : public SoundPlayer {
public:
    explicit SoundEffectPlayer(QStringList modulePaths = SoundModulePaths());
    ~SoundEffectPlayer() override;
    SoundEffectPlayer(const SoundEffectPlayer&) = delete;
    SoundEffectPlayer& operator=(const SoundEffectPlayer&) = delete;

    void PlayFile(const QString& path) override;
    void PlayBuiltIn() override;

    // The backend's, or nothing before the first request and without one.
    QUrl CurrentSource() const;
    bool IsLoading() const;

private:
    SoundBackend* Backend();

    const QStringList modulePaths_;
    bool triedLoading_ = false;
    QLibrary module_;
    std::unique_ptr<SoundBackend> backend_;
};

} // namespace orvex
