// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: the real main window, on a fresh profile, connected to a flood
// server of its own on 127.0.0.1 that sends N channel lines and then a PING.
// Prints the lines per second (N over the time until the PONG came back), the
// CPU seconds of the client, its peak resident memory and how long a line
// typed half way through the flood took to reach the server.
//
// The window is the one the program builds, driven in this process the way
// the program's entry drives it, under the platform QT_QPA_PLATFORM names
// (offscreen unless set). It is connected by the menu's own Connect command,
// and the line is typed as key events sent to its window, through the same
// event queue and dispatch a key of the window system takes.
//
// With --names the server sends N member names of the channel instead, in
// names replies of 200, and the figures are per name.
//
//   orvex_flood_bench [N] [--names] [--rss-every K] [--timeout SECONDS]
#include "bench/flood/FloodServer.h"
#include "irc/MemberList.h"
#include "platform/html/HtmlView.h"
#include "platform/shell/DeviceKind.h"
#include "settings/ClientSettings.h"
#include "shell/ClientWindow.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QInputDevice>
#include <QKeyEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace orvex::bench {
namespace {

constexpr int kFrameMs = 16;
const char* const kTypedText = "typed during the flood";

struct Options {
    std::int64_t lines = 20000;
    std::int64_t rssEvery = 0;
    int timeoutSeconds = 900;
    bool names = false;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--rss-every") == 0 && hasValue)
            options.rssEvery = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], "--timeout") == 0 && hasValue)
            options.timeoutSeconds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--names") == 0)
            options.names = true;
        else
            options.lines = std::atoll(argv[i]);
    }
    return options;
}

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// "VmRSS" or "VmHWM" of this process, in kilobytes.
long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return -1;
}

// A profile of its own, as on a first start.
bool UseFreshProfile(const QTemporaryDir& profile) {
    const QString root = profile.path();
    for (const char* folder : {"config", "data", "run"})
        if (!QDir(root).mkpath(QString::fromLatin1(folder)))
            return false;
    QFile::setPermissions(root + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/run")));
    return true;
}

// What a user would enter in Preferences: the server of the first network.
bool PointSettingsAt(int port) {
    ClientSettings settings;
    settings.LoadSettings();
    settings.Nick = QStringLiteral("bencher");
    settings.ActiveNetwork = 0;
    Network& network = settings.CurrentNetwork();
    network.servers = {{QStringLiteral("127.0.0.1"), static_cast<std::uint16_t>(port)}};
    network.codePage = 65001;
    return settings.SaveSettings();
}

int KeyOf(char c) {
    if (c >= 'a' && c <= 'z')
        return Qt::Key_A + (c - 'a');
    if (c >= '0' && c <= '9')
        return Qt::Key_0 + (c - '0');
    return Qt::Key_Space;
}

// Safe from any thread: posted events are queued for the window's thread.
void TypeLine(QWindow* window, const char* text) {
    const auto press = [window](int key, const QString& textOfKey) {
        QCoreApplication::postEvent(
            window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, textOfKey));
        QCoreApplication::postEvent(
            window, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, textOfKey));
    };
    for (const char* c = text; *c; ++c)
        press(KeyOf(*c), QString(QLatin1Char(*c)));
    press(Qt::Key_Return, QStringLiteral("\r"));
}

struct Samples {
    std::mutex mutex;
    std::vector<std::pair<std::int64_t, long>> rss; // lines sent, VmRSS kB
    std::int64_t typedAt = 0;
    double cpuAtStart = 0;
    double cpuAtPong = 0;
};

void RecordReport(const std::string& line, Samples& samples, QWindow* window) {
    std::lock_guard lock(samples.mutex);
    if (line.rfind("start ", 0) == 0) {
        samples.cpuAtStart = CpuSeconds();
    } else if (line.rfind("half ", 0) == 0) {
        samples.typedAt = NowNs();
        TypeLine(window, kTypedText);
    } else if (line.rfind("sent ", 0) == 0) {
        std::istringstream words(line.substr(5));
        std::int64_t sent = 0;
        words >> sent;
        samples.rss.emplace_back(sent, StatusKilobytes("VmRSS"));
    } else if (line.rfind("pong ", 0) == 0) {
        samples.cpuAtPong = CpuSeconds();
    }
}

