// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HandlerFacts.h"

#include "conversation/Highlight.h"
#include "conversation/TabList.h"
#include "events/ClientSession.h"
#include "events/HandlerSupport.h"
#include "irc/NameRules.h"

namespace orvex {

// Returns a reference into the session, so the questions below that go through it use the options
// in force at the moment of the call.
const ServerOptions& HandlerFacts::Server() const {
    return session.Facts().server;
}

bool HandlerFacts::IsOwnNick(const QString& nick) const {
    return IsSameNameUnder(Server().caseMapping, nick, session.Facts().ownNick);
}

bool HandlerFacts::IsChannel(QByteArrayView name) const {
    return IsChannelName(name, Server().channelTypes);
}

bool HandlerFacts::HasTab(const QString& name) const {
    // Zero is a found tab too; only a negative index means there is none.
    return session.Tabs().Find(name) >= 0;
}

bool HandlerFacts::NamesTheUser(const QString& text) const {
    // The words are taken out of the setting's one text on each call.
    return IsHighlight(text, session.Facts().ownNick, HighlightWordsOf(highlightWords),
                       Server().caseMapping);
}

bool HandlerFacts::IsNickOnServer(QByteArrayView nick) const {
    return IsNickOn(Server(), nick);
}

} // namespace orvex
