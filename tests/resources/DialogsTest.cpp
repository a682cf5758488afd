// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Dialogs.h"
#include "resources/Menus.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// Pins the template and soft key bar numbers that DialogResources() gives for seven dialog kinds
// on two kinds of device. Each row looks up its kind, compares all four numbers and then passes
// both bars to SoftKeyBarButtons(), so a bar with the right number but no buttons fails as well.
// Trust Certificate and Send Lines have template 0 on both devices, yet they still need a bar that
// exists.
TEST(DialogsTest, TemplatesAndBarsByDeviceKind) {
    struct Row {
        const char* name;
        DialogKind kind;
        int smartphoneTemplate, pocketPcTemplate, smartphoneBar, pocketPcBar;
    };
    const Row rows[] = {
        {"Preferences", DialogKind::Preferences, 103, 126, 118, 129},
        {"Users List", DialogKind::UsersList, 105, 130, 107, 107},
        {"About", DialogKind::About, 108, 125, 132, 132},
        {"Macros List", DialogKind::MacrosList, 113, 131, 115, 129},
        {"Traffic Counter", DialogKind::TrafficCounter, 121, 127, 118, 129},
        {"Trust Certificate", DialogKind::TrustCertificate, 0, 0, 136, 136},
        {"Send Lines", DialogKind::SendLines, 0, 0, 137, 137},
    };
    for (const Row& row : rows) {
        const DialogResource resource = DialogResources(row.kind);
        EXPECT_EQ(resource.smartphoneTemplate, row.smartphoneTemplate) << row.name;
        EXPECT_EQ(resource.pocketPcTemplate, row.pocketPcTemplate) << row.name;
        EXPECT_EQ(static_cast<int>(resource.smartphoneBar), row.smartphoneBar) << row.name;
        EXPECT_EQ(static_cast<int>(resource.pocketPcBar), row.pocketPcBar) << row.name;
        // A dialog whose bar is missing would stop its set-up.
        EXPECT_FALSE(SoftKeyBarButtons(resource.smartphoneBar).empty()) << row.name;
        EXPECT_FALSE(SoftKeyBarButtons(resource.pocketPcBar).empty()) << row.name;
    }
}

} // namespace
} // namespace orvex
