// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/SendQueueEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "resources/TextId.h"

namespace orvex::handle {

// Tells the user, in system lines that carry a count, what became of typed lines the connection
// could not send at once. While they wait, the line goes to the current tab; once they are lost,
// to the status tab.
void TypedLinesHeld(ClientContext& context, qsizetype waiting) {
    TabList& tabs = context.Session().Tabs();
    ShowInTab(context, tabs.CurrentName(),
              FormatSysLine(CountedTextWith(TextId::TypedLinesWaiting, waiting, {})));
}

void TypedLinesUnsent(ClientContext& context, qsizetype count) {
    ShowInStatusTab(context, FormatSysLine(CountedTextWith(TextId::TypedLinesUnsent, count, {})));
}

} // namespace orvex::handle
