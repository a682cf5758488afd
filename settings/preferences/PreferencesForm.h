#pragma once

#include "platform/shell/DeviceKind.h"

#include <QString>

class QWidget;

namespace orvex {

// Numbers of the controls, the same in both layouts.
namespace PreferencesControl {
inline constexpr int FullName = 1000;
inline constexpr int Email = 1001;
inline constexpr int Nickname = 1002;
inline constexpr int Username = 1003;
inline constexpr int Address = 1004;
inline constexpr int Connection = 1005; // Smartphone only
inline constexpr int Port = 1006;
inline constexpr int Password = 1007;
inline constexpr int CodePage = 1008;
inline constexpr int T9 = 1030;
inline constexpr int NewMessageSound = 1031;
inline constexpr int SoundFile = 1032;
inline constexpr int ServerList = 1033;
inline constexpr int PickSoundFile = 1035; // Pocket PC only
inline constexpr int PreventSuspend = 1038;
} // namespace PreferencesControl

// The object name that identifies control `id` among the dialog's children.
QString ControlName(int id);

// The dialog's contents as the layout of `kind` gives them: every control
// named by its number (ControlName), each label the buddy of its control,
// and the lines of dashes between the identity, server and option blocks.
// The lists are empty; the dialog fills them.
QWidget* BuildPreferencesForm(DeviceKind kind, QWidget* parent);

} // namespace orvex
