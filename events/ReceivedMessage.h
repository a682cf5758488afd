// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/IrcMessage.h"

#include <QString>
#include <cstdint>

namespace orvex {

// A converted text may hold at most this many UTF-16 units, its terminator
// counted; a longer one is left empty.
inline constexpr qsizetype ConversionLimit = 4096;

// Received bytes as text: UTF-8 when they are valid UTF-8, whatever the code
// page; otherwise the code page's reading.
QString ReceivedText(const QByteArray& bytes, std::uint32_t codePage);

// The texts of a received message, with the code page of the moment it is
// handled; a text of ConversionLimit units or more reads as empty.
struct Decode {
    std::uint32_t codePage;
    QString operator()(const QByteArray& bytes) const;
};

// A received message as the handlers read it: the byte fields of the value
// turned into text with the code page of the moment it is handled.
class ReceivedMessage {
public:
    ReceivedMessage(const IrcMessage& message, std::uint32_t codePage)
        : message_(message), codePage_(codePage) {}

    const IrcMessage& message() const { return message_; }
    // The sender's nick, or the server's name.
    QString Sender() const { return Text(message_.source.nick); }
    QString Param(qsizetype index) const { return Text(message_.param(index)); }
    qsizetype ParamCount() const { return message_.params.size(); }
    // The last parameter came after a ":".
    bool HasTrailing() const { return message_.trailing; }
    QString Trailing() const { return HasTrailing() ? Param(ParamCount() - 1) : QString(); }
    QString Text(const QByteArray& bytes) const;

private:
    const IrcMessage& message_;
    std::uint32_t codePage_;
};

} // namespace orvex
