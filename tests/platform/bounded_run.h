// Runs a piece of a test in a child process with a time limit, so that a read that would block
// for ever (a FIFO, a device) fails the test instead of hanging it.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace zr::test {

// The exit status of `body()` run in a child, or -1 when it ran past `seconds` (then killed).
template <typename Body>
int RunBounded(Body body, double seconds) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  if (child < 0) return -2;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(child, &status, WNOHANG) == child)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

}  // namespace zr::test
