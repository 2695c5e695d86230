// The stop signals in a child process each: the poll that ends on SIGTERM after the program's last
// word, SIGINT turned into a quit request where the program asks, and the console's wait ended.
#include "platform/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bounded_run.h"
#include "platform/headless/headless_backend.h"
#include "platform/immediate_stop.h"
#include "platform/platform.h"
#include "platform/terminal_console.h"

namespace zr {
namespace {

constexpr int kNotEnded = 7;  // what a child returns when the signal did not end it

struct SignalCase {
  int signal;
  bool asks;   // the program is where SIGINT asks to quit
  int status;  // what the child ends with
  bool quit;   // SIGINT became a quit request
};

TEST(StopSignals, APollEndsOnThemOrTurnsCtrlCIntoAQuitRequest) {
  const SignalCase cases[] = {
      {SIGTERM, false, 143, false},
      {SIGTERM, true, 143, false},
      {SIGINT, false, 130, false},
      {SIGINT, true, kNotEnded, true},
  };
  for (const SignalCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.signal) + (c.asks ? " where it asks" : ""));
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int status = test::RunBounded(
        [&] {
          close(pipeEnds[0]);
          HeadlessBackend backend{{}, ""};
          Platform platform{backend};
          platform.interruptAsksToQuit = c.asks;
          platform.beforeStop = [&] {
            const char said = 'B';
            (void)write(pipeEnds[1], &said, 1);
          };
          InstallStopSignals();
          raise(c.signal);
          platform.Service(PollKind::Input);
          const char said = platform.quitRequested ? 'Q' : 'N';
          (void)write(pipeEnds[1], &said, 1);
          return PendingStopSignal() == 0 ? kNotEnded : 1;
        },
        10.0);
    close(pipeEnds[1]);
    char said[4] = {};
    const ssize_t n = read(pipeEnds[0], said, sizeof said);
    close(pipeEnds[0]);
    EXPECT_EQ(status, c.status);
    if (c.status != kNotEnded) {
      EXPECT_EQ(std::string(said, n > 0 ? static_cast<std::size_t>(n) : 0), "B")
          << "the last word, then the end";
    } else {
      EXPECT_EQ(std::string(said, n > 0 ? static_cast<std::size_t>(n) : 0), c.quit ? "Q" : "N");
    }
  }
}

// A stop that cannot wait for a poll (the session ends under a window): the platform made last
// takes it at once, as a stop signal at a poll: its last word, then its files written in the
// background flushed, then the status. Once that platform is gone, nothing is stopped.
TEST(StopSignals, AStopThatCannotWaitIsTakenAtOnce) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zr_stop_now";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const int status = test::RunBounded(
      [&] {
        close(pipeEnds[0]);
        HeadlessBackend backend{{}, ""};
        Platform first{backend};
        Platform platform{backend};
        platform.fileWriter.SetWaiting(WriteWaiting::InBackground);
        platform.beforeStop = [&] {
          platform.fileWriter.Replace(folder.string(), "DUPONT00.NOT", "the last record");
          const char said = 'B';
          (void)write(pipeEnds[1], &said, 1);
        };
        StopNow(SIGTERM);
        return kNotEnded;
      },
      10.0);
  close(pipeEnds[1]);
  char said[4] = {};
  const ssize_t n = read(pipeEnds[0], said, sizeof said);
  close(pipeEnds[0]);
  EXPECT_EQ(status, 143);
  EXPECT_EQ(std::string(said, n > 0 ? static_cast<std::size_t>(n) : 0), "B");
  std::ifstream file(folder / "DUPONT00.NOT", std::ios::binary);
  std::stringstream contents;
  contents << file.rdbuf();
  EXPECT_EQ(contents.str(), "the last record");
  std::filesystem::remove_all(folder);

  const int afterward = test::RunBounded(
      [] {
        {
          HeadlessBackend backend{{}, ""};
          Platform gone{backend};
        }
        StopNow(SIGTERM);
        return kNotEnded;
      },
      10.0);
  EXPECT_EQ(afterward, kNotEnded);
}

// Text mode: the terminal console waits for a line that never comes; SIGINT from another process
// ends the program with 130.
TEST(StopSignals, TheConsoleWaitingForALineEnds) {
  const int status = test::RunBounded(
      [] {
        int input[2];
        if (pipe(input) != 0) return 1;
        dup2(input[0], STDIN_FILENO);  // input[1] stays open: the read waits for ever
        InstallStopSignals();
        const pid_t self = getpid();
        if (fork() == 0) {
          usleep(200'000);
          kill(self, SIGINT);
          _exit(0);
        }
        TerminalConsole console;
        std::string line;
        console.ReadLine(line);
        return kNotEnded;
      },
      10.0);
  EXPECT_EQ(status, 130);
}

}  // namespace
}  // namespace zr
