// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/DeviceKind.h"

#include <QStringList>
#include <QtGlobal>

namespace orvex {
namespace {

// Picks the layout from environment variables, read through a lookup function so that the decision
// does not depend on where the values come from. ChooseDeviceKind sets the order: ORVEX_PLATFORM
// first, then the signs of a phone shell, then the desktop, the only outcome that lets the window
// follow its width.
bool HasPart(const QString& list, QStringView part) {
    const QStringList parts = list.split(u':', Qt::SkipEmptyParts);
    return std::any_of(parts.begin(), parts.end(), [part](const QString& each) {
        // Compares whole parts: "phone:handset" splits into "phone" and "handset" and matches
        // "phone", while "smartphone" would not.
        return each.compare(part, Qt::CaseInsensitive) == 0;
    });
}

bool IsTrue(const QString& value) {
    return value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0;
}

} // namespace

DeviceKind DeviceKindOf(QStringView platformType) {
    if (platformType.compare(u"Smartphone", Qt::CaseInsensitive) == 0)
        return DeviceKind::Smartphone;
    if (platformType.compare(u"PocketPC", Qt::CaseInsensitive) == 0)
        return DeviceKind::PocketPC;
    if (platformType.compare(u"Mobile", Qt::CaseInsensitive) == 0)
        return DeviceKind::Mobile;
    return DeviceKind::Desktop;
}

bool IsPhoneShell(const EnvironmentLookup& environment) {
    return HasPart(environment("XDG_CURRENT_DESKTOP"), u"Phosh") ||
           HasPart(environment("PLASMA_PLATFORM"), u"phone") ||
           IsTrue(environment("QT_QUICK_CONTROLS_MOBILE"));
}

DeviceChoice ChooseDeviceKind(const EnvironmentLookup& environment) {
    const QString platformType = environment("ORVEX_PLATFORM");
    // Any text counts as a choice: an unknown value such as "tablet" gives the desktop with
    // followsWidth false, and the phone shell is not looked for.
    if (!platformType.isEmpty())
        return {DeviceKindOf(platformType), false};
    if (IsPhoneShell(environment))
        return {DeviceKind::Mobile, false};
    return {DeviceKind::Desktop, true};
}

DeviceChoice DetectDeviceChoice() {
    return ChooseDeviceKind([](const char* name) { return qEnvironmentVariable(name); });
}

DeviceKind DetectDeviceKind() {
    return DetectDeviceChoice().kind;
}

} // namespace orvex
