// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestCertificates.h"

#include <QFile>
#include <QSslKey>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace orvex::test {
namespace {

// Makes throwaway certificates for TLS tests by running the openssl command in a temporary folder.
// The constructor sets up that folder, writes the configuration and an empty record of issued
// certificates, and creates the authority; if any of this fails, Make gives nothing. Make either
// writes a self-signed certificate in one run or writes a request and has the authority sign it.
// Every run is a child process that appends to one log, and its exit status decides success. The
// files go with the object, so ServingConfiguration must read them while it lives.
constexpr const char* kOpenssl = "/usr/bin/openssl";
constexpr const char* kAuthorityName = "/CN=Orvex Test Authority";
constexpr const char* kDays = "30";

// The extension sections name what each certificate is for; `openssl ca`
// keeps its records in the folder, with random serial numbers.
std::string Config(const std::string& directory) {
    // dir stands before the first section, which puts it in openssl's default section, where $dir
    // finds it from any other. The subject section is empty because each name comes from -subj.
    // With unique_subject = no the authority can sign /CN=localhost again and again; otherwise a
    // second certificate for that name would be refused while the first is valid.
    return "dir = " + directory + R"(
[req]
distinguished_name = subject
[subject]
[ca]
default_ca = test_authority
[test_authority]
database = $dir/index.txt
new_certs_dir = $dir
rand_serial = yes
default_md = sha256
policy = any_name
unique_subject = no
email_in_dn = no
[any_name]
commonName = supplied
[authority]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[localhost]
subjectAltName = DNS:localhost, IP:127.0.0.1, IP:::1
basicConstraints = CA:FALSE
extendedKeyUsage = serverAuth
[wrong_host]
subjectAltName = DNS:wrong-host.invalid
basicConstraints = CA:FALSE
extendedKeyUsage = serverAuth
)";
}

std::string MakeDirectory() {
    const char* base = std::getenv("ORVEX_TEST_TMP");
    std::filesystem::path root = base != nullptr ? base : "/tmp";
    std::filesystem::create_directories(root);
    std::string pattern = (root / "certificates-XXXXXX").string();
    // mkdtemp writes the chosen letters over the six X's in place, so pattern itself holds the
    // finished path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

const char* NameOf(CertificateKind kind) {
    switch (kind) {
    case CertificateKind::Signed:
        return "signed";
    case CertificateKind::SelfSigned:
        return "self-signed";
    case CertificateKind::WrongHost:
        return "wrong-host";
    case CertificateKind::Expired:
        return "expired";
    }
    // Reached only by a value that is none of the enumerators.
    return "certificate";
}

} // namespace

TestCertificates::TestCertificates() : directory_(MakeDirectory()) {
    if (directory_.empty())
        return;
    std::ofstream(directory_ + "/openssl.cnf") << Config(directory_);
    // `openssl ca` refuses to run without its database file, and an empty one counts as no
    // certificates issued yet. Both streams are temporaries, closed at the end of their statements
    // and so complete before openssl reads the files.
    std::ofstream(directory_ + "/index.txt");
    authority_ = directory_ + "/authority.pem";
    valid_ = MakeAuthority();
}

