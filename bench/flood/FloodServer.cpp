// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/flood/FloodServer.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Launches a Python script as a child process with its stdout on a pipe and turns the lines it
// prints into times and handler calls. The constructor blocks until the first line gives the port,
// then hands the stream to a reader thread, which passes each further line through Record. The
// destructor stops the child first, which ends the stream and lets the thread finish.
extern char** environ;

namespace orvex::bench {
namespace {

pid_t Spawn(const std::vector<std::string>& arguments, int stdoutFd) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawnp finds the end of the arguments by this null; the pointers before it borrow from
    // `arguments`, which outlives the call.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// "port 40123" gives 40123; a missing or unreadable number gives 0.
std::int64_t SecondWord(const std::string& line) {
    std::istringstream words(line);
    std::string first;
    std::int64_t value = 0;
    words >> first >> value;
    return value;
}

bool StartsWith(const std::string& line, const char* word) {
    return line.rfind(word, 0) == 0;
}

} // namespace

FloodServer::FloodServer(std::int64_t lines, std::int64_t progressEvery, bool names,
                         ReportHandler handler)
    : handler_(std::move(handler)) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return;
    std::vector<std::string> arguments{"python3", ORVEX_FLOOD_SERVER_SCRIPT, std::to_string(lines),
                                       "--progress", std::to_string(progressEvery)};
    if (names)
        arguments.emplace_back("--names");
    pid_ = Spawn(arguments, pipeFds[1]);
    // The parent must drop its write end, or the reader would never see end of file after the
    // child exits.
    close(pipeFds[1]);
    FILE* reports = fdopen(pipeFds[0], "r");
    char first[64] = {};
    if (pid_ < 0 || !reports || !fgets(first, sizeof first, reports) ||
        !StartsWith(first, "port ")) {
        if (reports)
            fclose(reports);
        return;
    }
    port_ = static_cast<int>(SecondWord(first));
    reader_ = std::thread([this, reports] {
        char buffer[4096];
        while (fgets(buffer, sizeof buffer, reports)) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            Record(line);
        }
        fclose(reports);
        times.ended = true;
        if (handler_)
            handler_("eof");
    });
}

FloodServer::~FloodServer() {
    // The check matters: kill with a pid of -1 would signal every process this user may signal.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (reader_.joinable())
        reader_.join();
}

// Runs on the reader thread. Only the first nonzero "typed" time is kept, and `times` is updated
// before the handler runs, so the handler can read the new value.
void FloodServer::Record(const std::string& line) {
    if (StartsWith(line, "start "))
        times.start = SecondWord(line);
    else if (StartsWith(line, "half "))
        times.half = SecondWord(line);
    else if (StartsWith(line, "typed ") && times.typed == 0)
        times.typed = SecondWord(line);
    else if (StartsWith(line, "pong "))
        times.pong = SecondWord(line);
    else if (StartsWith(line, "closed") || StartsWith(line, "error"))
        times.ended = true;
    if (handler_)
        handler_(line);
}

} // namespace orvex::bench
