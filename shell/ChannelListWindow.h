// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;

namespace orvex {

class ChannelFilter;
class ChannelListModel;
class ChannelListing;

// The desktop's window of the server's channels (LIST): sortable by each
// column, filtered by a text in the name or topic and a least number of
// users; a double-click or Enter on a row joins the channel. It takes what
// the listing gained a chunk every turn, so that the window and the chat
// stay responsive while tens of thousands arrive.
class ChannelListWindow : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> refresh;            // asks the server for the list
        std::function<bool()> canRefresh;         // the link is up
        std::function<void(const QString&)> join; // a channel's name
    };
    // Rows taken from the listing per turn of the event loop.
    static constexpr qsizetype kChunk = 2000;

    ChannelListWindow(const ChannelListing& listing, Actions actions, QWidget* parent);

    // Shows the window, raised, and follows the listing while it is shown.
    void Open();
    QTableView* Table() const { return table_; }
    QLineEdit* FilterBox() const { return filter_; }
    QSpinBox* LeastUsersBox() const { return leastUsers_; }
    const ChannelFilter& Shown() const { return *shown_; }
    // The rows taken from the listing so far.
    int RowsTaken() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void TakeChunk();
    void JoinRow(const QModelIndex& index);
    void ShowCount();

    const ChannelListing& listing_;
    Actions actions_;
    ChannelListModel* model_;
    ChannelFilter* shown_;
    QLineEdit* filter_;
    QSpinBox* leastUsers_;
    QPushButton* refresh_;
    QTableView* table_;
    QLabel* count_;
    QTimer* follow_;
};

} // namespace orvex
