// SPDX-License-Identifier: GPL-3.0-or-later
// Draws each dialog in both layouts over a 240x320 main window and saves
// it as <folder>/<dialog>-<layout>.png: dialogs_screenshots <folder>

#include "irc/TrafficCounters.h"
#include "settings/dialogs/AboutDialog.h"
#include "settings/dialogs/HandheldDialog.h"
#include "settings/dialogs/MacroListDialog.h"
#include "settings/dialogs/TrafficCounterDialog.h"
#include "settings/dialogs/TrustCertificateDialog.h"
#include "settings/dialogs/UsersListDialog.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace orvex {
namespace {

// Renders the dialogs with made-up data and reports through the exit code whether all images were
// written. main first points the store at a temporary folder, then SaveAll prepares the data and
// shows the dialogs for one layout after the other. Each goes through Save, which lets pending
// events run so that the widget is laid out and painted before it is grabbed. A failed image does
// not stop the run; the results are combined, and main turns a failure into exit code 1.
bool Save(QWidget* dialog, const QString& path) {
    QApplication::processEvents();
    const bool saved = dialog->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

bool SaveAll(const QString& folder) {
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 240, 320);
    mainWindow.show();
    // The dialogs get pointers to this line and to the main window. Both are declared before them,
    // so they are destroyed after them.
    QLineEdit inputLine;
    TrafficCounters counters;
    counters.sessionSent = 52000;
    counters.sessionReceived = 310000;
    counters.totalSent = 1048576;
    counters.totalReceived = 7340032;
    MacroListDialog macros; // reads the store of the temporary home set in main
    for (const char* text : {"Hello all!", "brb", "/join #orvex", "Good night"})
        macros.AddMacro(QString::fromLatin1(text));
    macros.SetInputLine(&inputLine);

    const UntrustedCertificate selfSigned{
        QStringLiteral("irc.example.net"),
        {QStringLiteral("The certificate is self-signed, and untrusted")},
        "3f2a9c41d07be65588c1f0e4a9b27d3c6e15f8a0b4d29e7c513a6f08e2b94d17"};

    bool saved = true;
    const struct {
        DeviceKind kind;
        const char* name;
    } layouts[] = {{DeviceKind::Smartphone, "smartphone"}, {DeviceKind::PocketPC, "pocketpc"}};
    for (const auto& layout : layouts) {
        const QString suffix = QStringLiteral("-%1.png").arg(QString::fromLatin1(layout.name));
        // The layout is fixed in the constructor, so the dialogs are built anew for each kind.
        // They are deleted at the end of each pass, before their parent window.
        std::unique_ptr<HandheldDialog> dialogs[] = {
            std::make_unique<UsersListDialog>(QStringList{"Carol", "alice", "Bob", "dave"},
                                              &inputLine, layout.kind, &mainWindow),
            std::make_unique<TrafficCounterDialog>(counters, layout.kind, &mainWindow),
            std::make_unique<AboutDialog>(layout.kind, &mainWindow),
            std::make_unique<TrustCertificateDialog>(selfSigned, layout.kind, &mainWindow),
        };
        // Paired with the dialogs by index, so both lists must keep the same order.
        const char* names[] = {"users-list", "traffic-counter", "about", "trust-certificate"};
        for (std::size_t i = 0; i < std::size(dialogs); ++i) {
            dialogs[i]->show();
            // With &= Save is called even after an earlier failure, so one bad image does not keep
            // the others from being drawn.
            saved &= Save(dialogs[i].get(), folder + "/" + QString::fromLatin1(names[i]) + suffix);
        }
        HandheldDialog* window = macros.Open(&mainWindow, layout.kind);
        saved &= Save(window, folder + QStringLiteral("/macros-list") + suffix);
        // The macros object is opened again for the next layout, so its window is closed here and
        // the events that follow are handled first.
        window->reject();
        QApplication::processEvents();
    }
    return saved;
}

} // namespace
} // namespace orvex

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // The macros dialog saves on closing: keep that away from the user's store.
    QTemporaryDir home;
    // The variables must be set before QApplication picks its platform plugin and before SaveAll
    // creates the macros dialog, which reads the store.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    return orvex::SaveAll(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
