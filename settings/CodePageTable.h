// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/TextId.h"

#include <QString>
#include <array>
#include <cstdint>

namespace orvex {

struct CodePageRow {
    TextId label;
    std::uint32_t codePage;
};

// The code pages offered in Preferences, in the order of its list.
inline constexpr std::array<CodePageRow, 15> CodePageTable{{
    {TextId::CodePageActive, 0},
    {TextId::CodePage866Russian, 866},
    {TextId::CodePage1251Cyrillic, 1251},
    {TextId::CodePage1252Us, 1252},
    {TextId::CodePage1253Greek, 1253},
    {TextId::CodePage1254Turkish, 1254},
    {TextId::CodePage1257Baltic, 1257},
    {TextId::CodePageKoi8U, 20866},
    {TextId::CodePage21866Koi8, 21866},
    {TextId::CodePage28592EasternEuropean, 28592},
    {TextId::CodePage28593Turkish, 28593},
    {TextId::CodePage28594Baltic, 28594},
    {TextId::CodePage28595Cyrillic, 28595},
    {TextId::CodePage28597Greek, 28597},
    {TextId::CodePageUtf8, 65001},
}};

QString CodePageLabel(const CodePageRow& row);

// The row offering codePage, or -1: a stored code page outside the table is
// still used, the list then shows no row selected.
int CodePageRowOf(std::uint32_t codePage);

} // namespace orvex
