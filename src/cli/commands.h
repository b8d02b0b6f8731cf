#pragma once
// The sub-commands of the sefirune tool.
#include <QStringList>

namespace sefirune::cli {

// Exit statuses: the reading was printed; the suite refused the input or could not write a
// file (its message is on stderr); the arguments were wrong (a usage message is on stderr).
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// Whether the command line (the program name first) needs Qt Gui: a report written as PDF.
// Every other command runs on Qt Core alone.
bool NeedsGui(const QStringList& arguments);

// Runs the command line (the program name first) and returns the exit status.
int RunCommandLine(const QStringList& arguments);

}  // namespace sefirune::cli
