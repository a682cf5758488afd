// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/SortedList.h"

namespace orvex {
namespace {

// Orders list items by their text through operator<, which the list widget calls when it sorts.
// AddSortedItem has to create this item type, as a plain item would bring Qt's own comparison.
class SortedItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;

    bool operator<(const QListWidgetItem& other) const override {
        const QString mine = text();
        const QString theirs = other.text();
        const int folded = mine.compare(theirs, Qt::CaseInsensitive);
        // "Bob" and "bob" tie when folded; the case-sensitive pass then puts "Bob" first, as 'B'
        // has the lower code.
        return folded != 0 ? folded < 0 : mine.compare(theirs, Qt::CaseSensitive) < 0;
    }
};

} // namespace

void KeepSorted(QListWidget* list) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(true);
    list->sortItems(Qt::AscendingOrder);
}

QListWidgetItem* AddSortedItem(QListWidget* list, const QString& text) {
    auto* item = new SortedItem(text);
    // The list owns the item from here on; the caller must not delete it while it is in the list.
    list->addItem(item);
    return item;
}

QListWidgetItem* SelectedItem(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

} // namespace orvex
