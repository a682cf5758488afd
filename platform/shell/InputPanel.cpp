/*
 * Both bodies are empty, so the caller's ActivateInfo comes back unchanged.
 */
#include "platform/shell/InputPanel.h"

namespace orvex {

void InputPanelActivate(quintptr, qintptr, ActivateInfo&, quint32) {}

void InputPanelSettingChange(quintptr, qintptr, ActivateInfo&) {}

} // namespace orvex
