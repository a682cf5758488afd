// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HandlerSupport.h"

#include "conversation/Highlight.h"
#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "irc/MemberList.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"

namespace orvex {

void ShowInTab(ClientContext& context, const QString& tabName, const QString& fragment) {
    context.Tabs().AppendToTab(tabName, fragment);
}

void ShowInStatusTab(ClientContext& context, const QString& fragment) {
    context.Tabs().AppendToTab(StatusTabName.toString(), fragment);
}

namespace {

QString NickInUse(ClientContext& context) {
    const QString& own = context.Flags().ownNick;
    return own.isEmpty() ? context.Settings().Nick : own;
}

} // namespace

bool IsOwnNick(ClientContext& context, const QString& nick) {
    return nick == NickInUse(context);
}

// The member list follows the server's CASEMAPPING; it is the one place the
// session says how names compare.
bool NamesTheUser(ClientContext& context, const QString& text) {
    return IsHighlight(text, NickInUse(context),
                       HighlightWordsOf(context.Settings().HighlightWords),
                       context.Members().caseMapping());
}

} // namespace orvex
