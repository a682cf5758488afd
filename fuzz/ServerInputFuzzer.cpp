// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/ServerInput.h"

#include <cstdlib>

// A broken promise is reported like a crash, so the fuzzer keeps the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!orvex::fuzz::FeedServerInput(data, size))
        std::abort();
    return 0;
}
