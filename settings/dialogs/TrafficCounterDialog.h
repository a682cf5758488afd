// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/TrafficCounters.h"
#include "settings/dialogs/HandheldDialog.h"

#include <cstdint>

namespace orvex {

// The kilobytes sent and received in this run and over all runs, as the
// counters stood when the dialog opened.
class TrafficCounterDialog : public HandheldDialog {
    Q_OBJECT
public:
    TrafficCounterDialog(const TrafficCounters& counters, DeviceKind kind,
                         QWidget* parent = nullptr);

    // "%i KB" of a byte count, rounded down.
    static QString KilobyteText(std::uint32_t bytes);

protected:
    void HandleCommand(CommandId command) override;

private:
    void AddCounterGroups(const TrafficCounters& counters);
    void Close();

    static const std::array<CommandEntry<TrafficCounterDialog>, 2> kCommands;
};

} // namespace orvex
