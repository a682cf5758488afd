// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ServerProcess.h"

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

// Starts, watches and stops a server as a child process. StartLogged() yields the pid,
// WaitUntilAccepting() polls it together with the ports, and StopProcess() ends it. waitpid reaps
// the child when it reports the exit, after which the number may belong to another process; that
// is why the callers set pid to -1.
bool HasExited(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

} // namespace

std::string MakeServerDirectory(const std::string& prefix) {
    const char* base = std::getenv("ORVEX_TEST_TMP");
    std::filesystem::path root = base != nullptr ? base : "/tmp";
    std::filesystem::create_directories(root);
    std::string pattern = (root / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X characters in pattern itself, so pattern then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr)
        return {};
    // As root a server drops to nobody, who must still read its files.
    ::chmod(pattern.c_str(), 0755);
    return pattern;
}

pid_t StartLogged(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& logPath) {
    // Built before fork, so the child has only system calls left to make. The pointers borrow from
    // program and arguments.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int output = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

// A server opens its ports a moment after it starts; there is no other signal.
bool WaitUntilAccepting(pid_t& pid, const std::string& address,
                        std::initializer_list<std::uint16_t> ports) {
    const auto deadline = std::chrono::steady_clock::now() + kEventLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        // Checked before the ports: if the server quit because its port was taken, the other
        // listener would answer in its place.
        if (HasExited(pid)) {
            pid = -1;
            return false;
        }
        bool all = true;
        // Port 0 means not in use and counts as ready.
        for (const std::uint16_t port : ports)
            all = all && (port == 0 || LineSocket::Connect(address, port));
        if (all)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // On a timeout pid is kept, so the caller can still stop the process.
    return false;
}

void StopProcess(pid_t& pid) {
    // kill() with 0 or -1 would signal a whole group of processes.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!HasExited(pid)) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid = -1;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace orvex::test
