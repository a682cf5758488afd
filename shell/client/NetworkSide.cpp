// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/client/NetworkSide.h"

namespace orvex {
namespace {

// Picks the data link NetworkSide is built with: the two functions count only as a pair, and if
// either is empty a default DataConnection is used.
DataConnection MakeLink(DataConnection::Establish establish, DataConnection::Release release) {
    if (establish && release)
        return DataConnection(std::move(establish), std::move(release));
    return DataConnection();
}

} // namespace

NetworkSide::NetworkSide(DataConnection::Establish establish, DataConnection::Release release)
    : dataLink(MakeLink(std::move(establish), std::move(release))) {}

} // namespace orvex
