// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

namespace orvex {

class ClientContext;

// What a command of the input line works on: the line edit, which its
// window owns and hands in, and the client behind it. The client context
// hands out no widget, so that nothing that works on the session alone (the
// event handlers) can reach one through it.
struct InputLineContext {
    ClientContext& context;
    QLineEdit& line;
};

} // namespace orvex
