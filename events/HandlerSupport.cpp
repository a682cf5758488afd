// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HandlerSupport.h"

#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"

namespace orvex {

void ShowInTab(ClientContext& context, const QString& tabName, const QString& fragment) {
    context.Tabs().AppendToTab(tabName, fragment);
}

void ShowInStatusTab(ClientContext& context, const QString& fragment) {
    context.Tabs().AppendToTab(StatusTabName.toString(), fragment);
}

bool IsOwnNick(ClientContext& context, const QString& nick) {
    const QString& own = context.Flags().ownNick;
    return nick == (own.isEmpty() ? context.Settings().Nick : own);
}

} // namespace orvex
