// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/TrafficCounterDialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace orvex {
namespace {

// Shows four traffic counters as whole kilobytes in titled groups, driven by a table whose rows
// give the control, the group, the label and the counter to read. The constructor stops when the
// shell cannot be set up; otherwise it walks the table once and copies each value into a label as
// text, so later changes to the counters do not show. Both commands it handles end the dialog.
struct CounterField {
    ControlId control;
    const char* group;
    const char* label;
    std::uint32_t TrafficCounters::*counter;
};

// These stay source texts until tr looks them up while the groups are built, so the context given
// here has to match the full name of the class.
constexpr const char* kSession =
    QT_TRANSLATE_NOOP("orvex::TrafficCounterDialog", "Current Session");
constexpr const char* kTotals = QT_TRANSLATE_NOOP("orvex::TrafficCounterDialog", "Totals");
constexpr const char* kSend = QT_TRANSLATE_NOOP("orvex::TrafficCounterDialog", "Send:");
constexpr const char* kReceived = QT_TRANSLATE_NOOP("orvex::TrafficCounterDialog", "Recv:");

// Rows of one group follow each other.
const std::array kCounterFields{
    CounterField{ControlId::SessionSent, kSession, kSend, &TrafficCounters::sessionSent},
    CounterField{ControlId::SessionReceived, kSession, kReceived,
                 &TrafficCounters::sessionReceived},
    CounterField{ControlId::TotalSent, kTotals, kSend, &TrafficCounters::totalSent},
    CounterField{ControlId::TotalReceived, kTotals, kReceived, &TrafficCounters::totalReceived},
};

} // namespace

const std::array<CommandEntry<TrafficCounterDialog>, 2> TrafficCounterDialog::kCommands{{
    {CommandId::DialogOk, &TrafficCounterDialog::Close},
    {CommandId::DialogCancel, &TrafficCounterDialog::Close},
}};

TrafficCounterDialog::TrafficCounterDialog(const TrafficCounters& counters, DeviceKind kind,
                                           QWidget* parent)
    : HandheldDialog(kind, tr("Traffic Counter"), parent) {
    if (!SetUpShell(SoftKeyBarFor(DialogResources(DialogKind::TrafficCounter), kind)))
        return;
    AddCounterGroups(counters);
}

QString TrafficCounterDialog::KilobyteText(std::uint32_t bytes) {
    // The locale's digits, without group separators: the counter's column
    // reads as one number in every language.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Integer division drops the remainder: 1023 bytes give 0 KB, 2047 give 1 KB, and 4294967295,
    // the largest count, gives 4194303 KB.
    return tr("%1 KB").arg(locale.toString(bytes / 1024));
}

void TrafficCounterDialog::AddCounterGroups(const TrafficCounters& counters) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargin(), LayoutMargin(), LayoutMargin(), LayoutMargin());
    layout->setSpacing(LayoutSpacing());
    QGroupBox* group = nullptr;
    QFormLayout* rows = nullptr;
    for (const CounterField& field : kCounterFields) {
        const QString title = tr(field.group);
        // A box is started whenever the title differs from that of the box before, so the four
        // rows make two boxes. Rows of one group that were not neighbours in the table would end
        // up in separate boxes with the same title.
        if (group == nullptr || group->title() != title) {
            group = new QGroupBox(title, this);
            rows = new QFormLayout(group);
            rows->setSpacing(LayoutSpacing());
            layout->addWidget(group);
        }
        auto* value = new QLabel(KilobyteText(counters.*field.counter), group);
        SetControlId(value, field.control);
        rows->addRow(tr(field.label), value);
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
