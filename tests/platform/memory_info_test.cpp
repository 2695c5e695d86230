// The memory still available: the kernel's report, the process limits and the control groups.
#include "platform/memory_info.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace zr {
namespace {

constexpr uint64_t kMiB = 1024 * 1024;
using Bytes = std::optional<uint64_t>;

// The arguments after `system` come in limit and used pairs. An empty one leaves that source
// unknown, which is not the same as 0: `Sources({}, {}, {}, 100 * kMiB, 36 * kMiB)` knows the data
// pair alone.
MemorySources Sources(Bytes system, Bytes addressLimit = {}, Bytes addressUsed = {},
                      Bytes dataLimit = {}, Bytes dataUsed = {}, Bytes groupLimit = {},
                      Bytes groupUsed = {}) {
  MemorySources s;
  s.systemAvailable = system;
  s.addressLimit = addressLimit;
  s.addressUsed = addressUsed;
  s.dataLimit = dataLimit;
  s.dataUsed = dataUsed;
  s.groupLimit = groupLimit;
  s.groupUsed = groupUsed;
  return s;
}

TEST(MemoryInfo, ReadsFieldsOfTheProcReports) {
  const std::string_view meminfo =
      "MemTotal:       32780000 kB\n"
      "MemFree:         1000000 kB\n"
      "MemAvailable:   24092296 kB\n"
      "Buffers:          500000 kB\n";
  EXPECT_EQ(ProcFieldBytes(meminfo, "MemAvailable"), uint64_t{24092296} * 1024);
  EXPECT_EQ(ProcFieldBytes(meminfo, "MemFree"), uint64_t{1000000} * 1024);
  EXPECT_EQ(ProcFieldBytes(meminfo, "Mem"), std::nullopt) << "a prefix of a name is no field";
  EXPECT_EQ(ProcFieldBytes(meminfo, "SwapFree"), std::nullopt);
  EXPECT_EQ(ProcFieldBytes("VmSize:\tabc kB\n", "VmSize"), std::nullopt);
  // This number is above 2^64 - 1, so it must give no value rather than a wrapped one.
  EXPECT_EQ(ProcFieldBytes("VmSize:\t99999999999999999999 kB\n", "VmSize"), std::nullopt);
  // The last line counts even without a newline, and tabs and spaces before the number are
  // skipped.
  EXPECT_EQ(ProcFieldBytes("Name:\tx\nVmData:\t  2048 kB", "VmData"), uint64_t{2048} * 1024);
}

TEST(MemoryInfo, FindsTheGroupOfAHierarchy) {
  const std::string_view hybrid =
      "9:name=systemd:/\n"
      "4:cpu,memory:/jobs/one\n"
      "0::/user.slice/session-2.scope\n";
  // An empty controller name picks the `0::` line; a named one is looked up in the comma-separated
  // list, as `memory` is in `cpu,memory`.
  EXPECT_EQ(GroupPath(hybrid, ""), "/user.slice/session-2.scope");
  EXPECT_EQ(GroupPath(hybrid, "memory"), "/jobs/one");
  EXPECT_EQ(GroupPath(hybrid, "cpuset"), std::nullopt);
  EXPECT_EQ(GroupPath("0::/\n", ""), "/");
  // Neither line has the two colons that set off a path.
  EXPECT_EQ(GroupPath("garbage\n0:x\n", ""), std::nullopt);
}

TEST(MemoryInfo, TheTightestRoomCounts) {
  struct Case {
    const char* what;
    MemorySources sources;
    uint64_t expectedKiB;
  };
  const uint64_t gib = 1024 * kMiB;
  // The expected figure is the smallest of the system's memory and each known limit less its use.
  // With 3 GiB allowed and all but 10 MiB used, 10 * 1024 KiB remain; 2 GiB used of 1 GiB must
  // give 0, not an unsigned wrap.
  const Case cases[] = {
      {"no limit: what the system has", Sources(8 * gib), 8 * 1024 * 1024},
      {"address space nearly used up", Sources(8 * gib, 3 * gib, 3 * gib - 10 * kMiB), 10 * 1024},
      {"data segment over its limit: nothing", Sources(8 * gib, {}, {}, gib, 2 * gib), 0},
      {"control group", Sources(8 * gib, {}, {}, {}, {}, 2 * gib, gib), 1024 * 1024},
      {"a group that allows more than the system has", Sources(gib, {}, {}, {}, {}, 8 * gib, 0),
       1024 * 1024},
      {"nothing known", Sources({}), 0},
      {"only a limit known", Sources({}, {}, {}, 100 * kMiB, 36 * kMiB), 64 * 1024},
      {"the limit used up with nothing known of the system", Sources({}, gib, gib), 0},
      {"rounded to the nearest KiB (up)", Sources(1024 * 5 + 512), 6},
      {"rounded to the nearest KiB (down)", Sources(1024 * 5 + 511), 5},
  };
  for (const Case& c : cases) EXPECT_EQ(AvailableKiBOf(c.sources), c.expectedKiB) << c.what;
}

TEST(MemoryInfo, ThisProcessHasSomeMemoryBelowWhatTheSystemReports) {
  EXPECT_GT(AvailableMemoryKiB(), 0u);
  // One reading of the sources: the system's figure changes from one reading to the next.
  const MemorySources s = ReadMemorySources();
  ASSERT_TRUE(s.systemAvailable.has_value());
  const uint64_t kib = AvailableKiBOf(s);
  EXPECT_GT(kib, 0u);
  // Rounding to the nearest KiB can exceed the truncated quotient by one: 1536 bytes round to 2,
  // while 1536 / 1024 is 1.
  EXPECT_LE(kib, *s.systemAvailable / 1024 + 1);
}

// In a child whose address space may grow by 64 MiB only, the figure is at most that.
TEST(MemoryInfo, AnAddressSpaceLimitBoundsTheFigure) {
  const MemorySources before = ReadMemorySources();
  // Checked here because the child dereferences its own reading without a test.
  ASSERT_TRUE(before.addressUsed.has_value());
  // The limit is set in a child so that the other tests keep their address space.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const MemorySources now = ReadMemorySources();
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
    // Only the soft limit changes. It is counted from what the child already uses, so 64 MiB of
    // room is left.
    limit.rlim_cur = static_cast<rlim_t>(*now.addressUsed + 64 * kMiB);
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
    const uint64_t kib = AvailableMemoryKiB();
    // `_exit` skips the exit handlers and stream buffers inherited from the test runner; the
    // status alone carries the result.
    _exit(kib > 0 && kib <= 64 * 1024 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // An exit status has meaning only if no signal ended the child.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: the limit could not be set; 1: the figure ignored it";
}

}  // namespace
}  // namespace zr
