// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NickListView.h"

#include "irc/MemberList.h"

#include <QContextMenuEvent>

#include <algorithm>
#include <vector>

namespace orvex {
namespace {

// Fills a list widget from a member list and reports the nicks picked in it. ShowMembers rebuilds
// the rows each time: it ranks and decodes the members, sorts them, then creates items that show
// the prefixed name and keep the bare nick under kNickRole. Double-click, context menu and
// ChosenNick read that role, so they need not strip a prefix.
constexpr int kNickRole = Qt::UserRole;

struct Row {
    int rank;
    QString nick;
    QString shown;
};

} // namespace

int RankOf(const QByteArray& prefixes) {
    // Only the first prefix counts. No prefix, or one not in kStatusPrefixes, gives the size of
    // that list, which sorts after every real rank.
    const qsizetype rank = prefixes.isEmpty() ? -1 : kStatusPrefixes.indexOf(prefixes.front());
    return rank < 0 ? static_cast<int>(kStatusPrefixes.size()) : static_cast<int>(rank);
}

NickListView::NickListView(Decoder decode, QWidget* parent)
    : QListWidget(parent), decode_(std::move(decode)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        emit nickActivated(item->data(kNickRole).toString());
    });
}

void NickListView::ShowMembers(const MemberList& members, const QByteArray& channel) {
    // Read first, because clear() below deletes the items. The row is found again by its exact
    // decoded nick, letter case included.
    const QString chosen = ChosenNick();
    std::vector<Row> rows;
    if (!channel.isEmpty()) {
        for (const QByteArray& nick : members.NicksIn(channel)) {
            const QByteArray prefixes = members.PrefixesOf(nick, channel);
            const QString text = decode_(nick);
            rows.push_back({RankOf(prefixes), text, decode_(prefixes.left(1)) + text});
        }
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.nick.compare(b.nick, Qt::CaseInsensitive) < 0;
    });
    setUpdatesEnabled(false);
    clear();
    for (const Row& row : rows) {
        auto* item = new QListWidgetItem(row.shown, this);
        item->setData(kNickRole, row.nick);
        if (row.nick == chosen)
            setCurrentItem(item);
    }
    setUpdatesEnabled(true);
}

QString NickListView::ChosenNick() const {
    const QListWidgetItem* item = currentItem();
    return item != nullptr && item->isSelected() ? item->data(kNickRole).toString() : QString();
}

void NickListView::contextMenuEvent(QContextMenuEvent* event) {
    QListWidgetItem* item = itemAt(event->pos());
    if (item == nullptr)
        return;
    // Selects the row before the signal goes out, so that ChosenNick agrees with the nick
    // reported.
    setCurrentItem(item);
    emit menuRequested(item->data(kNickRole).toString(), event->globalPos());
}

} // namespace orvex
