// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for Qt's own header in the libraries orvex_forbid_widgets()
// names (cmake/OrvexTargets.cmake): every Qt Widgets header includes this
// one, by whatever spelling it was reached.
#error "a library kept free of widgets includes a Qt Widgets header"
// A header that is not there ends the compile here, instead of a page of
// errors from the rest of Qt's header.
#include "widget-free-library-includes-qt-gui-or-widgets"
