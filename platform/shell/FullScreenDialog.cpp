// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/FullScreenDialog.h"

#include "platform/shell/CommandChannel.h"
#include "platform/shell/EdgeStrip.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

namespace orvex {
namespace {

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
    auto* done = new QPushButton(QStringLiteral("Done"), strip);
    done->setObjectName(QStringLiteral("done"));
    done->setAutoDefault(false);
    done->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(done);
    QObject::connect(done, &QPushButton::clicked, dialog,
                     [dialog] { CommandChannel::Of(dialog)->Send(CommandId::DialogOk); });
    return strip;
}

} // namespace

bool MakeDialogFullScreen(QDialog* dialog) {
    if (dialog == nullptr)
        return false;
    dialog->setGeometry(CoveredArea(dialog));
    DockAtEdge(dialog, MakeDoneStrip(dialog), Edge::Top);
    return true;
}

} // namespace orvex
