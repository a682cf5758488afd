#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace orvex {

struct CodePageRow {
    int labelId; // string resource with the row's label
    std::uint32_t codePage;
};

// The code pages offered in Preferences, in the order of its list.
inline constexpr std::array<CodePageRow, 15> CodePageTable{{
    {40024, 0},
    {40028, 866},
    {40026, 1251},
    {40032, 1252},
    {40033, 1253},
    {40034, 1254},
    {40035, 1257},
    {40036, 20866},
    {40038, 21866},
    {40040, 28592},
    {40042, 28593},
    {40043, 28594},
    {40044, 28595},
    {40045, 28597},
    {40030, 65001},
}};

QString CodePageLabel(const CodePageRow& row);

// The row offering codePage, or -1: a stored code page outside the table is
// still used, the list then shows no row selected.
int CodePageRowOf(std::uint32_t codePage);

} // namespace orvex
