// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/HandheldDialog.h"

#include "platform/shell/CommandChannel.h"
#include "platform/shell/FullScreenDialog.h"
#include "platform/shell/SoftKeyBar.h"

namespace orvex {
namespace {

// What tells the two layouts of a dialog apart; the controls are the same.
struct DeviceLayout {
    DeviceKind kind;
    const char* fontFamily; // null: the desktop's own font
    int pointSize;
    int margin;
    int spacing;
};

constexpr std::array kLayouts{
    DeviceLayout{DeviceKind::Smartphone, "Nina", 9, 4, 2},
    DeviceLayout{DeviceKind::PocketPC, "Tahoma", 9, 8, 6},
    DeviceLayout{DeviceKind::Desktop, nullptr, 0, 11, 6},
};

const DeviceLayout& LayoutOf(DeviceKind kind) {
    for (const DeviceLayout& layout : kLayouts) {
        if (layout.kind == kind)
            return layout;
    }
    return kLayouts.back();
}

} // namespace

HandheldDialog::HandheldDialog(DeviceKind kind, const QString& caption, QWidget* parent)
    : QDialog(parent), kind_(kind) {
    setWindowTitle(caption);
    const DeviceLayout& layout = LayoutOf(kind);
    if (layout.fontFamily != nullptr)
        setFont(QFont(QString::fromLatin1(layout.fontFamily), layout.pointSize));
    // Connected before the set-up, so that Done and Cancel still end a
    // dialog whose set-up stopped early.
    connect(CommandChannel::Of(this), &CommandChannel::command, this,
            [this](CommandId command) { HandleCommand(command); });
}

QWidget* HandheldDialog::Control(ControlId id) const {
    return findChild<QWidget*>(ControlName(id));
}

void HandheldDialog::reject() {
    HandleCommand(CommandId::DialogCancel);
}

bool HandheldDialog::SetUpShell(SoftKeyBarId bar) {
    ShapeDialog(this, kind_);
    return SoftKeyBar::Create(this, bar) != nullptr;
}

int HandheldDialog::LayoutMargin() const {
    return LayoutOf(kind_).margin;
}

int HandheldDialog::LayoutSpacing() const {
    return LayoutOf(kind_).spacing;
}

void HandheldDialog::SetControlId(QWidget* control, ControlId id) {
    control->setObjectName(ControlName(id));
}

} // namespace orvex
