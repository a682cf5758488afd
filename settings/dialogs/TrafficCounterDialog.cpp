// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/TrafficCounterDialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace orvex {
namespace {

// Shows byte counters as whole kilobytes in titled groups, driven by a table that ties each
// counter to its control and labels. The constructor makes the soft-key shell first and stops
// without groups if that fails. AddCounterGroups then walks the table once, opening a group box
// when the title changes and adding one row per entry.
struct CounterField {
    ControlId control;
    const char* group;
    const char* label;
    // A member pointer, so that one loop can read whichever counter the row names.
    std::uint32_t TrafficCounters::*counter;
};

// Rows of one group follow each other.
const std::array kCounterFields{
    CounterField{ControlId::SessionSent, "Current Session", "Send:", &TrafficCounters::sessionSent},
    CounterField{ControlId::SessionReceived, "Current Session",
                 "Recv:", &TrafficCounters::sessionReceived},
    CounterField{ControlId::TotalSent, "Totals", "Send:", &TrafficCounters::totalSent},
    CounterField{ControlId::TotalReceived, "Totals", "Recv:", &TrafficCounters::totalReceived},
};

} // namespace

const std::array<CommandEntry<TrafficCounterDialog>, 2> TrafficCounterDialog::kCommands{{
    {CommandId::DialogOk, &TrafficCounterDialog::Close},
    {CommandId::DialogCancel, &TrafficCounterDialog::Close},
}};

TrafficCounterDialog::TrafficCounterDialog(const TrafficCounters& counters, DeviceKind kind,
                                           QWidget* parent)
    : HandheldDialog(kind, QStringLiteral("Traffic Counter"), parent) {
    if (!SetUpShell(SoftKeyBarFor(DialogResources(DialogKind::TrafficCounter), kind)))
        return;
    AddCounterGroups(counters);
}

QString TrafficCounterDialog::KilobyteText(std::uint32_t bytes) {
    // The division drops the remainder: 1023 bytes give 0 KB and 2047 give 1 KB. The largest
    // 32-bit count gives 4194303, so the cast to int cannot overflow.
    return QString::asprintf("%i KB", static_cast<int>(bytes / 1024));
}

void TrafficCounterDialog::AddCounterGroups(const TrafficCounters& counters) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargin(), LayoutMargin(), LayoutMargin(), LayoutMargin());
    layout->setSpacing(LayoutSpacing());
    QGroupBox* group = nullptr;
    QFormLayout* rows = nullptr;
    for (const CounterField& field : kCounterFields) {
        const QString title = QString::fromLatin1(field.group);
        // Only the latest box is compared, so a title that came back after another one would get a
        // second box. The present table opens a box at its first and third rows.
        if (group == nullptr || group->title() != title) {
            group = new QGroupBox(title, this);
            rows = new QFormLayout(group);
            rows->setSpacing(LayoutSpacing());
            layout->addWidget(group);
        }
        auto* value = new QLabel(KilobyteText(counters.*field.counter), group);
        SetControlId(value, field.control);
        rows->addRow(QString::fromLatin1(field.label), value);
    }
    // The stretch takes the height left over, which keeps the groups together at the top.
    layout->addStretch();
}

void TrafficCounterDialog::HandleCommand(CommandId command) {
    RunCommand(kCommands, *this, command);
}

void TrafficCounterDialog::Close() {
    EndDialog();
}

} // namespace orvex
