// The handlers of SIGTERM and SIGINT: each sets its flag and writes a byte to a pipe, nothing
// else.
#include "platform/stop_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zr {

namespace {

volatile std::sig_atomic_t terminateNoted = 0;
volatile std::sig_atomic_t interruptNoted = 0;

// The pipe a handler writes a byte to; made once, before the handlers are installed.
volatile std::sig_atomic_t wakeWriteFd = -1;

extern "C" void NoteStopSignal(int signal) {
  if (signal == SIGTERM)
    terminateNoted = 1;
  else
    interruptNoted = 1;
  if (wakeWriteFd >= 0) {
    const int saved = errno;  // the interrupted code may be about to read errno
    const char byte = 1;
    // Non-blocking: a full pipe already wakes its reader.
    [[maybe_unused]] const ssize_t n = write(wakeWriteFd, &byte, 1);
    errno = saved;
  }
}

int MakeWakePipe() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  wakeWriteFd = fds[1];
  return fds[0];
}

}  // namespace

int StopSignalWakeFd() {
  static const int fd = MakeWakePipe();
  return fd;
}

void InstallStopSignals() {
  StopSignalWakeFd();
  struct sigaction action {};
  action.sa_handler = &NoteStopSignal;
  sigemptyset(&action.sa_mask);
  // Reads and writes of files go on after the handler; the waits (poll, sleep) return, and the
  // loop around them looks at the flags.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int PendingStopSignal() {
  if (terminateNoted) return SIGTERM;
  if (interruptNoted) return SIGINT;
  return 0;
}

void ForgetInterrupt() {
  interruptNoted = 0;
}

void ExitForSignal(int signal) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(128 + signal);
}

std::thread ThreadWithoutStopSignals(std::function<void()> run) {
  // The thread inherits the mask of the one that creates it: blocked there for the instant of
  // the creation, the stop signals are never delivered to the new thread.
  sigset_t stops, before;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stops, &before);
  std::thread thread(std::move(run));
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return thread;
}

}  // namespace zr
