// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ClientSettings.h"

#include "tests/platform/store/TemporaryStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Every saved field differs between the two versions 0 and 1.
void Fill(ClientSettings& settings, int version) {
    // The tag ends up in nearly every string below, so a record mixing fields of both versions
    // equals neither of them.
    const QString tag = QString::number(version);
    settings.FullName = u"Full Name "_s + tag;
    settings.Email = u"me"_s + tag + u"@example.org"_s;
    settings.Nick = u"nick"_s + tag;
    settings.User = u"user"_s + tag;
    settings.T9 = version;
    settings.NewMsgSound = version;
    settings.PreventSuspend = 1 - version;
    // SaveForever fills the same object again and again; without the clear each round would add
    // five more networks.
    settings.Networks.clear();
    for (int index = 0; index < 5; ++index) {
        Network network;
        network.name = u"Net %1 v%2"_s.arg(index).arg(tag);
        // Version 0 uses ports 6660 to 6664 and version 1 ports 6670 to 6674, so no port belongs
        // to both.
        network.servers = {{u"irc%1.v%2.example"_s.arg(index).arg(tag),
                            static_cast<std::uint16_t>(6660 + index + 10 * version), version != 0,
                            QString(64, version ? u'b' : u'c')}};
        network.login.serverPassword = u"secret-"_s + tag;
        network.codePage = version ? 1251u : 65001u;
        network.channels = {{u"#v"_s + tag, u"key-"_s + tag}};
        settings.Networks.push_back(network);
    }
    settings.ActiveNetwork = version ? 4 : 2;
    // The tag is captured by copy, because the callback outlives this call.
    settings.SetOpenSoundFileField([tag] { return u"/sounds/"_s + tag + u".wav"_s; });
}

// The whole record, compared at once.
SettingsRecord Expected(int version) {
    ClientSettings settings;
    Fill(settings, version);
    // Nothing is saved here, so the path that the callback would supply is written into the field
    // directly.
    settings.SndFile = u"/sounds/"_s + QString::number(version) + u".wav"_s;
    return settings.Record();
}

// Runs in the forked child until it is killed. Odd rounds write version 1 and even rounds version
// 0, so the first save already replaces the version 0 stored by the parent. The death signal ends
// the loop if the test process itself dies.
[[noreturn]] void SaveForever() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ClientSettings settings;
    for (int round = 1;; ++round) {
        Fill(settings, round % 2);
        settings.SaveSettings();
    }
}

// Each of 40 runs forks a saving child, kills it after 1 to 40 ms and loads what it left. The
// store is not reset between runs, so a later run starts from whatever the previous kill left.
TEST(CrashSafety, AKilledSaveLeavesTheOldOrTheNewSettingsWhole) {
    TemporaryStore store;
    {
        ClientSettings first;
        Fill(first, 0);
        // Saved before the first fork, so that a child killed before its first save is done still
        // leaves a whole version to load.
        ASSERT_TRUE(first.SaveSettings());
    }
    const SettingsRecord versions[] = {Expected(0), Expected(1)};
    // The fixed seed repeats the same delays; where in a save the kill lands still depends on
    // scheduling.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(1000, 40000);
    int seen[2] = {0, 0};
    for (int run = 0; run < 40; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveForever();
        ::usleep(delayUs(random));
        ::kill(child, SIGKILL);
        // The signal is delivered asynchronously. Waiting reaps the child and makes sure it no
        // longer writes when the store is loaded.
        int status = 0;
        ::waitpid(child, &status, 0);

        ClientSettings loaded;
        ASSERT_TRUE(loaded.LoadSettings())
            << "run " << run << ": " << loaded.LastStoreError().toStdString();
        const bool whole = loaded.Record() == versions[0] || loaded.Record() == versions[1];
        ASSERT_TRUE(whole) << "run " << run << ": " << loaded.Nick.toStdString();
        ++seen[loaded.Record() == versions[1] ? 1 : 0];
    }
    EXPECT_GT(seen[0] + seen[1], 0);
    std::cout << "old/new after kill: " << seen[0] << "/" << seen[1] << "\n";
}

} // namespace
} // namespace orvex
