// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/html/HtmlView.h"
#include "platform/shell/DeviceKind.h"
#include "resources/Translations.h"
#include "resources/Version.h"
#include "settings/ClientSettings.h"
#include "shell/ClientWindow.h"
#include "shell/client/CommandLine.h"
#include "shell/DisplayFailure.h"
#include "shell/RuntimeFolder.h"
#include "shell/SingleInstance.h"
#include "shell/TerminationSignals.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>

namespace {

constexpr char kTitle[] = "Orvex";
constexpr char kDesktopId[] = "org.orvex.Orvex";
constexpr int kStartFailedExitCode = 1;

// Decodes the arguments by hand, because the QApplication that could supply them does not exist
// yet. The program's own name stays at index 0.
QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int StartFailed(const QString& why) {
    std::fprintf(stderr, "orvex: %s\n", qPrintable(why));
    return kStartFailedExitCode;
}

} // namespace

// Start-up runs from the step that needs least to the one that needs most: command line, display,
// language, instance check, window, then the first connection. Several steps can end the process
// early. What they build lives in this stack frame until the event loop returns.
int main(int argc, char* argv[]) {
    using namespace orvex;
    // Read before the application exists, so that --help and --version work
    // without a display.
    const CommandLine commandLine = ParseCommandLine(Arguments(argc, argv));
    if (commandLine.action != CommandLineAction::Run) {
        std::FILE* out = commandLine.action == CommandLineAction::Print ? stdout : stderr;
        std::fputs(commandLine.text.toLocal8Bit().constData(), out);
        return commandLine.exitCode;
    }

    // Has to stand before the QApplication line, with Opened() right after it: Qt ends the process
    // inside that constructor when it cannot open a display, so nothing later in main could report
    // it.
    DisplayFailureGuard display;
    QApplication application(argc, argv);
    display.Opened();
    QApplication::setApplicationName(QStringLiteral("orvex"));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    // The language comes before the window, so that the texts and the layout direction are settled
    // when the first widget is built.
    const LanguageInUse language = UseLanguage(StoredLanguage(), TranslationsFolder());
    QGuiApplication::setLayoutDirection(language.direction);

    const QString name = QString::fromLatin1(InstanceName);
    const RuntimeFolder folder =
        FindRuntimeFolder(UserRuntimeFolderPlaces(LongestInstanceFileName(name)));
    if (folder.path.isEmpty())
        return StartFailed(
            QStringLiteral("no private folder for the instance lock and socket:\n  ") +
            folder.problems.join(QStringLiteral("\n  ")));
    const QString handOver = commandLine.server ? commandLine.server->ToUrl() : QString();
    InstanceCheck instance =
        SingleInstanceCheck(folder.path, name, QString::fromLatin1(kTitle), handOver);
    // The running instance takes over here, so this start ends as a success; Failed below ends
    // with code 1.
    if (instance.result == InstanceCheckResult::OtherRaised)
        return 0;
    if (instance.result == InstanceCheckResult::Failed)
        return StartFailed(instance.error);

    const DeviceChoice choice = DetectDeviceChoice();
    const DeviceKind kind = choice.kind;
    ClientWindow window(kind);
    if (choice.followsWidth)
        window.FollowWidth();
    const QRect workArea = QApplication::primaryScreen()->availableGeometry();
    if (!InitializeHtmlViewClass()) {
        QMessageBox::critical(
            nullptr, QCoreApplication::translate("main", "Error"),
            QCoreApplication::translate("main", "Unable to initialize HTML control"));
        // A POSIX shell sees 255, as only the low eight bits of the status survive.
        return -1;
    }
    // The handhelds' window is the screen; the desktop's finds its own place.
    if (IsHandheld(kind))
        window.setGeometry(workArea);
    // Without its soft keys the window could not be worked, so none is shown.
    if (!window.Create())
        return -1;
    window.show();
    QuitOnTerminationSignals([&window] { window.RunCommand(CommandId::Quit); });
    instance.guard->SetWindow(&window, QString::fromLatin1(kTitle), [&window](const QString& url) {
        window.Controller().OpenServerAddress(url);
    });
    if (commandLine.server)
        window.Controller().OpenCommandLineServer(*commandLine.server);
    else
        window.Controller().ConnectAtStart();
    const int result = QApplication::exec();
    // Locals die in reverse order, so the window goes before instance does. The guard has to let
    // go of the pointer, and of the callback that refers to the window, while the window still
    // exists.
    instance.guard->SetWindow(nullptr, QString());
    return result;
}
