// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/WireText.h"

#include "events/ClientContext.h"
#include "platform/text/CodePage.h"
#include "settings/ClientSettings.h"

namespace orvex {

// Converts outgoing text to wire bytes; the overload taking a context reads the CodePage setting
// at each call and forwards here.
QByteArray ConvertToWire(std::uint32_t codePage, const QString& text) {
    return WideToBytes(text, codePage);
}

QByteArray ConvertToWire(ClientContext& context, const QString& text) {
    return ConvertToWire(context.Settings().CodePage, text);
}

} // namespace orvex
