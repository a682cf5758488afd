#pragma once

// What the program asks of the handheld shell: soft-key bars and their
// menus, full-screen dialogs, the Back key, the tap-and-hold gesture, the
// input panel and the device kind. Everything reaches a window as numbered
// commands or the Back key notification of its CommandChannel.

#include "platform/shell/BackKey.h"
#include "platform/shell/CommandChannel.h"
#include "platform/shell/DeviceKind.h"
#include "platform/shell/FullScreenDialog.h"
#include "platform/shell/InputPanel.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/shell/SoftKeyBar.h"
#include "platform/shell/TapAndHold.h"
