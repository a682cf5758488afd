// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string_view>

namespace orvex {

class ClientContext;

// The one conversion of outgoing wide text to wire bytes: the whole text, in
// the given code page.
QByteArray ConvertToWire(std::uint32_t codePage, const QString& text);
// With the CodePage setting.
QByteArray ConvertToWire(ClientContext& context, const QString& text);

// The bytes of ":nick!user@host " that the server puts before our lines
// when it relays them: the nick in use and the user and host the server
// showed, or the longest a server shows while it has not.
std::size_t RelayPrefixSize(ClientContext& context);

// Converted bytes as the connection's senders take them.
inline std::string_view Bytes(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace orvex
