#include "resources/Dialogs.h"

#include <array>
#include <utility>

namespace orvex {
namespace {

constexpr std::array<std::pair<DialogKind, DialogResource>, 5> kDialogs{{
    {DialogKind::Preferences, {103, 126, 118, 129}},
    {DialogKind::UsersList, {105, 130, 107, 107}},
    {DialogKind::About, {108, 125, 132, 132}},
    {DialogKind::MacrosList, {113, 131, 115, 129}},
    {DialogKind::TrafficCounter, {121, 127, 118, 129}},
}};

} // namespace

DialogResource DialogResources(DialogKind kind) {
    for (const auto& [dialog, resource] : kDialogs) {
        if (dialog == kind)
            return resource;
    }
    return {};
}

} // namespace orvex
