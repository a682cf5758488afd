// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace orvex {

// Cuts the received byte stream into lines at line feeds, joining a line that
// arrives across several receives. Only a CR right before the LF belongs to
// the line ending; a lone CR stays in the text. What is held between receives
// is bounded: a line longer than kMaxLineLength is dropped up to its line
// feed, so memory never grows with what the server sends.
class LineFramer {
public:
    static constexpr std::size_t kMaxLineLength = 8192;

    // Forgets any partial line (a new connection starts clean).
    void Reset() {
        pendingLength_ = 0;
        discarding_ = false;
    }

    // Calls onLine(char* line) for each complete line, zero-terminated and
    // writable (the parser cuts it in place). Lines that lie whole inside
    // data are handed over in place; data is changed at their ends.
    template <typename OnLine> void Feed(char* data, std::size_t length, OnLine&& onLine) {
        char* const end = data + length;
        for (char* at = data; at < end;) {
            char* const lineFeed = static_cast<char*>(std::memchr(at, '\n', end - at));
            char* const pieceEnd = lineFeed ? lineFeed : end;
            TakePiece(at, static_cast<std::size_t>(pieceEnd - at), lineFeed != nullptr, onLine);
            at = lineFeed ? lineFeed + 1 : end;
        }
    }

private:
    template <typename OnLine>
    void TakePiece(char* piece, std::size_t length, bool complete, OnLine& onLine) {
        if (discarding_) {
            discarding_ = !complete;
        } else if (pendingLength_ + length > kMaxLineLength) {
            pendingLength_ = 0;
            discarding_ = !complete;
        } else if (complete && pendingLength_ == 0) {
            HandOver(piece, length, onLine);
        } else {
            std::memcpy(pending_.data() + pendingLength_, piece, length);
            pendingLength_ += length;
            if (complete) {
                const std::size_t lineLength = pendingLength_;
                pendingLength_ = 0;
                HandOver(pending_.data(), lineLength, onLine);
            }
        }
    }

    // The byte at line[length] is the line feed or spare room: it becomes the
    // terminator.
    template <typename OnLine>
    static void HandOver(char* line, std::size_t length, OnLine& onLine) {
        if (length > 0 && line[length - 1] == '\r')
            --length;
        line[length] = '\0';
        onLine(line);
    }

    std::array<char, kMaxLineLength + 1> pending_{};
    std::size_t pendingLength_ = 0;
    bool discarding_ = false;
};

} // namespace orvex
