// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace orvex {

// Sees every key press and release meant for any widget of one window
// before that widget does, so that soft keys and the Back key work
// wherever the focus is (an edit control would otherwise take them).
// The handler returns true to swallow the event. Owned by `parent`, whose
// life the handler may rely on.
class WindowKeyHook : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QKeyEvent* event)>;

    WindowKeyHook(QWidget* window, Handler handler, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Handler handler_;
};

} // namespace orvex
