// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Dialogs.h"

#include <array>
#include <utility>

namespace orvex {
namespace {

// Turns a dialog kind into its layout numbers and soft-key bars by searching one constant table.
// Each row gives the Smartphone layout, the Pocket PC layout, then the two bars in the same order:
// Preferences is 103 with OkCancel, or 126 with PocketPcDialog.
constexpr std::array<std::pair<DialogKind, DialogResource>, 7> kDialogs{{
    {DialogKind::Preferences, {103, 126, SoftKeyBarId::OkCancel, SoftKeyBarId::PocketPcDialog}},
    {DialogKind::UsersList, {105, 130, SoftKeyBarId::UsersList, SoftKeyBarId::UsersList}},
    {DialogKind::About, {108, 125, SoftKeyBarId::About, SoftKeyBarId::About}},
    {DialogKind::MacrosList, {113, 131, SoftKeyBarId::MacrosList, SoftKeyBarId::PocketPcDialog}},
    {DialogKind::TrafficCounter, {121, 127, SoftKeyBarId::OkCancel, SoftKeyBarId::PocketPcDialog}},
    {DialogKind::TrustCertificate, {0, 0, SoftKeyBarId::TrustCancel, SoftKeyBarId::TrustCancel}},
    {DialogKind::SendLines, {0, 0, SoftKeyBarId::SendCancel, SoftKeyBarId::SendCancel}},
}};

} // namespace

DialogResource DialogResources(DialogKind kind) {
    for (const auto& [dialog, resource] : kDialogs) {
        if (dialog == kind)
            return resource;
    }
    // A kind without a row gets layout 0 twice, the same as a dialog laid out in code.
    return {};
}

} // namespace orvex
