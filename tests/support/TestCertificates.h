// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace orvex::test {

enum class CertificateKind {
    Signed,     // for localhost (and 127.0.0.1, ::1), issued by the test authority
    SelfSigned, // for localhost, its own issuer
    WrongHost,  // issued by the test authority for another name
    Expired,    // for localhost, issued by the test authority, valid only in 2020
};

struct CertificateFiles {
    std::string certificate; // PEM
    std::string key;         // PEM, not encrypted
};

// A test certificate authority and server certificates, made with the
// openssl command (elliptic-curve keys, so each takes milliseconds) in a
// fresh folder under $ORVEX_TEST_TMP (or /tmp), removed with the object.
class TestCertificates {
public:
    TestCertificates();
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    // Whether the authority was made; when not, Log() says why.
    bool IsValid() const { return valid_; }
    // The authority's certificate, for SSL_CERT_FILE.
    const std::string& AuthorityFile() const { return authority_; }
    // A new key and certificate of that kind at every call, so two calls
    // give two different certificates; nothing when openssl failed.
    std::optional<CertificateFiles> Make(CertificateKind kind);
    // What openssl said.
    std::string Log() const;

private:
    bool MakeAuthority();
    bool MakeRequest(const std::string& base, const char* host);
    bool Issue(const std::string& base, CertificateKind kind);
    bool MakeSelfSigned(const std::string& base);
    bool Run(const std::vector<std::string>& arguments) const;

    std::string directory_;
    std::string authority_;
    int made_ = 0;
    bool valid_ = false;
};

// The SHA-256 fingerprint of the files' certificate in lower-case hex, as
// the connection reports it; empty when it cannot be read.
inline QByteArray Fingerprint(const CertificateFiles& files) {
    const QList<QSslCertificate> chain =
        QSslCertificate::fromPath(QString::fromStdString(files.certificate));
    return chain.isEmpty() ? QByteArray()
                           : chain.first().digest(QCryptographicHash::Sha256).toHex();
}

// The configuration of a TLS server of Qt's own (QSslServer) that shows the
// files' certificate with its key.
QSslConfiguration ServingConfiguration(const CertificateFiles& files);

} // namespace orvex::test
