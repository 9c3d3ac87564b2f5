#pragma once

#include <QStringList>
#include <optional>

// The aid takes no arguments; a terminal user still gets its help and version, and a clear
// refusal of anything else, instead of a window.
namespace CommandLine {

// Answers --help (-h) and --version (-v) on standard output before anything of the aid is made,
// so that they need no display; gives the exit code, or nothing if the aid should start.
std::optional<int> answerInformationRequest(int argc, char *argv[], const char *version);

// Without a display and no platform named (QT_QPA_PLATFORM, -platform), Qt would abort with its
// own English advice: says in Ukrainian, then in English, that a graphical session is needed,
// and gives the exit code.
std::optional<int> refuseWithoutDisplay(int argc, char *argv[]);

// What QApplication left of the command line, its own options (-platform, -style ...) taken
// out: anything there is refused with one line on standard error; gives the exit code then.
std::optional<int> refuseLeftovers(const QStringList &arguments);

} // namespace CommandLine
