// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/LineOutcome.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "irc/IrcConnection.h"
#include "resources/TextId.h"

#include <QLineEdit>

namespace orvex {

void ClearInputLine(ClientContext& context) {
    context.InputLine().clear();
}

void RejectLine(ClientContext& context) {
    context.Beep();
}

bool ConnectedOrReported(ClientContext& context) {
    // The link state follows the connection's events; the socket may have
    // gone before the event that ends the link is handled. Either one
    // missing means the senders would write nothing.
    if (context.Session().IsConnected() && context.Connection().IsConnected())
        return true;
    AppendSysLine(context, LoadText(TextId::NotConnected));
    ClearInputLine(context);
    return false;
}

void AppendSysLine(ClientContext& context, const QString& text) {
    ShowInStatusTab(context, FormatSysLine(text));
}

} // namespace orvex
