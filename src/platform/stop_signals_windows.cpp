// The stop requests of a Windows console taken as the signals are on Linux: Ctrl-C is SIGINT;
// Ctrl-Break, the console's close, a logoff and a shutdown are SIGTERM.
#include <windows.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/stop_signals.h"

namespace zr {

namespace {

volatile std::sig_atomic_t terminateNoted = 0;
volatile std::sig_atomic_t interruptNoted = 0;

// Runs on a thread of its own that the system starts. When the console closes, the process ends
// as soon as the handler returns: it waits while the program's polls see the flag and the
// program saves and ends (the system allows a few seconds).
BOOL WINAPI NoteStopEvent(DWORD event) {
  if (event == CTRL_C_EVENT) {
    interruptNoted = 1;
    return TRUE;
  }
  terminateNoted = 1;
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
    Sleep(10000);
  return TRUE;
}

}  // namespace

void InstallStopSignals() {
  SetConsoleCtrlHandler(&NoteStopEvent, TRUE);
}

int PendingStopSignal() {
  if (terminateNoted) return SIGTERM;
  if (interruptNoted) return SIGINT;
  return 0;
}

void ForgetInterrupt() {
  interruptNoted = 0;
}

int StopSignalWakeFd() {
  return -1;  // the waits are cut into short slices instead
}

void ExitForSignal(int signal) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(128 + signal);
}

std::thread ThreadWithoutStopSignals(std::function<void()> run) {
  // The console's events come on a thread of their own: no thread of the program takes them.
  return std::thread(std::move(run));
}

}  // namespace zr
