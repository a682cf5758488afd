// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

class ClientContext;
class ReceivedMessage;

// What the server tells of a channel, as sentences: its modes, when it was
// made, who set its topic and when. Each goes to the channel's tab, or to
// "System" when it has none; replies without the fields they need show
// nothing.
namespace handle {

void ChannelModes(ClientContext& context, const ReceivedMessage& message);
void ChannelCreated(ClientContext& context, const ReceivedMessage& message);
// Shown only in the channel's tab, beside the topic it is about.
void TopicSetter(ClientContext& context, const ReceivedMessage& message);
// "* opbot invites you to #invite" in the shown tab, the channel a link
// that joins it.
void Invite(ClientContext& context, const ReceivedMessage& message);

} // namespace handle
} // namespace orvex