// The text of the last line the shown tab's view holds.
QString LastShownLine(ClientWindow& window) {
    const HtmlView* view = window.Tabs().CurrentTabView();
    if (!view)
        return {};
    for (QTextBlock block = view->document()->lastBlock(); block.isValid();
         block = block.previous())
        if (!block.text().trimmed().isEmpty())
            return block.text();
    return {};
}

void PrintResults(const Options& options, const FloodServer& server, Samples& samples,
                  ClientWindow& window, const QString& lastLine) {
    std::lock_guard lock(samples.mutex);
    const double seconds = (server.times.pong - server.times.start) / 1e9;
    const std::string expected = "message number " + std::to_string(options.lines - 1) + " ";
    std::printf("platform: %s, in-process main window\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("%s: %lld\n", options.names ? "names" : "lines",
                static_cast<long long>(options.lines));
    std::printf("seconds to PONG: %.3f\n", seconds);
    std::printf("lines/s: %.0f\n", options.lines / seconds);
    std::printf("client CPU s during flood: %.2f\n", samples.cpuAtPong - samples.cpuAtStart);
    std::printf("client CPU s whole run: %.2f\n", CpuSeconds());
    std::printf("peak RSS (VmHWM): %.1f MiB\n", StatusKilobytes("VmHWM") / 1024.0);
    if (server.times.typed > 0)
        std::printf("typed-line delay: %.1f ms\n", (server.times.typed - samples.typedAt) / 1e6);
    else
        std::printf("typed-line delay: line never arrived\n");
    for (const auto& [sent, kb] : samples.rss)
        std::printf("VmRSS after %lld lines sent: %.1f MiB\n", static_cast<long long>(sent),
                    kb / 1024.0);
    std::printf("shown tab: %s\n", qPrintable(window.Session().Tabs().CurrentName()));
    if (options.names)
        std::printf("members of #flood: %lld\n",
                    static_cast<long long>(window.Members().NicksIn("#flood").size()));
    else
        std::printf("last line one frame after the PONG: %s\n",
                    lastLine.contains(QString::fromStdString(expected)) ? "shown" : "MISSING");
}

int Run(const Options& options) {
    // Made here, not by the first key event on the server's report thread.
    QInputDevice::primaryKeyboard();
    Samples samples;
    std::atomic<QWindow*> windowHandle = nullptr;
    ClientWindow window(DetectDeviceKind());
    QString lastLine;
    // Not the application's loop: quitting that would close the window first.
    QEventLoop loop;
    const auto finish = [&] {
        // One frame after the PONG: whatever the view still had to show is shown.
        QTimer::singleShot(kFrameMs, qApp, [&] {
            lastLine = LastShownLine(window);
            loop.exit(0);
        });
    };
    FloodServer server(options.lines, options.rssEvery, options.names,
                       [&](const std::string& line) {
                           RecordReport(line, samples, windowHandle);
                           if (line.rfind("pong ", 0) == 0 || line == "eof")
                               QMetaObject::invokeMethod(qApp, finish, Qt::QueuedConnection);
                       });
    if (server.Port() == 0 || !PointSettingsAt(server.Port())) {
        std::fprintf(stderr, "the flood server did not start, or the settings were not stored\n");
        return 1;
    }
    window.setGeometry(QApplication::primaryScreen()->availableGeometry());
    if (!window.Create())
        return 1;
    window.show();
    windowHandle = window.windowHandle();
    window.RunCommand(CommandId::Connect);
    QTimer::singleShot(options.timeoutSeconds * 1000, qApp, [&loop] { loop.exit(2); });
    const int result = loop.exec();
    if (result != 0 || server.times.pong == 0) {
        std::fprintf(stderr, "the flood did not finish (PONG not seen)\n");
        return 1;
    }
    PrintResults(options, server, samples, window, lastLine);
    window.DestroyWindow();
    return 0;
}

} // namespace
} // namespace orvex::bench

int main(int argc, char** argv) {
    using namespace orvex;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bench::Options options = bench::ParseOptions(argc, argv);
    QTemporaryDir profile;
    if (!profile.isValid() || !bench::UseFreshProfile(profile)) {
        std::fprintf(stderr, "no temporary profile\n");
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvex"));
    if (!InitializeHtmlViewClass())
        return 1;
    return bench::Run(options);
}
