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
    const QString tag = QString::number(version);
    settings.FullName = u"Full Name "_s + tag;
    settings.Email = u"me"_s + tag + u"@example.org"_s;
    settings.Nick = u"nick"_s + tag;
    settings.User = u"user"_s + tag;
    settings.T9 = version;
    settings.NewMsgSound = version;
    // This one runs against the version number so that it differs between the versions as well: 1
    // for version 0 and 0 for version 1.
    settings.PreventSuspend = 1 - version;
    // The port holds both slot and version: slot 3 gets 6663 or 6673. The step of 10 is larger
    // than the slot count, so no port occurs in both versions.
    for (int slot = 0; slot < kServerSlotCount; ++slot) {
        settings.Servers[slot] = {u"irc%1.v%2.example"_s.arg(slot).arg(tag),
                                  u"secret-"_s + tag,
                                  static_cast<std::uint16_t>(6660 + slot + 10 * version),
                                  version ? 1251u : 65001u,
                                  version != 0,
                                  QString(64, version ? u'b' : u'c')};
    }
    settings.aserv = version ? 4 : 2;
    // A save stores the sound file and aserv only while this callback is set. It captures the tag
    // by value because it is called after Fill has returned.
    settings.SetOpenSoundFileField([tag] { return u"/sounds/"_s + tag + u".wav"_s; });
}

// Joins the saved fields into one text, so a single comparison covers them all and a failure
// message shows which parts were mixed.
QString Signature(const ClientSettings& settings) {
    QStringList parts{settings.FullName, settings.Email,  settings.Nick, settings.User,
                      settings.SndFile,  settings.Server, settings.pwd};
    for (std::uint32_t number : {settings.T9, settings.NewMsgSound, settings.PreventSuspend,
                                 settings.aserv, settings.Port, settings.CodePage})
        parts << QString::number(number);
    for (const ServerEntry& entry : settings.Servers)
        parts << entry.address << entry.password << QString::number(entry.port)
              << QString::number(entry.codePage) << QString::number(entry.tls)
              << entry.trustedFingerprint;
    return parts.join(u'|');
}

// Gives the signature that a load must produce. Fill leaves the active fields alone, so they are
// copied here from the slot that aserv names, as a load does. Version 1 uses slot 4:
// irc4.v1.example, port 6674, code page 1251.
QString ExpectedSignature(int version) {
    ClientSettings settings;
    Fill(settings, version);
    const ServerEntry& active = settings.Servers[settings.aserv];
    settings.Server = active.address;
    settings.pwd = active.password;
    settings.Port = active.port;
    settings.CodePage = active.codePage;
    settings.SndFile = u"/sounds/"_s + QString::number(version) + u".wav"_s;
    return Signature(settings);
}

// Runs in the forked child until it is killed. The versions alternate, beginning with 1, so a kill
// can interrupt a change in either direction.
[[noreturn]] void SaveForever() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ClientSettings settings;
    for (int round = 1;; ++round) {
        Fill(settings, round % 2);
        settings.SaveSettings();
    }
}

TEST(CrashSafety, AKilledSaveLeavesTheOldOrTheNewSettingsWhole) {
    TemporaryStore store;
    {
        ClientSettings first;
        Fill(first, 0);
        ASSERT_TRUE(first.SaveSettings());
    }
    const QString versions[] = {ExpectedSignature(0), ExpectedSignature(1)};
    // The fixed seed gives the same delays in each run of the test. They range from 1 to 40
    // milliseconds so that the kills hit different moments of a save.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(1000, 40000);
    int seen[2] = {0, 0};
    for (int run = 0; run < 40; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // SaveForever does not return, so the child never reaches the parent's checks below.
        if (child == 0)
            SaveForever();
        ::usleep(delayUs(random));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure that it is gone, along with its open files, before the
        // parent loads the store.
        int status = 0;
        ::waitpid(child, &status, 0);

        ClientSettings loaded;
        ASSERT_TRUE(loaded.LoadSettings())
            << "run " << run << ": " << loaded.LastStoreError().toStdString();
        const QString signature = Signature(loaded);
        // Any other text means that fields of both versions were mixed, or that some were lost.
        const bool whole = signature == versions[0] || signature == versions[1];
        ASSERT_TRUE(whole) << "run " << run << ": " << signature.toStdString();
        ++seen[signature == versions[1] ? 1 : 0];
    }
    EXPECT_GT(seen[0] + seen[1], 0);
    std::cout << "old/new after kill: " << seen[0] << "/" << seen[1] << "\n";
}

} // namespace
} // namespace orvex
