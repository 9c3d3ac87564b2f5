// The program's own entry (platform/desktop/main.cpp, built into this test under another name), run in this
// process offscreen: it names its desktop entry to the desktop, so that the desktop can match its
// windows to the entry and its icon, it starts on the title screen alone, and it ends by itself
// with 0 once the pupil closes that window, its last one.
#include <QApplication>
#include <QCloseEvent>
#include <QWindow>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int aidProgramMain(int argc, char *argv[]);

namespace {

QString desktopFile;
QStringList shownWindows;
bool looked = false, waitedInVain = false;

// Once the program's event loop runs, note what it has set up and close its window as the window
// system does for the close box; the program must end by itself.
void lookAtTheStart()
{
    QTimer::singleShot(0, qApp, [] {
        looked = true;
        desktopFile = QGuiApplication::desktopFileName();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shownWindows << window->objectName();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowHandle()) {
                QCloseEvent request;
                QApplication::sendEvent(window->windowHandle(), &request);
            }
    });
    QTimer::singleShot(20000, qApp, [] {
        waitedInVain = true;
        QCoreApplication::exit(3);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(lookAtTheStart)

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS"); // an aid of its own, whatever session runs the test
    qunsetenv("XDG_RUNTIME_DIR");
    const int status = aidProgramMain(argc, argv);
    // The desktop entry installed with the program is named after the application's id.
    const QStringList entries = QDir(QStringLiteral(AID_SOURCE_DIR "/packaging")).entryList({QStringLiteral("*.desktop")});
    const QString expected = entries.value(0).chopped(entries.isEmpty() ? 0 : int(qstrlen(".desktop")));
    int failed = 0;
    const auto check = [&failed](bool ok, const QString &what) {
        std::printf("%s: %s\n", ok ? "PASS" : "FAIL", qPrintable(what));
        failed += ok ? 0 : 1;
    };
    check(status == 0 && !waitedInVain,
          QStringLiteral("the program ends by itself with 0 once its window is closed (%1)").arg(waitedInVain ? QStringLiteral("it did not end") : QString::number(status)));
    check(looked, QStringLiteral("the program's event loop ran"));
    check(entries.size() == 1, QStringLiteral("one desktop entry in packaging/ (%1)").arg(entries.join(QLatin1Char(' '))));
    check(desktopFile == expected,
          QStringLiteral("the desktop file name is \"%1\" (the program gives \"%2\")").arg(expected, desktopFile));
    check(shownWindows == QStringList{QStringLiteral("vstup")},
          QStringLiteral("the title screen alone is shown (%1)").arg(shownWindows.join(QLatin1Char(' '))));
    std::printf("%d passed, %d failed\n", 5 - failed, failed);
    return failed == 0 ? 0 : 1;
}
