// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/AboutDialog.h"

#include "resources/Version.h"
#include "resources/media/MediaResources.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSysInfo>
#include <QVBoxLayout>

namespace orvex {
namespace {

// Builds the content of the About dialog and closes it on command. The constructor sets up the
// shell and its soft-key bar first, then AddContent stacks icon, title, contact rows and licence
// in one column. The labels carry their control number as object name, by which
// HandheldDialog::Control finds them. Commands arrive at HandleCommand, which looks them up in
// kCommands.
constexpr int kIconSize = 32;

// Only marked for translation here; tr() in AddContent does the lookup, so the context given must
// be the full name of the class.
constexpr char kLicenseText[] = QT_TRANSLATE_NOOP(
    "orvex::AboutDialog",
    "Free software under the GNU General Public License, version 3 or any later version. "
    "It comes with absolutely no warranty.");

// The label is translated when shown; the line is shown as it stands.
struct ContactRow {
    ControlId labelControl;
    const char* label;
    ControlId lineControl;
    const char* line;
};

constexpr std::array kContactRows{
    ContactRow{ControlId::AboutSupportLabel, QT_TRANSLATE_NOOP("orvex::AboutDialog", "Support:"), ControlId::AboutSupportContact,
               "support@example.org"},
    ContactRow{ControlId::AboutWebLabel, QT_TRANSLATE_NOOP("orvex::AboutDialog", "Web Site:"), ControlId::AboutWebAddress,
               "www.example.org"},
};

QLabel* MakeLabel(const QString& text, ControlId id, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(ControlName(id));
    return label;
}

// Blue text; a label paints no background of its own, so the dialog's
// shows through.
void MakeBlue(QLabel* label) {
    // Changes a copy of the label's own palette, so its other colours stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
}

} // namespace

const std::array<CommandEntry<AboutDialog>, 2> AboutDialog::kCommands{{
    {CommandId::DialogOk, &AboutDialog::Close},
    {CommandId::DialogCancel, &AboutDialog::Close},
}};

AboutDialog::AboutDialog(DeviceKind kind, QWidget* parent)
    : HandheldDialog(kind, tr("About Orvex"), parent) {
    // Without a bar the dialog stays empty but can still be closed, as the base class connected
    // the commands before this.
    if (!SetUpShell(SoftKeyBarFor(DialogResources(DialogKind::About), kind)))
        return;
    AddContent();
}

void AboutDialog::AddContent() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargin(), LayoutMargin(), LayoutMargin(), LayoutMargin());
    layout->setSpacing(LayoutSpacing());

    QLabel* icon = MakeLabel(QString(), ControlId::AboutIcon, this);
    // The picture keeps its proportions within the 32 by 32 box: one of 64 by 48 becomes 32 by 24.
    icon->setPixmap(
        QPixmap(AppIconPath())
            .scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    // Both values go into one arg() call, so a "%2" inside the first would not be taken for a
    // placeholder.
    QLabel* title = MakeLabel(tr("Orvex %1\nIRC client on %2")
                                  .arg(QString::fromLatin1(ProgramVersion),
                                       QSysInfo::prettyProductName()),
                              ControlId::AboutTitle, this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* contacts = new QGridLayout;
    contacts->setSpacing(LayoutSpacing());
    int row = 0;
    for (const ContactRow& contact : kContactRows) {
        contacts->addWidget(
            MakeLabel(tr(contact.label), contact.labelControl, this), row, 0);
        QLabel* line = MakeLabel(QString::fromLatin1(contact.line), contact.lineControl, this);
        MakeBlue(line);
        contacts->addWidget(line, row, 1);
        ++row;
    }
    // Spare width goes to the contact lines, not to the captions before them.
    contacts->setColumnStretch(1, 1);
    layout->addLayout(contacts);

    QLabel* license = MakeLabel(tr(kLicenseText), ControlId::AboutLicense, this);
    license->setWordWrap(true);
    layout->addWidget(license);
    // Takes up the spare height, so the content stays at the top of a full screen.
    layout->addStretch();
}

void AboutDialog::HandleCommand(CommandId command) {
    RunCommand(kCommands, *this, command);
}

// Ends through EndDialog and not reject(), which would send DialogCancel to HandleCommand and so
// come back here without end.
void AboutDialog::Close() {
    EndDialog();
}

} // namespace orvex
