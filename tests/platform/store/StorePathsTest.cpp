// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/StorePaths.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Sets an environment variable, or unsets it, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<QByteArray> value)
        : name_(name),
          before_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        Set(value);
    }
    ~ScopedVariable() { Set(before_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }

    const char* name_;
    std::optional<QByteArray> before_;
};

struct PathsRow {
    const char* label;
    std::optional<QByteArray> configHome;
    std::optional<QByteArray> dataHome;
    QString settingsFile;
    QString keyFile;
    QString logsFolder;
};

// The files users have today, for each way the XDG variables can be given;
// HOME is /home/ada for every row. A relative value is no base at all under
// the XDG rules, so it means the default, as an unset or empty one does.
const PathsRow kPathsRows[] = {
    {"both set", "/srv/conf", "/srv/data", u"/srv/conf/orvex/settings.db"_s,
     u"/srv/data/orvex/secret.key"_s, u"/srv/data/orvex/logs"_s},
    {"both unset", std::nullopt, std::nullopt, u"/home/ada/.config/orvex/settings.db"_s,
     u"/home/ada/.local/share/orvex/secret.key"_s, u"/home/ada/.local/share/orvex/logs"_s},
    {"both empty", "", "", u"/home/ada/.config/orvex/settings.db"_s,
     u"/home/ada/.local/share/orvex/secret.key"_s, u"/home/ada/.local/share/orvex/logs"_s},
    {"both relative", "conf", "./data", u"/home/ada/.config/orvex/settings.db"_s,
     u"/home/ada/.local/share/orvex/secret.key"_s, u"/home/ada/.local/share/orvex/logs"_s},
    {"config set, data unset", "/srv/conf", std::nullopt, u"/srv/conf/orvex/settings.db"_s,
     u"/home/ada/.local/share/orvex/secret.key"_s, u"/home/ada/.local/share/orvex/logs"_s},
    {"config unset, data set", std::nullopt, "/srv/data", u"/home/ada/.config/orvex/settings.db"_s,
     u"/srv/data/orvex/secret.key"_s, u"/srv/data/orvex/logs"_s},
    {"a trailing slash", "/srv/conf/", "/srv/data//", u"/srv/conf/orvex/settings.db"_s,
     u"/srv/data/orvex/secret.key"_s, u"/srv/data/orvex/logs"_s},
};

TEST(StorePaths, AreTheFoldersUsersHaveForEachEnvironment) {
    const ScopedVariable home("HOME", "/home/ada");
    for (const PathsRow& row : kPathsRows) {
        SCOPED_TRACE(row.label);
        const ScopedVariable config("XDG_CONFIG_HOME", row.configHome);
        const ScopedVariable data("XDG_DATA_HOME", row.dataHome);
        EXPECT_EQ(SettingsFilePath().toStdString(), row.settingsFile.toStdString());
        EXPECT_EQ(SecretKeyFilePath().toStdString(), row.keyFile.toStdString());
        EXPECT_EQ(ChatLogsFolderPath().toStdString(), row.logsFolder.toStdString());
    }
}

} // namespace
} // namespace orvex
