/*
 * Decides from the command line and the environment whether the program ends before it shows a
 * window. Each check gives an exit code to end with, or nullopt to go on. main runs the first two
 * on the raw argv before the QApplication exists, and the last on what Qt has left of the
 * arguments.
 */
#include "CommandLine.h"

#include <cstdio>
#include <cstring>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

constexpr int usageFault = 2; // as for any command given an option it does not know

const char helpText[] = "Використання: fizyka7 [ПАРАМЕТР]\n"
                        "Електронний посібник з фізики для учнів 7 класу.\n"
                        "Без параметрів відкриває посібник, а якщо він уже відкритий, показує його вікна.\n"
                        "\n"
                        "  -h, --help      показати цю довідку й вийти\n"
                        "  -v, --version   показати версію й вийти\n"
                        "\n"
                        "Usage: fizyka7 [OPTION]\n"
                        "An interactive study aid for the seventh-year school physics course.\n"
                        "With no option it opens the aid, or brings its windows to the front if it is open.\n"
                        "\n"
                        "  -h, --help      show this help and exit\n"
                        "  -v, --version   show the version and exit\n";

// On Windows the aid is a window program, which starts without standard streams: its answers go
// to the console it was started from, if any, in UTF-8 (the console's code page is otherwise a
// legacy one), unless they are already redirected to a file or a pipe.
void answerToTerminal()
{
#ifdef Q_OS_WIN
    // A static's initialiser runs once per process, so a repeated call neither attaches nor
    // reopens the streams again.
    static const bool ready = [] {
        const HANDLE given = GetStdHandle(STD_OUTPUT_HANDLE);
        if ((given == nullptr || given == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
            // Attaching to a console does not connect C streams that started without one, so both
            // are reopened on it; stderr too, because refusals go there.
            std::freopen("CONOUT$", "w", stdout);
            std::freopen("CONOUT$", "w", stderr);
        }
        SetConsoleOutputCP(CP_UTF8);
        return true;
    }();
    (void)ready;
#endif
}

bool isOneOf(const char *argument, const char *shortForm, const char *longForm)
{
    // Only the whole word matches: "-hv" or "--help=x" is neither form and is left for the later
    // checks.
    return std::strcmp(argument, shortForm) == 0 || std::strcmp(argument, longForm) == 0;
}

} // namespace

std::optional<int> CommandLine::answerInformationRequest(int argc, char *argv[], const char *version)
{
    // Starts past the program name. The first match wins, whatever stands before it: "-v -h"
    // prints the version, and "notes.txt --help" still prints the help and gives 0.
    for (int i = 1; i < argc; ++i) {
        if (isOneOf(argv[i], "-h", "--help")) {
            answerToTerminal();
            std::fputs(helpText, stdout);
            return 0;
        }
        if (isOneOf(argv[i], "-v", "--version")) {
            answerToTerminal();
            std::printf("fizyka7 %s\n"
                        "Електронний посібник з фізики, 7 клас.\n"
                        "Ліцензія MIT (MIT License); шрифти: SIL OFL 1.1, AGPL 3 з винятком для шрифтів.\n",
                        version);
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> CommandLine::refuseWithoutDisplay(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return std::nullopt; // Windows always has its desktop
#else
    // One non-empty variable is enough; a variable set to an empty string counts as unset.
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return std::nullopt;
    }
    // Only the option's presence counts here; its value is left to Qt.
    for (int i = 1; i < argc; ++i) {
        if (isOneOf(argv[i], "-platform", "--platform"))
            return std::nullopt;
    }
    std::fputs("fizyka7: посібник відкривається лише в графічному сеансі, а дисплея не знайдено.\n"
               "fizyka7: the aid needs a graphical session, and no display was found.\n",
               stderr);
    return 1;
#endif
}

std::optional<int> CommandLine::refuseLeftovers(const QStringList &arguments)
{
    // The first entry is the program's name, so fewer than two means nothing is left over.
    if (arguments.size() < 2)
        return std::nullopt;
    const QString &first = arguments.at(1);
    // Only the first leftover is named: "-x" is reported as an unknown option, "notes.txt" as an
    // unexpected argument.
    const QString line = first.startsWith(QLatin1Char('-'))
                             ? QStringLiteral("fizyka7: невідомий параметр «%1» (unknown option); див. «fizyka7 --help»\n")
                             : QStringLiteral("fizyka7: зайвий аргумент «%1» (unexpected argument); див. «fizyka7 --help»\n");
    answerToTerminal();
#ifdef Q_OS_WIN
    std::fputs(line.arg(first).toUtf8().constData(), stderr);
#else
    // A terminal here expects the locale's encoding, while the Windows console was switched to
    // UTF-8 above.
    std::fputs(line.arg(first).toLocal8Bit().constData(), stderr);
#endif
    return usageFault;
}
