// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/NewMessageSound.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvex {
namespace {

// Checks which sound a new message asks for, without playing any. A recording player turns each
// request into a string, and a table pairs settings with the requests expected from them.
class RecordingPlayer final : public SoundPlayer {
public:
    void PlayFile(const QString& path) override {
        requests.push_back(QStringLiteral("file:") + path);
    }
    void PlayBuiltIn() override { requests.push_back(QStringLiteral("built-in")); }

    std::vector<QString> requests;
};

// An empty expected list means silence, and more than one entry would mean more than one sound.
struct SoundCase {
    const char* description;
    SoundSettings settings;
    std::vector<QString> expected;
};

TEST(NewMessageSound, FollowsTheSwitchThenTheFileThenTheBuiltInChime) {
    const std::vector<SoundCase> cases = {
        {"switched off, no file", {false, QString()}, {}},
        {"switched off, a file", {false, QStringLiteral("/tmp/ding.wav")}, {}},
        {"switched on, a file", {true, QStringLiteral("/tmp/ding.wav")}, {"file:/tmp/ding.wav"}},
        {"switched on, relative name", {true, QStringLiteral("message.wav")}, {"file:message.wav"}},
        {"switched on, no file", {true, QString()}, {"built-in"}},
    };
    // A fresh player for each case keeps earlier requests out of the comparison.
    for (const SoundCase& c : cases) {
        RecordingPlayer player;
        PlayNewMessageSound(c.settings, player);
        EXPECT_EQ(player.requests, c.expected) << c.description;
    }
}

} // namespace
} // namespace orvex
