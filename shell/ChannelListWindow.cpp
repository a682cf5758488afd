// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ChannelListWindow.h"

#include "events/ChannelListing.h"
#include "shell/ChannelListModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace orvex {
namespace {

// Shows a channel listing in a sortable, filterable table and joins the chosen channel. While the
// window is visible, a timer calls TakeChunk, which lets the model copy up to kChunk more entries;
// the proxy then sorts and filters them for the table. ShowCount compares the proxy's row count
// with the model's for the line at the bottom. Refreshing and joining leave through the Actions
// callbacks. The listing is held by reference, so it must outlive the window.
constexpr QSize kFirstSize(640, 480);
constexpr int kNameWidth = 160;
constexpr int kUsersWidth = 60;
constexpr int kMostLeastUsers = 1000000;
// How often a shown window looks for what the listing gained.
constexpr int kFollowMs = 50;

} // namespace

ChannelListWindow::ChannelListWindow(const ChannelListing& listing, Actions actions,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), listing_(listing), actions_(std::move(actions)),
      model_(new ChannelListModel(this)), shown_(new ChannelFilter(this)),
      filter_(new QLineEdit(this)), leastUsers_(new QSpinBox(this)),
      refresh_(new QPushButton(tr("&Refresh"), this)), table_(new QTableView(this)),
      count_(new QLabel(this)), follow_(new QTimer(this)) {
    setObjectName(QStringLiteral("channelList"));
    setWindowTitle(tr("Channel List"));
    resize(kFirstSize);
    shown_->setSourceModel(model_);
    // Sorting and filtering follow each chunk as it comes.
    shown_->setDynamicSortFilter(true);

    filter_->setObjectName(QStringLiteral("channelFilter"));
    filter_->setPlaceholderText(tr("Find in names and topics"));
    filter_->setClearButtonEnabled(true);
    leastUsers_->setObjectName(QStringLiteral("leastUsers"));
    leastUsers_->setRange(0, kMostLeastUsers);
    leastUsers_->setPrefix(tr("at least "));
    leastUsers_->setSuffix(tr(" users"));

    table_->setObjectName(QStringLiteral("channelTable"));
    table_->setModel(shown_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(ChannelListModel::Users, Qt::DescendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Rows of one height: the view need not measure fifty thousand of them.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnWidth(ChannelListModel::Name, kNameWidth);
    table_->setColumnWidth(ChannelListModel::Users, kUsersWidth);

    auto* bar = new QHBoxLayout;
    bar->addWidget(filter_, 1);
    bar->addWidget(leastUsers_);
    bar->addWidget(refresh_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(table_, 1);
    layout->addWidget(count_);

    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Blanks around the text are dropped, so a box holding only spaces filters nothing out by
        // text.
        shown_->SetText(text.trimmed());
        ShowCount();
    });
    connect(leastUsers_, &QSpinBox::valueChanged, this, [this](int users) {
        shown_->SetLeastUsers(users);
        ShowCount();
    });
    connect(refresh_, &QPushButton::clicked, this, [this] {
        // The button's enabled state is only as fresh as the last TakeChunk, so canRefresh is
        // asked again at the click.
        if (actions_.canRefresh())
            actions_.refresh();
    });
    connect(table_, &QTableView::activated, this,
            [this](const QModelIndex& index) { JoinRow(index); });
    follow_->setInterval(kFollowMs);
    connect(follow_, &QTimer::timeout, this, [this] { TakeChunk(); });
    ShowCount();
}

void ChannelListWindow::Open() {
    show();
    raise();
    activateWindow();
    // The first rows are taken at once instead of after the timer's first 50 ms.
    TakeChunk();
}

int ChannelListWindow::RowsTaken() const {
    return model_->rowCount();
}

void ChannelListWindow::TakeChunk() {
    refresh_->setEnabled(actions_.canRefresh());
    const int before = model_->rowCount();
    // At 2000 rows a call, 50000 entries need 25 calls: the one from Open and 24 ticks, about 1.2
    // s. The result is not needed, because the timer keeps asking while the window is shown.
    model_->Follow(listing_, kChunk);
    // Completion can come without new rows, and the text must then lose its "more arriving"; hence
    // the check beyond the row count.
    if (model_->rowCount() != before || count_->text().isEmpty() || listing_.Complete())
        ShowCount();
}

void ChannelListWindow::ShowCount() {
    const int shown = shown_->rowCount();
    const int all = model_->rowCount();
    // A complete listing still counts as arriving while the rows lag behind it, as with 2000 taken
    // of 4500 entries.
    const bool arriving = !listing_.Complete() || all < listing_.Entries().size();
    QString text = shown == all ? tr("%n channels", nullptr, all)
                                : tr("%1 of %n channels", nullptr, all).arg(shown);
    if (arriving)
        text += tr(", more arriving");
    if (count_->text() != text)
        count_->setText(text);
}

void ChannelListWindow::JoinRow(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // The view's index counts rows as the proxy sorts and filters them, while At needs the model's
    // own row number; without this mapping another channel could be joined.
    const QModelIndex source = shown_->mapToSource(index);
    actions_.join(model_->At(source.row()).name);
}

// Enter joins the chosen row from anywhere in the window (the filter box
// included); Escape closes it.
void ChannelListWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // With no current row the index is invalid and JoinRow does nothing.
        JoinRow(table_->currentIndex());
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChannelListWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    follow_->start();
}

void ChannelListWindow::hideEvent(QHideEvent* event) {
    // A hidden window takes no rows; those it holds stay, and the next show goes on from there
    // unless a new listing has begun.
    follow_->stop();
    QWidget::hideEvent(event);
}

} // namespace orvex
