// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ChannelListModel.h"

#include <algorithm>

namespace orvex {

// Copies a growing channel listing into table rows in chunks and offers them, through a proxy,
// filtered and sorted. Follow appends what the listing has beyond the rows already held, so the
// row count doubles as the position reached in the listing. The proxy reads each channel straight
// through At for filtering, and asks data with kSortRole for sorting. Changing either filter
// setting runs the filter again over the rows held.
ChannelListModel::ChannelListModel(QObject* parent) : QAbstractTableModel(parent) {}

bool ChannelListModel::Follow(const ChannelListing& listing, qsizetype most) {
    // A changed generation number means the rows belong to another listing, so they go inside a
    // model reset and the copy begins again at row 0.
    if (listing.Generation() != generation_) {
        beginResetModel();
        rows_.clear();
        generation_ = listing.Generation();
        endResetModel();
    }
    const QList<ListedChannel>& entries = listing.Entries();
    const qsizetype first = rows_.size();
    // With 4500 entries and `most` at 2000, successive calls take 2000, 2000 and 500; then count
    // is 0 and no insert is announced, since an empty range must not reach beginInsertRows.
    const qsizetype count = std::min(most, entries.size() - first);
    if (count > 0) {
        beginInsertRows({}, static_cast<int>(first), static_cast<int>(first + count - 1));
        rows_.append(entries.mid(first, count));
        endInsertRows();
    }
    return rows_.size() < entries.size();
}

int ChannelListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ChannelListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const ListedChannel& channel = rows_[index.row()];
    if (role == Qt::DisplayRole || role == kSortRole) {
        switch (index.column()) {
        case Name:
            return channel.name;
        case Users:
            // Sorted as text, "10" would come before "9"; the sort role therefore hands out the
            // number itself.
            return role == kSortRole ? QVariant(channel.users)
                                     : QVariant(QString::number(channel.users));
        case Topic:
            return channel.topic;
        default:
            return {};
        }
    }
    if (role == Qt::ToolTipRole && index.column() == Topic && !channel.topic.isEmpty())
        return channel.topic;
    if (role == Qt::TextAlignmentRole && index.column() == Users)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ChannelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name:
        return tr("Channel");
    case Users:
        return tr("Users");
    case Topic:
        return tr("Topic");
    default:
        return {};
    }
}

ChannelFilter::ChannelFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(ChannelListModel::kSortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void ChannelFilter::SetText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    invalidateFilter();
}

void ChannelFilter::SetLeastUsers(int users) {
    if (users == leastUsers_)
        return;
    leastUsers_ = users;
    invalidateFilter();
}

bool ChannelFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    // The cast is unchecked, so this proxy works only over a ChannelListModel.
    const auto* model = static_cast<const ChannelListModel*>(sourceModel());
    const ListedChannel& channel = model->At(sourceRow);
    if (channel.users < leastUsers_)
        return false;
    return text_.isEmpty() || channel.name.contains(text_, Qt::CaseInsensitive) ||
           channel.topic.contains(text_, Qt::CaseInsensitive);
}

} // namespace orvex
