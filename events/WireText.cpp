// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/WireText.h"

#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "irc/WireFormat.h"
#include "platform/text/CodePage.h"
#include "settings/ClientSettings.h"

namespace orvex {

// Encodes outgoing text and measures the relay prefix in encoded bytes rather than characters,
// with one code page conversion under it all.
QByteArray ConvertToWire(std::uint32_t codePage, const QString& text) {
    return WideToBytes(text, codePage);
}

QByteArray ConvertToWire(ClientContext& context, const QString& text) {
    return ConvertToWire(context.Settings().CodePage(), text);
}

std::size_t RelayPrefixSize(ClientContext& context) {
    // The server may not have shown our user and host yet; an empty value then takes the constant,
    // so the prefix is not counted too short.
    const QString& userHost = context.Session().Facts().ownUserHost;
    const std::size_t userHostSize = userHost.isEmpty()
                                         ? kUnknownUserHostSize
                                         : std::size_t(ConvertToWire(context, userHost).size());
    return RelayPrefixSize(std::size_t(ConvertToWire(context, NickInUse(context)).size()),
                           userHostSize);
}

} // namespace orvex
