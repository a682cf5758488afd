// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvex {

// What the store did on its own that the user must hear of once, in
// sentences: a damaged settings file set aside, a key file made private.
// Any thread may add one.
void AddStoreNotice(const QString& notice);

// Every notice since the last call, oldest first, with the keyring's (why
// passwords stopped going to the desktop keyring) first of all; empty when
// there is nothing to say. Whoever shows them takes them.
QStringList TakeStoreNotices();

} // namespace orvex
