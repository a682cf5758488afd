// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/ControlId.h"
#include "settings/dialogs/HandheldDialog.h"

namespace orvex {

// The program's icon, name and version, its licence, and where to find its makers.
class AboutDialog : public HandheldDialog {
    Q_OBJECT
public:
    explicit AboutDialog(DeviceKind kind, QWidget* parent = nullptr);

protected:
    void HandleCommand(CommandId command) override;

private:
    void AddContent();
    void Close();

    static const std::array<CommandEntry<AboutDialog>, 2> kCommands;
};

} // namespace orvex
