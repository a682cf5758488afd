// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/ScramExchange.h"

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QString>

#include <array>

namespace orvex {
namespace {

// Sent in front of the first message and repeated in base64 as "c=" in the final one, but left out
// of the text that both sides sign.
constexpr QByteArrayView kHeader = "n,,";
// A multiple of 4 so that it fills whole words, and of 3 so that its base64 form is 32 characters
// without padding.
constexpr int kNonceBytes = 24;

// Takes the key first, as the SCRAM formulas do, while Qt's function wants the message first.
QByteArray Hmac(const QByteArray& key, const QByteArray& message) {
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray Sha256(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

QByteArray NewNonce() {
    std::array<quint32, kNonceBytes / 4> words{};
    // The system generator draws from the operating system's secure source; a nonce that could be
    // predicted would weaken the exchange.
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), kNonceBytes).toBase64();
}

// "=" and "," would end the field early.
QByteArray SaslName(const QByteArray& user) {
    QByteArray escaped = user;
    // "=" has to be replaced first. The other way round, "a,b" would become "a=2Cb" and then
    // "a=3D2Cb".
    return escaped.replace("=", "=3D").replace(",", "=2C");
}

// The value of "k=" among "a=1,b=2"; empty when missing.
QByteArray Attribute(QByteArrayView message, char key) {
    for (const QByteArray& field : message.toByteArray().split(',')) {
        // Only the "=" right after the key counts, so base64 padding stays in the value: "s=QQ=="
        // gives "QQ==".
        if (field.size() >= 2 && field[0] == key && field[1] == '=')
            return field.sliced(2);
    }
    return {};
}

// Differences in any byte count alike, so how long the comparison takes
// says nothing of where the first one is.
bool SameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

ScramExchange::ScramExchange(QByteArray user, const QString& password, QByteArray clientNonce)
    : user_(std::move(user)),
      password_(password.normalized(QString::NormalizationForm_KC).toUtf8()),
      clientNonce_(clientNonce.isEmpty() ? NewNonce() : std::move(clientNonce)) {}

QByteArray ScramExchange::ClientFirst() const {
    return kHeader.toByteArray() + "n=" + SaslName(user_) + ",r=" + clientNonce_;
}

std::optional<QByteArray> ScramExchange::ClientFinal(QByteArrayView serverFirst) {
    const QByteArray nonce = Attribute(serverFirst, 'r');
    const QByteArray salt = QByteArray::fromBase64(Attribute(serverFirst, 's'));
    bool numeric = false;
    const int iterations = Attribute(serverFirst, 'i').toInt(&numeric);
    // Checked before the key derivation, so a refused message costs no rounds and leaves
    // `expectedServerSignature_` as it was.
    if (!nonce.startsWith(clientNonce_) || nonce.size() == clientNonce_.size() || salt.isEmpty() ||
        !numeric || iterations < 1 || iterations > kMostIterations)
        return std::nullopt;
    const QByteArray withoutProof = "c=" + kHeader.toByteArray().toBase64() + ",r=" + nonce;
    // Both sides sign these bytes, so the server's message goes in exactly as received and the
    // first message without its header.
    const QByteArray authMessage =
        ClientFirst().sliced(kHeader.size()) + ',' + serverFirst.toByteArray() + ',' + withoutProof;
    const QByteArray salted = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                                 password_, salt, iterations, 32);
    const QByteArray clientKey = Hmac(salted, "Client Key");
    const QByteArray signature = Hmac(Sha256(clientKey), authMessage);
    // The proof is the client key XORed with the signature. A server that stores only the key's
    // hash can compute the signature, XOR it out again and compare the hash of the result. Both
    // values are 32 bytes, so one index serves for both.
    QByteArray proof = clientKey;
    for (qsizetype i = 0; i < proof.size(); ++i)
        proof[i] = static_cast<char>(proof[i] ^ signature[i]);
    // Kept for ServerVerified, which can only succeed after this call has got this far.
    expectedServerSignature_ = Hmac(Hmac(salted, "Server Key"), authMessage);
    return withoutProof + ",p=" + proof.toBase64();
}

bool ScramExchange::ServerVerified(QByteArrayView serverFinal) const {
    // Without the test for an empty signature, a bare "v=" arriving before ClientFinal has
    // succeeded would decode to nothing and compare equal to nothing.
    if (expectedServerSignature_.isEmpty() || !serverFinal.startsWith("v="))
        return false;
    return SameBytes(QByteArray::fromBase64(Attribute(serverFinal, 'v')), expectedServerSignature_);
}

} // namespace orvex
