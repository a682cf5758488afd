// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/DeviceKind.h"

class QWidget;

namespace orvex {

// On Smartphone, Escape is the Back key: once taken over it no longer
// closes or cancels anything in `window` and arrives as the backKey()
// notification of the window's CommandChannel instead. Pocket PC keeps
// Escape as it is. Returns whether the key is now taken over (taking it
// over twice is harmless).
bool TakeOverBackKey(QWidget* window, DeviceKind kind);

// Hands a Back key on to the control of `window` that has the focus, as a
// Backspace, where it deletes the character before the caret. Nothing when
// no control of the window has the focus.
void PassBackKeyOn(QWidget* window);

} // namespace orvex
