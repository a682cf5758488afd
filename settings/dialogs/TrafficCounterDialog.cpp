#include "settings/dialogs/TrafficCounterDialog.h"

#include "irc/TrafficCounters.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace orvex {
namespace {

struct CounterField {
    ControlId control;
    const char* group;
    const char* label;
    const std::atomic<std::uint32_t>* counter;
};

// Rows of one group follow each other.
const std::array kCounterFields{
    CounterField{ControlId::SessionSent, "Current Session", "Send:", &sessionSent},
    CounterField{ControlId::SessionReceived, "Current Session", "Recv:", &sessionReceived},
    CounterField{ControlId::TotalSent, "Totals", "Send:", &totalSent},
    CounterField{ControlId::TotalReceived, "Totals", "Recv:", &totalReceived},
};

} // namespace

const std::array<CommandEntry<TrafficCounterDialog>, 2> TrafficCounterDialog::kCommands{{
    {CommandId::DialogOk, &TrafficCounterDialog::Close},
    {CommandId::DialogCancel, &TrafficCounterDialog::Close},
}};

TrafficCounterDialog::TrafficCounterDialog(DeviceKind kind, QWidget* parent)
    : HandheldDialog(kind, QStringLiteral("Traffic Counter"), parent) {
    if (!SetUpShell(SoftKeyBarFor(DialogResources(DialogKind::TrafficCounter), kind)))
        return;
    AddCounterGroups();
}

QString TrafficCounterDialog::KilobyteText(std::uint32_t bytes) {
    return QString::asprintf("%i KB", static_cast<int>(bytes / 1024));
}

void TrafficCounterDialog::AddCounterGroups() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargin(), LayoutMargin(), LayoutMargin(), LayoutMargin());
    layout->setSpacing(LayoutSpacing());
    QGroupBox* group = nullptr;
    QFormLayout* rows = nullptr;
    for (const CounterField& field : kCounterFields) {
        const QString title = QString::fromLatin1(field.group);
        if (group == nullptr || group->title() != title) {
            group = new QGroupBox(title, this);
            rows = new QFormLayout(group);
            rows->setSpacing(LayoutSpacing());
            layout->addWidget(group);
        }
        // The other thread may be adding to the counter: one load, one value.
        auto* value = new QLabel(KilobyteText(field.counter->load()), group);
        SetControlId(value, field.control);
        rows->addRow(QString::fromLatin1(field.label), value);
    }
    layout->addStretch();
}

void TrafficCounterDialog::HandleCommand(CommandId command) {
    RunCommand(kCommands, *this, command);
}

void TrafficCounterDialog::Close() {
    EndDialog();
}

} // namespace orvex
