// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace orvex {

// Seals secrets with the user's own random key, kept in
// $XDG_DATA_HOME/orvex/secret.key (mode 0600, folder 0700) and created on
// first use. A sealed value is one format byte, a random nonce and the
// authenticated ciphertext (libsodium's secretbox).
class SecretBox {
public:
    // Null, with the reason in *problem, when the key can be neither read
    // nor created. Only a key file that was read whole and has the wrong size
    // is set aside for a new key; one that cannot be read is left as it is.
    static std::unique_ptr<SecretBox> ForCurrentUser(QString* problem);
    ~SecretBox();
    SecretBox(const SecretBox&) = delete;
    SecretBox& operator=(const SecretBox&) = delete;

    QByteArray Seal(const QString& secret) const;
    // Nothing when the value was sealed with another key or was altered.
    std::optional<QString> Open(const QByteArray& sealed) const;
    // Whether sealed can hold only an empty secret; its length tells that
    // without the key.
    static bool HoldsEmpty(const QByteArray& sealed);

private:
    SecretBox() = default;
    std::array<unsigned char, 32> key_{};
};

} // namespace orvex
