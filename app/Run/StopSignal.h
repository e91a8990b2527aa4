#pragma once

namespace app {

// Ctrl-C (SIGINT) and SIGTERM ask the run to stop: the frame in progress ends, the summary is written and
// the store is closed, and the program leaves with the shell's code for the signal (130, 143).
class StopSignal {
public:
    // Installs the handlers for the rest of the process.
    static void Install();
    // The signal received, 0 while none has come.
    static int Received();
    // 128 + the signal, or 0 while none has come.
    static int ExitCode();
};

}  // namespace app
