// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/InspircdServer.h"

#include "tests/support/LineSocket.h"
#include "tests/support/ServerProcess.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace orvex::test {
namespace {

constexpr const char* kInspircd = "/usr/sbin/inspircd";
constexpr const char* kModuleDirectory = "/usr/lib/inspircd/modules";
// The port is free when chosen but can be taken before InspIRCd binds it; each further try picks
// another.
constexpr int kStartTries = 3;

// WriteConfig loads each of these with a module tag. The ircv3 modules offer their capabilities
// through "cap", and "joinflood" brings channel mode +j.
constexpr const char* kModules[] = {
    "cap",          "ircv3",         "ircv3_capnotify", "ircv3_chghost", "ircv3_ctctags",
    "ircv3_msgid",  "ircv3_servertime", "namesx",       "uhnames",       "chghost",
    "joinflood",
};

} // namespace

// Without a directory nothing is started and pid_ stays -1, so IsRunning() is false.
InspircdServer::InspircdServer() : directory_(MakeServerDirectory("inspircd")) {
    if (directory_.empty())
        return;
    for (int attempt = 0; attempt < kStartTries; ++attempt) {
        if (StartOnce())
            return;
    }
}

// The server goes before its directory, which holds its config and log. A failed removal is
// ignored, since a destructor must not throw.
InspircdServer::~InspircdServer() {
    Stop();
    if (!directory_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
}

// Limits are wide so that a test's bursts are never throttled or cut.
void InspircdServer::WriteConfig() const {
    std::ofstream config(directory_ + "/inspircd.conf");
    config << "<server name=\"" << kServerName << "\" description=\"Orvex test server\" network=\""
           << kNetwork << "\">\n"
           << "<admin name=\"Test\" nick=\"test\" email=\"test@127.0.0.1\">\n"
           << "<bind address=\"127.0.0.1\" port=\"" << port_ << "\" type=\"clients\">\n"
           << "<connect allow=\"*\" timeout=\"60\" pingfreq=\"120\" hardsendq=\"1048576\""
              " softsendq=\"65536\" recvq=\"65536\" localmax=\"1000\" globalmax=\"1000\""
              " useident=\"no\" resolvehostnames=\"no\" threshold=\"1000\""
              " commandrate=\"1000000\">\n"
           << "<path configdir=\"" << directory_ << "\" datadir=\"" << directory_
           << "\" logdir=\"" << directory_ << "\" moduledir=\"" << kModuleDirectory << "\">\n"
           << "<options defaultmodes=\"not\">\n"
           << "<performance clonesonconnect=\"no\" timeskipwarn=\"0\">\n"
           << "<dns timeout=\"1\" server=\"127.0.0.1\">\n";
    for (const char* module : kModules)
        config << "<module name=\"" << module << "\">\n";
}

bool InspircdServer::StartOnce() {
    {
        // Held only long enough to learn a free port: while this object lives, the port is bound
        // and InspIRCd could not take it.
        const RefusingPort free;
        port_ = free.port();
    }
    WriteConfig();
    // With --nofork the server stays in the process that StartLogged began, so pid_ is the one to
    // stop.
    std::vector<std::string> arguments = {"--config=" + directory_ + "/inspircd.conf", "--nofork",
                                          "--nopid"};
    // It refuses to run as root unless told that this is meant.
    if (::geteuid() == 0)
        arguments.push_back("--runasroot");
    pid_ = StartLogged(kInspircd, arguments, directory_ + "/inspircd.log");
    if (pid_ > 0 && WaitUntilAccepting(pid_, "127.0.0.1", {port_}))
        return true;
    // Ends a server that ran but did not accept in time, before the next try rewrites its config.
    Stop();
    return false;
}

// Can run more than once, as the destructor calls it even after a test did, and with pid_ at -1
// when no directory was made.
void InspircdServer::Stop() {
    StopProcess(pid_);
}

// The log is removed with the directory, so a test must read it while this object lives.
std::string InspircdServer::Log() const {
    return ReadWholeFile(directory_ + "/inspircd.log");
}

} // namespace orvex::test
