// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/DataConnection.h"

#include <utility>

namespace orvex {
namespace {

// Any value except -1 would do, because -1 alone means that no link is held.
constexpr int kAlwaysOnLink = 0;

} // namespace

DataConnection::DataConnection() : DataConnection([] { return kAlwaysOnLink; }, [](int) {}) {}

DataConnection::DataConnection(Establish establish, Release release)
    : establish_(std::move(establish)), release_(std::move(release)) {}

bool DataConnection::BringUpDataConnection() {
    if (handle_ != -1)
        return false;
    handle_ = establish_();
    return handle_ != -1;
}

void DataConnection::ReleaseDataConnection() {
    // The handle is cleared before the callback runs, so a repeated call, even one from inside
    // release_, finds -1 and does nothing.
    const int handle = std::exchange(handle_, -1);
    if (handle != -1)
        release_(handle);
}

} // namespace orvex
