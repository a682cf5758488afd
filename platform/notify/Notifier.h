// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace orvex {

// Notices on the desktop, for what arrives while the window is in the
// background.
class Notifier {
public:
    virtual ~Notifier() = default;

    // Shows `title` over `body`, both plain text. When the user activates the
    // notice, the activation function gets `key` back. Where the desktop
    // shows no notices nothing happens, and nothing is reported.
    virtual void Show(const QString& title, const QString& body, const QString& key) = 0;
    virtual void SetActivation(std::function<void(const QString& key)> activated) = 0;
};

} // namespace orvex
