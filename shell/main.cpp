#include "platform/html/HtmlView.h"
#include "shell/ClientWindow.h"
#include "shell/DisplayMetrics.h"
#include "shell/SingleInstance.h"
#include "shell/TerminationSignals.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

constexpr char kTitle[] = "Orvex";
constexpr int kQuitCommand = 40002;

} // namespace

int main(int argc, char* argv[]) {
    using namespace orvex;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvex"));

    SetDeviceKind(DetectDeviceKind());
    InstanceCheck instance =
        SingleInstanceCheck(QString::fromLatin1(InstanceName), QString::fromLatin1(kTitle));
    if (instance.result != InstanceCheckResult::FirstInstance)
        return 0;

    ClientWindow window;
    const QRect workArea = QApplication::primaryScreen()->availableGeometry();
    clientWidth = workArea.width();
    clientHeight = workArea.height();
    if (!InitializeHtmlViewClass()) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"),
                              QStringLiteral("Unable to initialize HTML control"));
        return -1;
    }
    window.setGeometry(workArea);
    // Without its soft keys the window could not be worked, so none is shown.
    if (!window.Create())
        return -1;
    window.show();
    QuitOnTerminationSignals([&window] { window.RunCommand(kQuitCommand); });
    instance.guard->SetWindow(&window, QString::fromLatin1(kTitle));
    const int result = QApplication::exec();
    instance.guard->SetWindow(nullptr, QString());
    return result;
}
