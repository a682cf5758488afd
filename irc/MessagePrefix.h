#pragma once

namespace orvex {

// Source and recipient of the line being parsed. Each field points into the
// received line and is null when absent; valid only while that line is parsed.
struct MessagePrefix {
    const char* sourceName = nullptr; // nick, or a server name
    const char* sourceUser = nullptr;
    const char* sourceHost = nullptr;
    const char* target = nullptr; // only for PRIVMSG and NOTICE
};

} // namespace orvex
