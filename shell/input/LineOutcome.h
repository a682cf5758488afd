#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string_view>

namespace orvex {

class ClientContext;

// Numbered texts of the input line.
inline constexpr int kTooManyChannelsText = 40062;   // "* Failed to join %s, ..."
inline constexpr int kRequestingTopicText = 40065;   // "* Requesting channel topic"
inline constexpr int kNowTalkingWithText = 40067;    // "* Now talking with %s"
inline constexpr int kRequestingVersionText = 40076; // "* Requesting version of %s"
inline constexpr int kNotConnectedText = 40077;      // "* Not connected to a server"

// The line is done with: the input line is emptied.
void ClearInputLine(ClientContext& context);
// The line cannot be used as it is: the information beep, and it stays.
void RejectLine(ClientContext& context);

// True when a line can go to the server now. Otherwise a line that was meant
// to go out must not look sent: "System" says that there is no connection,
// and the input line is cleared as it would have been.
bool ConnectedOrReported(ClientContext& context);

void AppendSysLine(ClientContext& context, const QString& text);

} // namespace orvex
