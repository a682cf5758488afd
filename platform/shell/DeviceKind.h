// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace orvex {

// The two handheld layouts, the desktop, and the touch layout of the phones
// Linux runs on (two pages, finger-sized controls, the on-screen keyboard).
enum class DeviceKind { PocketPC, Smartphone, Desktop, Mobile };

// "Smartphone", "PocketPC" and "Mobile" in any letter case are those
// layouts; anything else, the empty text included, is the desktop.
DeviceKind DeviceKindOf(QStringView platformType);

// One environment variable's value, empty when unset.
using EnvironmentLookup = std::function<QString(const char* name)>;

// Phosh names itself in XDG_CURRENT_DESKTOP ("Phosh:GNOME"); Plasma Mobile
// starts its session with PLASMA_PLATFORM=phone:handset and
// QT_QUICK_CONTROLS_MOBILE=true, which the desktop Plasma leaves unset.
bool IsPhoneShell(const EnvironmentLookup& environment);

// The layout to start in, and whether the window may change between the
// desktop and the Mobile layout as its width crosses the threshold: only
// when ORVEX_PLATFORM is unset and no phone shell runs.
struct DeviceChoice {
    DeviceKind kind = DeviceKind::Desktop;
    bool followsWidth = false;
};
DeviceChoice ChooseDeviceKind(const EnvironmentLookup& environment);

// The choice for this process's environment; decided once at start.
DeviceChoice DetectDeviceChoice();
// Its kind alone.
DeviceKind DetectDeviceKind();

// Both keypad handheld kinds: a full-screen window with soft keys.
inline bool IsHandheld(DeviceKind kind) {
    return kind == DeviceKind::PocketPC || kind == DeviceKind::Smartphone;
}

} // namespace orvex
