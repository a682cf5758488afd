// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/SoftKeyBarId.h"

namespace orvex {

enum class DialogKind {
    Preferences,
    UsersList,
    About,
    MacrosList,
    TrafficCounter,
    TrustCertificate,
    SendLines
};

// What a dialog is made of on each device kind: its layout (template)
// number, 0 for a dialog laid out in code only, and the soft-key bar it
// creates at set-up.
struct DialogResource {
    int smartphoneTemplate;
    int pocketPcTemplate;
    SoftKeyBarId smartphoneBar;
    SoftKeyBarId pocketPcBar;
};

DialogResource DialogResources(DialogKind kind);

} // namespace orvex
