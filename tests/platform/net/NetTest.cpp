// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/net/Tick.h"
#include "platform/net/TlsTrust.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvex {
namespace {

using namespace std::chrono_literals;

// Returns 2^32 - 16, so a 32-bit tick count is sixteen steps away from wrapping to zero.
std::uint32_t NearWrap() {
    return 0xFFFFFFF0u;
}

TEST(TickTest, SourceCanBeReplacedAndRestored) {
    SetTickSource(NearWrap);
    EXPECT_EQ(TickCount(), 0xFFFFFFF0u);
    // Unsigned subtraction works modulo 2^32: from 0xFFFFFFF0 it is 16 ticks to zero and 16 more
    // to 0x10, which makes 0x20. Comparing the two counts by size instead would put the later one
    // first.
    EXPECT_EQ(std::uint32_t(0x10u - TickCount()), 0x20u); // elapsed survives the wrap
    SetTickSource(nullptr);
    const std::uint32_t first = TickCount();
    EXPECT_LT(std::uint32_t(TickCount() - first), 1000u);
}

// A private authority named by SSL_CERT_FILE or found in a folder that
// SSL_CERT_DIR names is what the environment adds to the system's.
TEST(TlsTrustTest, AuthoritiesOfTheEnvironmentAreAdded) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pem = folder.filePath("ca.pem");
    // A missing openssl shows up here as a negative result, so the test fails instead of being
    // skipped.
    const int made = QProcess::execute(
        "openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                    "/CN=Orvex Test Authority", "-keyout", folder.filePath("ca.key"), "-out", pem});
    ASSERT_EQ(made, 0);
    const QList<QSslCertificate> mine = QSslCertificate::fromPath(pem);
    ASSERT_EQ(mine.size(), 1);
    const QByteArray fileBefore = qgetenv("SSL_CERT_FILE");
    const QByteArray folderBefore = qgetenv("SSL_CERT_DIR");
    // Both variables are cleared first, so that authorities set up on the machine running the test
    // cannot mix with the one made here.
    qunsetenv("SSL_CERT_FILE");
    qunsetenv("SSL_CERT_DIR");
    EXPECT_TRUE(AuthoritiesFromEnvironment().isEmpty());
    EXPECT_FALSE(SystemAuthorities().contains(mine.front()));

    // One variable is set at a time, so each source is proved alone. The folder list starts with a
    // path that does not exist, which must not stop the search, and the real folder also holds
    // ca.key, which must add nothing to the result.
    for (const auto& [name, value] : {std::pair{"SSL_CERT_FILE", pem},
                                      std::pair{"SSL_CERT_DIR", "/nonexistent:" + folder.path()}}) {
        qputenv(name, QFile::encodeName(value));
        EXPECT_EQ(AuthoritiesFromEnvironment(), mine) << name;
        qunsetenv(name);
    }
    qputenv("SSL_CERT_FILE", fileBefore);
    qputenv("SSL_CERT_DIR", folderBefore);
    const QByteArray fingerprint = Sha256Fingerprint(mine.front());
    // SHA-256 gives 32 bytes, so plain hex without separators has 64 digits.
    EXPECT_EQ(fingerprint.size(), 64);
    EXPECT_EQ(fingerprint, fingerprint.toLower());
    EXPECT_EQ(QByteArray::fromHex(fingerprint), mine.front().digest(QCryptographicHash::Sha256));
}

} // namespace
} // namespace orvex
