#pragma once
#include <optional>

namespace lc {

// Answers --help and --version (and reports an unknown option) before any
// window system is touched, so both work on a machine without a display.
// Returns the exit code when the command line has been answered; nothing
// when the program is to start. Qt's own options (-platform, -style, ...)
// are left to QApplication.
std::optional<int> answerCommandLine(int argc, char **argv);

// Keeps Qt's and the web engine's informational start-up lines off the
// terminal; QT_LOGGING_RULES, when set, decides instead.
void quietStartupLogging();

}  // namespace lc
