// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace orvex {

// The size of the buffer every outbound line is formatted into; a line holds
// at most kLineBufferSize - 1 bytes and the terminating zero.
inline constexpr std::size_t kLineBufferSize = 2048;

// What a server takes of one line from us, CR LF included.
inline constexpr std::size_t kServerLineLimit = 512;

// What a server puts before a line of ours when it relays it to others,
// ":nick!user@host ", while the user and host it shows are not known: the
// longest user name servers allow (ten characters and the tilde of an
// unchecked one) and the longest host name a server shows.
inline constexpr std::size_t kUnknownUserHostSize = 1 + 10 + 1 + 63;
std::size_t RelayPrefixSize(std::size_t nickSize, std::size_t userHostSize);

// A parameter as it may go onto the wire: cut at its first CR, LF or NUL, so
// that no text can end the line early and smuggle a second command in.
std::string_view WireSafe(std::string_view parameter);

// Fills a template whose only placeholder is %s with the arguments in order,
// each made WireSafe, then appends CR LF and a zero byte. A line that would not
// fit is cut so that it still ends in CR LF. Returns the length without the
// zero byte. A cut never ends inside a UTF-8 sequence. The template itself
// carries no line ending.
std::size_t FormatLine(char* buffer, std::size_t capacity, std::string_view pattern,
                       std::initializer_list<std::string_view> arguments);

} // namespace orvex
