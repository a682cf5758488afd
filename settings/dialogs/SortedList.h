// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace orvex {

// Makes a single-selection list keep the items of AddSortedItem in
// ascending order of their text, letter case aside (so "alice" sorts
// between "Al" and "Bob"); texts that differ only in case keep a fixed
// order among themselves.
void KeepSorted(QListWidget* list);

// Adds an item with `text` at its sorted place in a list of KeepSorted.
QListWidgetItem* AddSortedItem(QListWidget* list, const QString& text);

// The selected item of a single-selection list; null when none is.
QListWidgetItem* SelectedItem(const QListWidget* list);

} // namespace orvex
