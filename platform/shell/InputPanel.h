#pragma once

#include <QtGlobal>

class QWidget;

namespace orvex {

// A window's record of the input panel's state across activations.
struct ActivateInfo {
    quint32 size = 12;
    QWidget* lastFocus = nullptr;
    quint32 state = 0;
};

// The handheld shell raised or lowered its input panel here and resized
// the window to match. On the desktop and on phones with a compositor the
// on-screen keyboard places itself, so both take what the window passes
// and do nothing.
void InputPanelActivate(quintptr wParam, qintptr lParam, ActivateInfo& info, quint32 flags);
void InputPanelSettingChange(quintptr wParam, qintptr lParam, ActivateInfo& info);

} // namespace orvex
