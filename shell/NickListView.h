// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvex {

class MemberList;

// The members of the shown channel beside the chat, as "@nick", sorted by
// rank (the order of the status prefixes), then by name without regard to
// letter case.
class NickListView : public QListWidget {
    Q_OBJECT
public:
    // Double-click reports nickActivated, the context menu menuRequested.
    // `decode` turns a member's wire bytes into the text shown.
    using Decoder = std::function<QString(const QByteArray&)>;

    NickListView(Decoder decode, QWidget* parent);

    // Shows the members of `channel` as the list has them now; an empty
    // channel shows nothing. The chosen nick stays chosen while it is there.
    void ShowMembers(const MemberList& members, const QByteArray& channel);
    // The nick of the chosen row, without its prefixes; empty when none.
    QString ChosenNick() const;

signals:
    void nickActivated(const QString& nick);
    void menuRequested(const QString& nick, QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString NickOf(const QListWidgetItem* item) const;

    Decoder decode_;
    QStringList nicks_; // of each row, without prefixes
};

// The rank order of a member: 0 for the highest status prefix, one past
// the last for none.
int RankOf(const QByteArray& prefixes);

} // namespace orvex
