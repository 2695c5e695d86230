/*
 * Feeds the parsers fixed text laid out like the kernel's files, then checks the live figure
 * against a real address-space limit. The limit is lowered in a forked child, because it would
 * otherwise bind the rest of the test program. The child reports by its exit status alone: 0 when
 * the figure fits, 1 when it does not, 3 when the limit could not be set up, which the parent
 * turns into a skip.
 */
#include "platform/system_memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace zr {
namespace {

TEST(SystemMemory, FiguresOfTheFiles) {
  const char* meminfo =
      "MemTotal:       32000000 kB\nMemFree:         1000 kB\nMemAvailable:   23589764 kB\n";
  EXPECT_EQ(MemAvailableKiB(meminfo), 23589764u);
  EXPECT_EQ(MemAvailableKiB("MemTotal: 5 kB\n"), std::nullopt);
  EXPECT_EQ(MemAvailableKiB(""), std::nullopt);
  const char* status = "Name:\tx\nVmPeak:\t  9000 kB\nVmSize:\t  8000 kB\nVmData:\t  3000 kB\n";
  EXPECT_EQ(StatusFieldKiB(status, "VmSize"), 8000u);
  EXPECT_EQ(StatusFieldKiB(status, "VmData"), 3000u);
  EXPECT_EQ(StatusFieldKiB(status, "Vm"), std::nullopt) << "a whole field name only";
  EXPECT_EQ(CgroupRoomKiB("max\n", "1048576\n"), std::nullopt);
  // The texts are in bytes and the result in KiB: (4194304 - 1048576) / 1024 = 3072.
  EXPECT_EQ(CgroupRoomKiB("4194304\n", "1048576\n"), 3072u);
  EXPECT_EQ(CgroupRoomKiB("1048576\n", "4194304\n"), 0u) << "over the limit: nothing left";
}

TEST(SystemMemory, TheProcessLimitBoundsTheFigure) {
  const uint64_t free = AvailableMemoryKiB();
  EXPECT_GT(free, 1024u) << "a test machine has more than 1 MiB free";
  // In a child, an address-space limit 64 MiB above what the process uses leaves at most 64 MiB.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    rlimit current{};
    getrlimit(RLIMIT_AS, &current);
    const uint64_t before = AvailableMemoryKiB();
    // The limit is set from the size the process has mapped now.
    rlimit limit{};
    std::ifstream status("/proc/self/status");
    std::string line;
    uint64_t vmSizeKiB = 0;
    while (std::getline(status, line))
      if (line.rfind("VmSize:", 0) == 0) vmSizeKiB = std::stoull(line.substr(7));
    // The field is in KiB and the limit in bytes: a VmSize of 8000 gives (8000 + 65536) * 1024. It
    // must be read just before, as mapping more in between would eat into the 64 MiB.
    limit.rlim_cur = limit.rlim_max = (vmSizeKiB + 64 * 1024) * 1024;
    if (current.rlim_cur != RLIM_INFINITY || setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
    const uint64_t after = AvailableMemoryKiB();
    _exit(after <= 64 * 1024 && after > 0 && after <= before ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "the address space is limited already";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace zr
