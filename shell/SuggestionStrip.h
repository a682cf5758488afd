// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class QHBoxLayout;

namespace orvex {

// A row of nicks above the input line of the Mobile layout: the ones that
// complete the word being typed, each a button a finger can tap.
class SuggestionStrip : public QWidget {
    Q_OBJECT
public:
    explicit SuggestionStrip(QWidget* parent);

    // As many of `nicks`, in their order, as fit in `width`; hidden when none.
    void Offer(const QStringList& nicks, int width);
    bool HasOffers() const { return !offered_.isEmpty(); }
    const QStringList& Offered() const { return offered_; }

signals:
    void chosen(const QString& nick);

private:
    QHBoxLayout* row_;
    QStringList offered_;
    QStringList asked_;
    int askedWidth_ = 0;
};

} // namespace orvex
