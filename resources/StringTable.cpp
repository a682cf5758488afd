#include "resources/StringTable.h"

#include <array>

namespace orvex {
namespace {

struct TextEntry {
    int id;
    const char* text; // UTF-8
};

constexpr std::array kTexts{
    TextEntry{40048, "* Connecting to %s ..."},
};

} // namespace

QString LoadText(int id) {
    for (const TextEntry& entry : kTexts) {
        if (entry.id == id)
            return QString::fromUtf8(entry.text);
    }
    return QString();
}

} // namespace orvex
