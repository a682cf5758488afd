// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/DeviceKind.h"

#include <QString>
#include <QtGlobal>

namespace orvex {

DeviceKind DeviceKindOf(QStringView platformType) {
    // The whole text must match: "SMARTPHONE" does, "Smartphone2" does not and ends as Desktop.
    if (platformType.compare(u"Smartphone", Qt::CaseInsensitive) == 0)
        return DeviceKind::Smartphone;
    if (platformType.compare(u"PocketPC", Qt::CaseInsensitive) == 0)
        return DeviceKind::PocketPC;
    return DeviceKind::Desktop;
}

DeviceKind DetectDeviceKind() {
    // An unset variable reads as empty text, which gives Desktop.
    return DeviceKindOf(qEnvironmentVariable("ORVEX_PLATFORM"));
}

} // namespace orvex
