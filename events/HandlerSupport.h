#pragma once

#include <QString>
#include <initializer_list>
#include <string>

namespace orvex {

class ClientContext;

// The numbered text with each "%s" or "%i" taking the next value, in one
// pass: values are inserted as they are, so a "%" or "%1" that came from the
// server is shown and never read as a placeholder. Numbers are passed as
// text. "%%" is one "%".
QString TextWith(int textId, std::initializer_list<QString> values);

// Shows a finished fragment in the named tab; dropped when there is none.
void ShowInTab(ClientContext& context, const QString& tabName, const QString& fragment);
void ShowInStatusTab(ClientContext& context, const QString& fragment);

// Exact, case-sensitive comparison with the nick in use.
bool IsOwnNick(ClientContext& context, const QString& nick);

// The trailing parameter without its ":". A one-word trailing parameter may
// come without the colon; its first letter then stays.
QString WithoutLeadingColon(QString text);

} // namespace orvex
