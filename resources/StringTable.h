#pragma once

#include <QString>

namespace orvex {

// The numbered texts of the program, used as printf-style formats
// ("%s", "%i"). An unknown number gives the empty string.
QString LoadText(int id);

} // namespace orvex
