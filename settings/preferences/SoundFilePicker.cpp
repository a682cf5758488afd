// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences/SoundFilePicker.h"

#include "resources/TextId.h"

#include <QFileDialog>

namespace orvex {
// Lets the user choose one existing file, with the dialog's filters split out of a single text
// resource.
QStringList SoundFileNameFilters(const QString& pairs) {
    const QStringList parts = pairs.split(u'#');
    QStringList filters;
    // Takes label and pattern together and stops at an empty label: "A#*.a##" splits into "A",
    // "*.a", "", "" and gives one filter. The two-argument arg fills both places in one pass, so a
    // "%2" inside a label stays as it is.
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return filters;
}

QString PickSoundFile(QWidget* owner) {
    QFileDialog dialog(owner);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(SoundFileNameFilters(LoadText(TextId::SoundFileFilters)));
    // The labels already name their patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace orvex
