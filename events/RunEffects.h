// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/Effects.h"
#include "events/HandlerFacts.h"

namespace orvex {

class ClientContext;

// What the handlers may know now, read from the window's session and lists.
HandlerFacts FactsFor(ClientContext& context);

// Carries the effects out in order: the one place where a received message
// changes the tabs, the member list, the session or the settings, or sends.
void RunEffects(ClientContext& context, const Effects& effects);

} // namespace orvex
