#include "tests/support/NgircdServer.h"

#include "tests/support/LineSocket.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvex::test {
namespace {

constexpr const char* kNgircd = "/usr/sbin/ngircd";
constexpr int kStartTries = 3;

std::string MakeDirectory() {
    const char* base = std::getenv("ORVEX_TEST_TMP");
    std::filesystem::path root = base != nullptr ? base : "/tmp";
    std::filesystem::create_directories(root);
    std::string pattern = (root / "ngircd-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return {};
    // As root ngircd drops to nobody, who must still read its files.
    ::chmod(pattern.c_str(), 0755);
    return pattern;
}

std::uint16_t FreePort() {
    const RefusingPort probe;
    return probe.port();
}

bool HasExited(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

} // namespace

NgircdServer::NgircdServer(NgircdOptions options) : directory_(MakeDirectory()) {
    for (int attempt = 0; attempt < kStartTries && !directory_.empty(); ++attempt) {
        if (StartOnce(options))
            return;
    }
}

NgircdServer::~NgircdServer() {
    Stop();
    if (!directory_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
}

void NgircdServer::WriteConfig(const NgircdOptions& options) const {
    const std::string path = directory_ + "/ngircd.conf";
    std::ofstream config(path);
    config << "[Global]\n"
           << "  Name = " << kServerName << "\n"
           << "  Info = Orvex test server\n"
           << "  Listen = 127.0.0.1\n"
           << "  Ports = " << port_ << "\n"
           << "  MotdPhrase = \"" << options.motdPhrase << "\"\n"
           << "  ServerUID = 65534\n"
           << "  ServerGID = 65534\n";
    if (!options.password.empty())
        config << "  Password = " << options.password << "\n";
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
    config.close();
    ::chmod(path.c_str(), 0644);
}

bool NgircdServer::StartOnce(const NgircdOptions& options) {
    port_ = FreePort();
    WriteConfig(options);
    const std::string config = directory_ + "/ngircd.conf";
    const std::string log = directory_ + "/ngircd.log";
    pid_ = ::fork();
    if (pid_ == 0) {
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::execl(kNgircd, kNgircd, "-n", "-f", config.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid_ > 0 && WaitUntilAccepting())
        return true;
    Stop();
    return false;
}

// ngircd opens its port a moment after it starts; there is no other signal.
bool NgircdServer::WaitUntilAccepting() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        if (HasExited(pid_)) {
            pid_ = -1;
            return false;
        }
        if (LineSocket::ConnectLoopback(port_))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void NgircdServer::Stop() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!HasExited(pid_)) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
}

std::string NgircdServer::Log() const {
    std::ifstream log(directory_ + "/ngircd.log");
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
}

} // namespace orvex::test
