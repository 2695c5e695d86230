// Stop requests from the system: SIGTERM (a logout, a shutdown) and SIGINT (Ctrl-C in the
// terminal). The handlers only note the signal; the program's polls decide what it means.
#pragma once
#include <functional>
#include <thread>

namespace zr {

// Installs the two handlers, once per process (a program's main, after its window opened).
void InstallStopSignals();
// The signal noted and not yet taken: SIGTERM before SIGINT; 0 when none.
int PendingStopSignal();
// SIGINT has been taken as a question to the user: it is no longer pending.
void ForgetInterrupt();
// A descriptor that becomes readable when a stop signal is noted (a byte a signal), for a wait
// that a signal does not end by itself (another thread may watch it); -1 when none could be made.
int StopSignalWakeFd();
// Ends the process as a stop by `signal` does: the output flushed, the status 128 + signal.
[[noreturn]] void ExitForSignal(int signal);
// Starts a thread that never takes the stop signals: they go on reaching the program's polls.
std::thread ThreadWithoutStopSignals(std::function<void()> run);

}  // namespace zr
