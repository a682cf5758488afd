// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>

namespace orvex {

// A check box whose caption wraps onto further lines when the dialog is
// narrower than the caption, as on a handheld's screen; a tap anywhere on
// the caption toggles it.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrappingCheckBox(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    int TextLeft() const;
    int LineHeight() const;
    QRect TextRect(int width) const;
};

} // namespace orvex
