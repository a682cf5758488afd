// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for Qt's own header in the libraries orvex_forbid_widgets()
// names (cmake/OrvexTargets.cmake): every Qt Gui header includes this one,
// and so does every Qt Widgets header, by whatever spelling it was reached.
#error "a library kept free of widgets includes a Qt Gui or Qt Widgets header"
// A header that is not there ends the compile here, instead of a page of
// errors from the rest of Qt's header.
#include "widget-free-library-includes-qt-gui-or-widgets"
