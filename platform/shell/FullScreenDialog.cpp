// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/FullScreenDialog.h"

#include "platform/shell/CommandChannel.h"
#include "platform/shell/EdgeStrip.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

namespace orvex {
namespace {

// Shapes a dialog for its device kind. For the handheld kinds ShapeDialog sets the geometry at
// once and docks a strip with the Done button at the top. For the others it attaches a
// FirstShowPlacer, which waits for the first Show event, sizes and centres the dialog, and then
// removes itself.
QRect CoveredArea(const QDialog* dialog) {
    if (const QWidget* parent = dialog->parentWidget())
        return parent->window()->geometry();
    return dialog->screen()->availableGeometry();
}

QWidget* MakeDoneStrip(QDialog* dialog) {
    auto* strip = new QWidget(dialog);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addStretch();
    auto* done = new QPushButton(QCoreApplication::translate("FullScreenDialog", "Done"), strip);
    done->setObjectName(QStringLiteral("done"));
    // A button in a QDialog is auto-default unless told otherwise, and Enter in a field could then
    // press Done.
    done->setAutoDefault(false);
    // A tap on Done leaves the focus in the field being edited.
    done->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(done);
    QObject::connect(done, &QPushButton::clicked, dialog,
                     [dialog] { CommandChannel::Of(dialog)->Send(CommandId::DialogOk); });
    return strip;
}

constexpr QSize kSmallestDesktopDialog(360, 160);
constexpr QSize kLargestDesktopDialog(640, 600);

// Sizes the dialog once, when its contents are complete.
class FirstShowPlacer : public QObject {
public:
    explicit FirstShowPlacer(QDialog* dialog) : QObject(dialog), dialog_(dialog) {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Show) {
            Place();
            // Deferred, because this object is still running its own eventFilter; removing the
            // filter keeps a later Show from placing the dialog again.
            deleteLater();
            dialog_->removeEventFilter(this);
        }
        return false;
    }

private:
    void Place() {
        // Each side is clamped on its own: a hint of 200 by 700 grows to 360 by 700 and is then
        // cut to 360 by 600.
        const QSize size = dialog_->sizeHint()
                               .expandedTo(kSmallestDesktopDialog)
                               .boundedTo(kLargestDesktopDialog);
        QRect area(QPoint(0, 0), size);
        if (const QWidget* parent = dialog_->parentWidget())
            area.moveCenter(parent->window()->geometry().center());
        else if (const QScreen* screen = dialog_->screen())
            area.moveCenter(screen->availableGeometry().center());
        dialog_->setGeometry(area);
    }

    QDialog* dialog_;
};

} // namespace

bool ShapeDialog(QDialog* dialog, DeviceKind kind) {
    if (dialog == nullptr)
        return false;
    if (IsHandheld(kind))
        return MakeDialogFullScreen(dialog);
    // The dialog is the placer's parent, so it is freed even if the dialog is never shown.
    new FirstShowPlacer(dialog);
    return true;
}

bool MakeDialogFullScreen(QDialog* dialog) {
    if (dialog == nullptr)
        return false;
    dialog->setGeometry(CoveredArea(dialog));
    DockAtEdge(dialog, MakeDoneStrip(dialog), Edge::Top);
    return true;
}

} // namespace orvex
