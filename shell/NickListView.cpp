// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NickListView.h"

#include "irc/MemberList.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <vector>

namespace orvex {
namespace {

struct Row {
    int rank;
    QString nick;
    QString shown;
    QChar prefix; // the highest status prefix, none when 0
};

// What a screen reader says of a member: the status in words, then the
// nick. The words are looked up once a rebuild, not once a row.
class SpokenStatus {
public:
    SpokenStatus()
        : words_{QCoreApplication::translate("NickList", "owner %1"),
                 QCoreApplication::translate("NickList", "admin %1"),
                 QCoreApplication::translate("NickList", "operator %1"),
                 QCoreApplication::translate("NickList", "half-operator %1"),
                 QCoreApplication::translate("NickList", "voiced %1")} {}

    QString Of(const Row& row) const {
        const qsizetype status =
            row.prefix.isNull() ? -1 : kStatusPrefixes.indexOf(row.prefix.toLatin1());
        return status < 0 ? row.nick : words_[static_cast<std::size_t>(status)].arg(row.nick);
    }

private:
    std::array<QString, 5> words_; // in the order of kStatusPrefixes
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
    setAccessibleName(QCoreApplication::translate("NickList", "Nicks"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit nickActivated(NickOf(item)); });
}

void NickListView::ShowMembers(const MemberList& members, const QByteArray& channel) {
    const QString chosen = ChosenNick();
    std::vector<Row> rows;
    if (!channel.isEmpty()) {
        for (const QByteArray& nick : members.NicksIn(channel)) {
            const QByteArray prefixes = members.PrefixesOf(nick, channel);
            const QString text = decode_(nick);
            const QString prefix = decode_(prefixes.left(1));
            rows.push_back({RankOf(prefixes), text, prefix + text,
                            prefix.isEmpty() ? QChar() : prefix.front()});
        }
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.nick.compare(b.nick, Qt::CaseInsensitive) < 0;
    });
    // All rows in one insertion, the nicks beside them: an item given its
    // data once in the list makes the list look for it among all the others,
    // which made a rebuild quadratic in the members of a channel.
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(rows.size()));
    nicks_.clear();
    nicks_.reserve(static_cast<qsizetype>(rows.size()));
    for (const Row& row : rows) {
        shown.append(row.shown);
        nicks_.append(row.nick);
    }
    setUpdatesEnabled(false);
    clear();
    addItems(shown);
    // What a screen reader says of each row; nothing follows the list's
    // signals for it, so they are held while it is given.
    {
        const SpokenStatus spoken;
        const QSignalBlocker quiet(model());
        for (int i = 0; i < count(); ++i)
            item(i)->setData(Qt::AccessibleTextRole, spoken.Of(rows[static_cast<std::size_t>(i)]));
    }
    if (const qsizetype at = chosen.isEmpty() ? -1 : nicks_.indexOf(chosen); at >= 0)
        setCurrentRow(static_cast<int>(at));
    setUpdatesEnabled(true);
}

QString NickListView::NickOf(const QListWidgetItem* item) const {
    return nicks_.value(row(item));
}

QString NickListView::ChosenNick() const {
    const QListWidgetItem* item = currentItem();
    return item != nullptr && item->isSelected() ? NickOf(item) : QString();
}

// The Menu key opens the menu of the chosen row, below its nick.
void NickListView::contextMenuEvent(QContextMenuEvent* event) {
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    QListWidgetItem* item = byKey ? currentItem() : itemAt(event->pos());
    if (item == nullptr)
        return;
    setCurrentItem(item);
    const QPoint at = byKey ? viewport()->mapToGlobal(visualItemRect(item).bottomLeft())
                            : event->globalPos();
    emit menuRequested(NickOf(item), at);
}

} // namespace orvex
