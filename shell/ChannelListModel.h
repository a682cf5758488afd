// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/ChannelListing.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <cstdint>

namespace orvex {

// The channels of a listing as a table: name, users, topic. It follows a
// ChannelListing a chunk at a time (Follow), so that a list of tens of
// thousands fills over several turns of the event loop instead of one long
// one.
class ChannelListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Users, Topic, ColumnCount };
    // The number a column sorts by (the users' count as a number).
    static constexpr int kSortRole = Qt::UserRole;

    explicit ChannelListModel(QObject* parent = nullptr);

    // Takes up to `most` entries the listing has beyond the rows shown, or
    // starts again when it began a new listing; true while more wait.
    bool Follow(const ChannelListing& listing, qsizetype most);
    const ListedChannel& At(int row) const { return rows_[row]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<ListedChannel> rows_;
    std::uint64_t generation_ = 0;
};

// The rows whose name or topic holds the filter text (in any letter case)
// and that have at least the least users.
class ChannelFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ChannelFilter(QObject* parent = nullptr);
    void SetText(const QString& text);
    void SetLeastUsers(int users);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString text_;
    int leastUsers_ = 0;
};

} // namespace orvex
