#include "resources/StringTable.h"

#include <array>

namespace orvex {
namespace {

struct TextEntry {
    int id;
    const char* text; // UTF-8
};

// String numbers are their own namespace: 40059 here is the welcome line,
// while command 40059 is "Clear Current Tab". Menu captions live with the
// menus, not here.
constexpr std::array kTexts{
    TextEntry{40004, "Commands"},
    TextEntry{40005, "Menu"},
    TextEntry{40022, "OK"},
    TextEntry{40023, "Cancel"},
    TextEntry{40024, "Active Code Page"},
    TextEntry{40026, "1251 Windows Cyrillic"},
    TextEntry{40028, "866 MS-DOS Russian"},
    TextEntry{40030, "UTF-8 (Unicode)"},
    TextEntry{40032, "1252 Windows US"},
    TextEntry{40033, "1253 Windows Greek"},
    TextEntry{40034, "1254 Windows Turkish"},
    TextEntry{40035, "1257 Baltic"},
    TextEntry{40036, "Ukranian - KOI8-U"},
    TextEntry{40037, "Close"},
    TextEntry{40038, "21866 Urkanian - KOI8"},
    TextEntry{40040, "28592 ISO 8859-2 Eastern European"},
    TextEntry{40042, "28593 ISO 8859-3 Turkish"},
    TextEntry{40043, "28594 ISO 8859-4 Baltic"},
    TextEntry{40044, "28595 ISO 8859-5 Cyrillic"},
    TextEntry{40045, "28597 ISO 8859-7 Greek"},
    TextEntry{40046, "* Unable to connect to server, given up trying"},
    TextEntry{40047, "* Connected to %s."},
    TextEntry{40048, "* Connecting to %s ..."},
    TextEntry{40049, "* %s has joined %s"},
    TextEntry{40050, "* Now talking in %s"},
    TextEntry{40051, "* %s has left %s"},
    TextEntry{40056, "Paste"},
    TextEntry{40057, "* You are now disconnected from server"},
    TextEntry{40058, "Current tab has been cleared."},
    TextEntry{40059, "Welcome to Orvex!"},
    TextEntry{40061, "* %s has kicked %s (%s)"},
    TextEntry{40062, "* Failed to join %s, too many channels created"},
    TextEntry{40063, "* %s changed name to %s"},
    TextEntry{40064, "%s sets topic: %s"},
    TextEntry{40065, "* Requesting channel topic"},
    TextEntry{40066, "* Current topic is %s"},
    TextEntry{40067, "* Now talking with %s"},
    TextEntry{40068, "* %s has quit IRC (%s)"},
    TextEntry{40069, "Orvex for Windows Mobile, running on Windows CE %i.%i (%s)"},
    TextEntry{40070, "Menu"},
    TextEntry{40071, "* %s is using: %s"},
    TextEntry{40076, "* Requesting version of %s"},
    TextEntry{40077, "* Not connected to a server"},
    TextEntry{40095, "OK"},
    TextEntry{40099, "* Chat window has been automatically cleared"},
    TextEntry{40100, "* Listing channels :"},
    TextEntry{40101, "- End of channel list"},
    // The file dialog's filter list: each "#" becomes a zero character.
    TextEntry{40121, "(*.wav)#*.wav#(*.*)#*.*##"},
    TextEntry{40122, "- %s is idle for %s, signon time %s."},
    TextEntry{40124, "- %s is %s %s (%s)."},
    TextEntry{40125, "- %s is joined to: %s."},
    TextEntry{40127, "- %s - %s."},
    TextEntry{40128, "- %s is on server %s(%s)."},
    TextEntry{40140, "* Settings could not be saved (%s)"},
    TextEntry{40141, "* Settings could not be read (%s)"},
};

constexpr bool AscendingAndUnique() {
    for (std::size_t i = 1; i < kTexts.size(); ++i) {
        if (kTexts[i - 1].id >= kTexts[i].id)
            return false;
    }
    return true;
}
static_assert(AscendingAndUnique(), "one text per number, kept in order");

} // namespace

QString LoadText(int id) {
    for (const TextEntry& entry : kTexts) {
        if (entry.id == id)
            return QString::fromUtf8(entry.text);
    }
    return QString();
}

} // namespace orvex