TestCertificates::~TestCertificates() {
    if (!directory_.empty()) {
        // The error code overload keeps remove_all from throwing, which in a destructor would end
        // the test program.
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
}

std::optional<CertificateFiles> TestCertificates::Make(CertificateKind kind) {
    if (!valid_)
        return std::nullopt;
    // One counter serves all kinds and also rises when openssl fails, so no base name comes back:
    // Signed and then Expired give signed-1 and expired-2.
    const std::string base = directory_ + "/" + NameOf(kind) + "-" + std::to_string(++made_);
    // && binds tighter than ?:, so Issue runs only once MakeRequest has left the .csr file that it
    // signs.
    const bool made =
        kind == CertificateKind::SelfSigned
            ? MakeSelfSigned(base)
            : MakeRequest(base, kind == CertificateKind::WrongHost ? "wrong-host.invalid"
                                                                   : "localhost") &&
                  Issue(base, kind);
    if (!made)
        return std::nullopt;
    return CertificateFiles{base + ".pem", base + ".key"};
}

// -nodes leaves the key unencrypted, so neither this run nor a later signing stops to ask for a
// passphrase.
bool TestCertificates::MakeAuthority() {
    return Run({"req", "-x509", "-config", directory_ + "/openssl.cnf", "-extensions", "authority",
                "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                directory_ + "/authority.key", "-out", authority_, "-subj", kAuthorityName, "-days",
                kDays});
}

// The request carries just the name and the public key; the host names a client checks are added
// by Issue from the extension section.
bool TestCertificates::MakeRequest(const std::string& base, const char* host) {
    return Run({"req", "-new", "-config", directory_ + "/openssl.cnf", "-newkey", "ec", "-pkeyopt",
                "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", base + ".key", "-out",
                base + ".csr", "-subj", std::string("/CN=") + host});
}

bool TestCertificates::Issue(const std::string& base, CertificateKind kind) {
    std::vector<std::string> arguments{"ca",
                                       "-batch",
                                       "-config",
                                       directory_ + "/openssl.cnf",
                                       "-cert",
                                       authority_,
                                       "-keyfile",
                                       directory_ + "/authority.key",
                                       "-in",
                                       base + ".csr",
                                       "-out",
                                       base + ".pem",
                                       "-notext",
                                       "-extensions",
                                       kind == CertificateKind::WrongHost ? "wrong_host"
                                                                          : "localhost"};
    // Absolute dates make the certificate expired whatever day the test runs, while -days counts
    // from now.
    if (kind == CertificateKind::Expired)
        arguments.insert(arguments.end(),
                         {"-startdate", "20200101000000Z", "-enddate", "20201231000000Z"});
    else
        arguments.insert(arguments.end(), {"-days", kDays});
    return Run(arguments);
}

// Uses the same localhost section as a signed certificate, so the host name matches and a client
// is left with the unknown issuer to object to.
bool TestCertificates::MakeSelfSigned(const std::string& base) {
    return Run({"req", "-x509", "-config", directory_ + "/openssl.cnf", "-extensions", "localhost",
                "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                base + ".key", "-out", base + ".pem", "-subj", "/CN=localhost", "-days", kDays});
}

// openssl's own output goes to the log; the exit status tells success.
bool TestCertificates::Run(const std::vector<std::string>& arguments) const {
    std::vector<std::string> words{kOpenssl};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // argv points into the strings of words, so words must not change once this is filled. It and
    // the log path are built before fork because the child of a threaded process should not
    // allocate memory.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string log = directory_ + "/openssl.log";
    const pid_t pid = ::fork();
    // execv returns only on failure. _exit then leaves without running the parent's exit handlers
    // or flushing its copied buffers, and 127 makes Run return false.
    if (pid == 0) {
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::execv(kOpenssl, argv.data());
        ::_exit(127);
    }
    int status = 0;
    // The pid test comes first because waitpid with -1, the result of a failed fork, would wait
    // for any child. An openssl ended by a signal counts as failed too.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::string TestCertificates::Log() const {
    std::ifstream log(directory_ + "/openssl.log");
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
}

QSslConfiguration ServingConfiguration(const CertificateFiles& files) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QList<QSslCertificate> chain =
        QSslCertificate::fromPath(QString::fromStdString(files.certificate));
    if (!chain.isEmpty())
        configuration.setLocalCertificate(chain.first());
    QFile key(QString::fromStdString(files.key));
    // QSsl::Ec has to match the "-newkey ec" of the runs above, since QSslKey gives a null key for
    // another algorithm.
    if (key.open(QIODevice::ReadOnly))
        configuration.setPrivateKey(QSslKey(key.readAll(), QSsl::Ec));
    return configuration;
}

} // namespace orvex::test
