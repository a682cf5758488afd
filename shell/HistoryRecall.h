// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QLineEdit;

namespace orvex {

// Up and Down in the desktop's input line: the lines typed before, newest
// first, as the Last Messages keep them (oldest first, empty entries
// skipped); Down past the newest brings back what was being typed. Any
// edit of the line, or a line sent, starts again from the newest.
class HistoryRecall {
public:
    void Older(QLineEdit& input, const QStringList& history);
    void Newer(QLineEdit& input, const QStringList& history);

private:
    bool Browsing(const QLineEdit& input) const;
    void Show(QLineEdit& input, const QString& text);

    qsizetype index_ = -1; // the entry shown; -1 while not browsing
    QString draft_;
    QString shown_;
};

} // namespace orvex
