// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <sys/types.h>
#include <vector>

namespace orvex::test {

// What the real-server fixtures share: a fresh directory for each server's
// files, the process with its output in a log, and its start and end.

// A new directory "<prefix>-XXXXXX" under $ORVEX_TEST_TMP (or /tmp) that a
// server dropping to nobody can still read; empty when it could not be made.
std::string MakeServerDirectory(const std::string& prefix);

// Starts program with the arguments, stdout and stderr appended to logPath;
// -1 when fork failed.
pid_t StartLogged(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& logPath);

// Waits (at most five seconds) until every port of address accepts a
// connection; false, and pid set to -1, when the process exited first.
bool WaitUntilAccepting(pid_t& pid, const std::string& address,
                        std::initializer_list<std::uint16_t> ports);

// SIGTERM, then SIGKILL after five seconds; pid is -1 afterwards.
void StopProcess(pid_t& pid);

std::string ReadWholeFile(const std::string& path);

} // namespace orvex::test
