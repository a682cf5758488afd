// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ZncServer.h"

#include "tests/support/LineSocket.h"
#include "tests/support/ServerProcess.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace orvex::test {
namespace {

// Runs a real ZNC as a child process for the life of one object. The constructor creates the data
// folder, picks a port, writes the configuration, starts ZNC and waits for it to accept
// connections. The order matters, as the files must exist before they change owner and before ZNC
// reads them. The destructor stops the process before it deletes the folder ZNC writes to.
constexpr const char* kZnc = "/usr/bin/znc";
constexpr const char* kSetpriv = "/usr/bin/setpriv";

// The iterator lists what is inside the folder but not the folder itself, hence the separate chown
// at the end. On false the constructor starts ZNC as the current user.
bool RunsAsNobody(const std::string& directory) {
    std::error_code failed;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory, failed)) {
        if (::chown(entry.path().c_str(), 65534, 65534) != 0)
            return false;
    }
    return !failed && ::chown(directory.c_str(), 65534, 65534) == 0;
}

} // namespace

ZncServer::ZncServer(std::uint16_t ircPort) : directory_(MakeServerDirectory("znc")) {
    if (directory_.empty())
        return;
    {
        // The port number is copied out and free is destroyed with this block, before ZNC binds
        // the port.
        const RefusingPort free("127.0.0.1");
        port_ = free.port();
    }
    WriteConfig(ircPort);
    const std::vector<std::string> arguments{"--foreground", "--datadir", directory_};
    // Run as root, ZNC waits half a minute before it starts; a test run as
    // root (a container's) runs it as nobody, who owns its folder then.
    if (::geteuid() == 0 && RunsAsNobody(directory_)) {
        // setpriv changes the user and group, then replaces itself with ZNC, so pid_ is ZNC's own
        // process. --foreground keeps it that way, and StopProcess can reach it.
        std::vector<std::string> dropped{"--reuid=65534", "--regid=65534", "--clear-groups", kZnc};
        dropped.insert(dropped.end(), arguments.begin(), arguments.end());
        pid_ = StartLogged(kSetpriv, dropped, directory_ + "/znc.log");
    } else {
        pid_ = StartLogged(kZnc, arguments, directory_ + "/znc.log");
    }
    // The result arrives through pid_, which becomes -1 when ZNC exits early and so turns
    // IsRunning() false.
    if (pid_ > 0)
        WaitUntilAccepting(pid_, "127.0.0.1", {port_});
}

ZncServer::~ZncServer() {
    StopProcess(pid_);
    if (!directory_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
}

std::string ZncServer::LoginPassword() {
    return std::string(kUser) + "/" + kNetwork + ":" + kPassword;
}

std::string ZncServer::Log() const {
    return ReadWholeFile(directory_ + "/znc.log");
}

void ZncServer::WriteConfig(std::uint16_t ircPort) const {
    std::filesystem::create_directories(directory_ + "/configs");
    std::ofstream config(directory_ + "/configs/znc.conf");
    // The "plain#" prefix tells ZNC that the password is given unhashed. port_ is where clients
    // connect, ircPort the server ZNC itself connects to.
    config << "Version = 1.8.2\n"
           << "<Listener plain>\n"
           << "  Host = 127.0.0.1\n"
           << "  Port = " << port_ << "\n"
           << "  IPv4 = true\n  IPv6 = false\n  SSL = false\n  AllowWeb = false\n"
           << "</Listener>\n"
           << "ServerThrottle = 0\n"
           << "ConnectDelay = 1\n"
           << "<User " << kUser << ">\n"
           << "  Pass = plain#" << kPassword << "\n"
           << "  Admin = true\n"
           << "  Nick = " << kNick << "\n  AltNick = " << kNick << "_\n"
           << "  Ident = orvex\n  RealName = Orvex test\n"
           << "  <Network " << kNetwork << ">\n"
           << "    Server = 127.0.0.1 " << ircPort << "\n"
           << "    <Chan " << kChannel << ">\n    </Chan>\n"
           << "  </Network>\n"
           << "</User>\n";
}

} // namespace orvex::test
