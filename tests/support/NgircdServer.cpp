// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/NgircdServer.h"

#include "tests/support/LineSocket.h"
#include "tests/support/ServerProcess.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace orvex::test {
namespace {

constexpr const char* kNgircd = "/usr/sbin/ngircd";
// The ports are released before ngircd binds them, so another process may take one in between;
// each try picks new ones.
constexpr int kStartTries = 3;

// The ffdhe2048 group of RFC 7919. Without a file of parameters ngircd makes
// its own at every start, which takes about a second.
constexpr const char* kDhParameters = R"(-----BEGIN DH PARAMETERS-----
MIIBCAKCAQEA//////////+t+FRYortKmq/cViAnPTzx2LnFg84tNpWp4TZBFGQz
+8yTnc4kmz75fS/jY2MMddj2gbICrsRhetPfHtXV/WVhJDP1H18GbtCFY2VVPe0a
87VXE15/V8k1mE8McODmi3fipona8+/och3xWKE2rec1MKzKT0g6eXq8CrGCsyT7
YdEIqUuyyOP7uWrat2DX9GgdT0Kj3jlN9K5W7edjcrsZCwenyO4KbXCeAvzhzffi
7MA0BM0oNC9hkXL+nOmFg/+OTxIy7vKBg8P+OxtMb61zO7X8vC7CIAXFjvGDfRaD
ssbzSibBsu/6iGtCOGEoXJf//////////wIBAg==
-----END DH PARAMETERS-----
)";

// TLS needs both files; with only one of them given, the server is set up for plain connections
// alone.
bool ServesTls(const NgircdOptions& options) {
    return !options.tlsCertificateFile.empty() && !options.tlsKeyFile.empty();
}

// Readable by nobody, whoever owned the original.
bool CopyReadable(const std::string& from, const std::string& to) {
    std::error_code failed;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, failed);
    // copy_file carries over the permissions of the source, and a private key is often readable by
    // its owner only. The copy is opened up so that ngircd can read it after it has changed to the
    // user in its config.
    return !failed && ::chmod(to.c_str(), 0644) == 0;
}

} // namespace

NgircdServer::NgircdServer(NgircdOptions options) : directory_(MakeServerDirectory("ngircd")) {
    // If the TLS files cannot be copied no start is tried, rather than running a server without
    // the TLS port the test asked for.
    if (directory_.empty() || !CopyTlsFiles(options))
        return;
    for (int attempt = 0; attempt < kStartTries; ++attempt) {
        if (StartOnce(options))
            return;
    }
}

NgircdServer::~NgircdServer() {
    Stop();
    if (!directory_.empty()) {
        // Errors are collected instead of thrown, since an exception must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
}

bool NgircdServer::CopyTlsFiles(const NgircdOptions& options) const {
    if (!ServesTls(options))
        return true;
    // The temporary stream is destroyed at the end of this statement, which writes the text out
    // and closes the file before its mode is changed.
    std::ofstream(directory_ + "/dh.pem") << kDhParameters;
    return ::chmod((directory_ + "/dh.pem").c_str(), 0644) == 0 &&
           CopyReadable(options.tlsCertificateFile, directory_ + "/cert.pem") &&
           CopyReadable(options.tlsKeyFile, directory_ + "/key.pem");
}

void NgircdServer::WriteConfig(const NgircdOptions& options) const {
    const std::string path = directory_ + "/ngircd.conf";
    std::ofstream config(path);
    config << "[Global]\n"
           << "  Name = " << kServerName << "\n"
           << "  Info = Orvex test server\n"
           << "  Listen = " << options.listenAddress << "\n"
           << "  Ports = " << port_ << "\n"
           << "  MotdPhrase = \"" << options.motdPhrase << "\"\n"
           << "  ServerUID = 65534\n"
           << "  ServerGID = 65534\n";
    // The line is left out for an empty password, so clients need none to register.
    if (!options.password.empty())
        config << "  Password = " << options.password << "\n";
    // A penalty time of 0 turns off ngircd's delays for busy clients, and 0 connections per
    // address means no limit, as all test clients may come from one address.
    config << "[Limits]\n"
           << "  MaxPenaltyTime = 0\n"
           << "  MaxConnectionsIP = 0\n"
           << "  MaxNickLength = 30\n"
           << "  PingTimeout = 120\n"
           << "  PongTimeout = 20\n"
           << "[Options]\n"
           << "  PAM = no\n"
           << "  Ident = no\n"
           << "  DNS = no\n"
           << "  RequireAuthPing = " << (options.requireAuthPing ? "yes" : "no") << "\n";
    // tlsPort_ is 0 when TLS was not asked for, and the section is then left out along with the
    // files CopyTlsFiles did not make.
    if (tlsPort_ != 0)
        config << "[SSL]\n"
               << "  CertFile = " << directory_ << "/cert.pem\n"
               << "  KeyFile = " << directory_ << "/key.pem\n"
               << "  DHFile = " << directory_ << "/dh.pem\n"
               << "  Ports = " << tlsPort_ << "\n";
    // Closing writes out the buffered text, so the config is complete before StartOnce launches
    // the server.
    config.close();
    ::chmod(path.c_str(), 0644);
}

bool NgircdServer::StartOnce(const NgircdOptions& options) {
    {
        // Both held at once, so the two ports differ.
        const RefusingPort plain(options.listenAddress);
        const RefusingPort secure(options.listenAddress);
        port_ = plain.port();
        // The second port is reserved in either case but used only with TLS; 0 tells WriteConfig
        // to leave TLS out.
        tlsPort_ = ServesTls(options) ? secure.port() : 0;
    }
    // This must follow the choice of ports, which the config names, and come before the launch
    // that reads it.
    WriteConfig(options);
    const std::string config = directory_ + "/ngircd.conf";
    const std::string log = directory_ + "/ngircd.log";
    // -n keeps ngircd in the foreground, so pid_ stays the process to wait for and to stop.
    pid_ = StartLogged(kNgircd, {"-n", "-f", config}, log);
    if (pid_ > 0 && WaitUntilAccepting(pid_, options.listenAddress, {port_, tlsPort_}))
        return true;
    // Ends a server that was launched but did not accept connections, so that the next try starts
    // afresh.
    Stop();
    return false;
}

void NgircdServer::Stop() {
    StopProcess(pid_);
}

std::string NgircdServer::Log() const {
    return ReadWholeFile(directory_ + "/ngircd.log");
}

} // namespace orvex::test
