// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/EdgeStrip.h"

#include <QEvent>
#include <QWidget>

namespace orvex {
namespace {

class EdgeTracker : public QObject {
public:
    EdgeTracker(QWidget* owner, QWidget* strip, Edge edge)
        : QObject(strip), owner_(owner), strip_(strip), edge_(edge) {
        // The tracker is the strip's child, so it goes when the strip goes, and Qt then drops the
        // filter from the owner.
        owner->installEventFilter(this);
        // The owner may already have its final size, with no resize to follow.
        Place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == owner_ && event->type() == QEvent::Resize)
            Place();
        return false;
    }

private:
    void Place() {
        const int height = strip_->sizeHint().height();
        // With an owner 320 high and a strip of 26, a bottom strip starts at 294.
        const int top = edge_ == Edge::Top ? 0 : owner_->height() - height;
        strip_->setGeometry(0, top, owner_->width(), height);
        strip_->raise();
    }

    QWidget* owner_;
    QWidget* strip_;
    Edge edge_;
};

} // namespace

void DockAtEdge(QWidget* owner, QWidget* strip, Edge edge) {
    QMargins margins = owner->contentsMargins();
    // The margin is set once from this height, so the strip's contents must be complete before
    // docking.
    const int height = strip->sizeHint().height();
    if (edge == Edge::Top)
        margins.setTop(margins.top() + height);
    else
        margins.setBottom(margins.bottom() + height);
    owner->setContentsMargins(margins);
    new EdgeTracker(owner, strip, edge);
}

} // namespace orvex
