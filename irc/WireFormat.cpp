// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/WireFormat.h"

#include <algorithm>
#include <cstring>

namespace orvex {
namespace {

// A UTF-8 sequence has at most three bytes after its first.
constexpr std::size_t kLongestSequenceTail = 3;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// How much of `text` goes into `room` bytes: a cut inside a UTF-8 sequence
// moves back to its first byte. More than three bytes after a first one are
// no UTF-8 but the bytes of another code page, cut where the room ends.
std::size_t CutLength(std::string_view text, std::size_t room) {
    if (room >= text.size())
        return text.size();
    for (std::size_t back = 0; back <= kLongestSequenceTail && back <= room; ++back) {
        if (!IsContinuation(text[room - back]))
            return room - back;
    }
    return room;
}

class LineBuilder {
public:
    // Capacity must be at least 3 or the unsigned subtraction wraps; FormatLine checks this before
    // it builds a line.
    LineBuilder(char* buffer, std::size_t capacity) : buffer_(buffer), room_(capacity - 3) {}

    void Append(std::string_view text) {
        const std::size_t count = CutLength(text, room_ - length_);
        std::memcpy(buffer_ + length_, text.data(), count);
        length_ += count;
    }

    std::size_t Finish() {
        // The third byte copied is the literal's own zero, which the returned length leaves out.
        std::memcpy(buffer_ + length_, "\r\n", 3);
        return length_ + 2;
    }

private:
    char* buffer_;
    std::size_t room_; // bytes of text that leave space for CR, LF and the zero
    std::size_t length_ = 0;
};

} // namespace

std::size_t RelayPrefixSize(std::size_t nickSize, std::size_t userHostSize) {
    return 1 + nickSize + 1 + userHostSize + 1;
}

std::string_view WireSafe(std::string_view parameter) {
    // The explicit 3 keeps the NUL in the search set. With no match the whole parameter is
    // returned.
    return parameter.substr(0, parameter.find_first_of(std::string_view("\r\n\0", 3)));
}

std::size_t FormatLine(char* buffer, std::size_t capacity, std::string_view pattern,
                       std::initializer_list<std::string_view> arguments) {
    if (capacity < 3)
        return 0;
    LineBuilder line(buffer, capacity);
    auto argument = arguments.begin();
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t placeholder = pattern.find("%s", at);
        line.Append(pattern.substr(at, placeholder - at));
        if (placeholder == std::string_view::npos)
            break;
        // A placeholder without an argument adds nothing, and surplus arguments are ignored.
        if (argument != arguments.end())
            line.Append(WireSafe(*argument++));
        at = placeholder + 2;
    }
    return line.Finish();
}

} // namespace orvex
