// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace orvex {

// The open-file dialog's filters from the numbered text that lists them as
// label#pattern# pairs ending in an empty label: "(*.wav)#*.wav#(*.*)#*.*##".
// Each becomes a filter the dialog parses ("(*.wav) (*.wav)"), first one
// selected.
QStringList SoundFileNameFilters(const QString& pairs);

// Asks for an existing sound file with the open-file dialog owned by
// `owner`; the full path, or an empty string when the user gave up.
QString PickSoundFile(QWidget* owner);

} // namespace orvex
