// The application: command line, device profile, back end choice.
#pragma once

namespace escape {

// Runs the program as the command line asks; returns the exit status.
int RunApp(int argc, char** argv);

}  // namespace escape
