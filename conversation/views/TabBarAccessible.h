// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/qglobal.h>

class QObject;

namespace orvex {

class TabBar;

// The painted tab strip as a screen reader sees it: a page tab list with
// one page tab per tab, named by the tab, selected when shown, its marks
// (unread, highlight, kicked, left behind) in words as its description, and
// a press that shows it. Installed once, for every strip.
void InstallTabBarAccessibility();

// Tells a screen reader what changed in `bar`'s tabs; nothing when none
// listens.
void AnnounceTabsChanged(TabBar* bar);
void AnnounceShownTab(TabBar* bar, int index);
void AnnounceTabMarks(TabBar* bar, int index);

} // namespace orvex
