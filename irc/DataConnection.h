// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace orvex {

// The data link (a cellular or other network connection) that a phone
// platform brings up before a TCP connection can be made. The link is asked
// for once and then held for the rest of the run; Quit gives it back.
// On Linux the network is simply there: the default link manager reports a
// held link at once and releasing it does nothing.
class DataConnection {
public:
    // The link's handle, or -1 when it could not be brought up.
    using Establish = std::function<int()>;
    using Release = std::function<void(int handle)>;

    DataConnection();
    DataConnection(Establish establish, Release release);

    // Before every attempt. True when this call brought the link up; false
    // when it failed or a link was already held (no new request).
    bool BringUpDataConnection();
    // At exit, after the connection has ended.
    void ReleaseDataConnection();

    // The held link's handle, or -1 when none is held.
    int dataConnection() const { return handle_; }

private:
    Establish establish_;
    Release release_;
    int handle_ = -1;
};

} // namespace orvex
