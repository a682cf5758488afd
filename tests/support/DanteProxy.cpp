// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/DanteProxy.h"

#include "tests/support/LineSocket.h"
#include "tests/support/ServerProcess.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace orvex::test {
namespace {

constexpr const char* kDanted = "/usr/sbin/danted";
// Another process can take the chosen port before danted binds it, so each try picks a new one.
constexpr int kStartTries = 3;

} // namespace

DanteProxy::DanteProxy() : directory_(MakeServerDirectory("danted")) {
    if (directory_.empty())
        return;
    for (int attempt = 0; attempt < kStartTries; ++attempt) {
        if (StartOnce())
            return;
    }
}

// The process is stopped first, as its config and logs are in the directory. The error_code
// overload keeps a failed removal from throwing out of the destructor.
DanteProxy::~DanteProxy() {
    Stop();
    if (!directory_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
}

// Run as root it drops to nobody for its work; as anyone else it stays who
// it is. Host names are resolved by the proxy, as a SOCKS5 client asks.
void DanteProxy::WriteConfig() const {
    // Written anew for each try, because port_ changes. The stream closes on return, so the file
    // is complete before danted starts.
    std::ofstream config(directory_ + "/danted.conf");
    config << "logoutput: " << directory_ << "/danted.log\n"
           << "internal: 127.0.0.1 port = " << port_ << "\n"
           << "external: 127.0.0.1\n"
           << "clientmethod: none\n"
           << "socksmethod: none\n";
    if (::geteuid() == 0)
        config << "user.privileged: root\nuser.unprivileged: nobody\n";
    config << "client pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }\n"
           << "socks pass { from: 127.0.0.0/8 to: 127.0.0.0/8 log: connect }\n"
           << "socks block { from: 0.0.0.0/0 to: 0.0.0.0/0 }\n";
}

bool DanteProxy::StartOnce() {
    {
        // RefusingPort keeps the port bound while it lives; the block ends it so that danted can
        // bind the port.
        const RefusingPort free;
        port_ = free.port();
    }
    WriteConfig();
    pid_ = StartLogged(
        kDanted, {"-f", directory_ + "/danted.conf", "-N", "1", "-p", directory_ + "/danted.pid"},
        directory_ + "/danted.out");
    if (pid_ > 0 && WaitUntilAccepting(pid_, "127.0.0.1", {port_}))
        return true;
    // A process that started but never accepted must not linger beside the next try.
    Stop();
    return false;
}

void DanteProxy::Stop() {
    if (pid_ > 0)
        StopProcess(pid_);
}

// danted.out has what the process printed, danted.log what it wrote by its logoutput setting.
std::string DanteProxy::Log() const {
    return ReadWholeFile(directory_ + "/danted.out") + ReadWholeFile(directory_ + "/danted.log");
}

} // namespace orvex::test
