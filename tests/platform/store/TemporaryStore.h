// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orvex {

// A fresh per-user store for one test: XDG_CONFIG_HOME and XDG_DATA_HOME
// point into a temporary folder for as long as the object lives.
class TemporaryStore {
public:
    TemporaryStore() : dir_(Root() + QStringLiteral("/store-XXXXXX")) {
        UseConfigHome(dir_.path() + QStringLiteral("/config"));
        UseDataHome(dir_.path() + QStringLiteral("/data"));
    }

    QString Path() const { return dir_.path(); }
    QString SettingsFile() const { return configHome_ + QStringLiteral("/orvex/settings.db"); }
    QString KeyFile() const { return dataHome_ + QStringLiteral("/orvex/secret.key"); }

    void UseConfigHome(const QString& path) {
        configHome_ = path;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
    }
    void UseDataHome(const QString& path) {
        dataHome_ = path;
        qputenv("XDG_DATA_HOME", QFile::encodeName(path));
    }

    // Every byte the store has on disk for the settings.
    QByteArray SettingsBytes() const {
        QByteArray all;
        for (const QString& name : {SettingsFile(), SettingsFile() + QStringLiteral("-journal")}) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }

private:
    static QString Root() {
        const QByteArray root = qgetenv("ORVEX_TEST_TMP");
        const QString path = root.isEmpty() ? QDir::tempPath() : QFile::decodeName(root);
        QDir().mkpath(path);
        return path;
    }

    QTemporaryDir dir_;
    QString configHome_;
    QString dataHome_;
};

} // namespace orvex
