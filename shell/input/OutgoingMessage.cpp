// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/OutgoingMessage.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"
#include "shell/input/LineOutcome.h"

namespace orvex {

void SendMessage(ClientContext& context, const QString& target, const QString& text,
                 const QString& shownIn) {
    context.Connection().SendPrivmsg(Bytes(ConvertToWire(context, target)),
                                     Bytes(ConvertToWire(context, text)));
    if (shownIn.isEmpty())
        AppendSysLine(context, TextWith(TextId::SentElsewhere, {target, text}));
    else
        context.Tabs().AppendToTab(shownIn, FormatMessageLine(context.Settings().Nick, text));
}

} // namespace orvex
