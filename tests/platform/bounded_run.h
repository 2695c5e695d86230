// Runs a piece of a test in a child process with a time limit, so that a read that would block
// for ever (a FIFO, a device) fails the test instead of hanging it; or as an unprivileged user,
// so that permissions stop it even when the tests run as root.
#pragma once
#include <grp.h>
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

// The user and group "nobody": no file of a test belongs to them.
inline constexpr uid_t kNobody = 65534;
// The status of a child that could not give up the superuser's rights.
inline constexpr int kStillPrivileged = 125;

// The exit status of `body()` run in a child as an ordinary user: the superuser's child first
// becomes "nobody", so a file or folder the test closed to others is closed to it too.
template <typename Body>
int RunUnprivileged(Body body, double seconds = 10) {
  return RunBounded(
      [&body] {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
          return kStillPrivileged;
        return body();
      },
      seconds);
}

}  // namespace zr::test
