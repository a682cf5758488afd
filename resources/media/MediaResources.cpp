// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/media/MediaResources.h"

#include <QtGlobal>

// Resources compiled into a static library are only linked when something
// refers to their initialiser; this reference is that something.
static void RegisterMediaResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(orvex_media);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace orvex {

QString BuiltInSoundPath() {
    RegisterMediaResources();
    return QStringLiteral(":/orvex/new-message.wav");
}

QString AppIconPath() {
    RegisterMediaResources();
    return QStringLiteral(":/orvex/orvex.png");
}

} // namespace orvex
