#pragma once

#include "resources/TextId.h"

#include <QString>

namespace orvex {

// The numbered texts by bare number, for callers not yet converted to
// TextId. An unknown number gives the empty string.
QString LoadText(int id);

} // namespace orvex
