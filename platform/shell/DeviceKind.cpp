// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/DeviceKind.h"

#include <QString>
#include <QtGlobal>

namespace orvex {

DeviceKind DeviceKindOf(QStringView platformType) {
    return platformType.compare(u"Smartphone", Qt::CaseInsensitive) == 0 ? DeviceKind::Smartphone
                                                                         : DeviceKind::PocketPC;
}

DeviceKind DetectDeviceKind() {
    return DeviceKindOf(qEnvironmentVariable("ORVEX_PLATFORM"));
}

} // namespace orvex
