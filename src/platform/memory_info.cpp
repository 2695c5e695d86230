// The memory the program could still obtain, from the kernel's reports and the process limits.
#include "platform/memory_info.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace zr {

namespace {

// Works out the memory still obtainable by gathering figures first and combining them afterwards.
// ReadMemorySources fills a MemorySources from /proc, sysconf, the resource limits and the control
// group files, with ProcFieldBytes and GroupPath picking the values out of the text.
// AvailableKiBOf then takes the smallest room among them. A file that cannot be opened or a figure
// that cannot be parsed becomes nullopt, and a limit that is nullopt takes no part in the minimum.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<uint64_t> ParseNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not a digit, so "16384 kB" gives 16384. The
  // text "max" has no digits and gives nullopt, as does a number beyond 64 bits, so a limit file
  // holding either counts as no limit.
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

// A soft resource limit in bytes, or nullopt when unlimited.
std::optional<uint64_t> SoftLimit(int resource) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return static_cast<uint64_t>(limit.rlim_cur);
}

// Room left under a limit; nullopt when the limit is unknown.
std::optional<uint64_t> Room(std::optional<uint64_t> limit, std::optional<uint64_t> used) {
  if (!limit) return std::nullopt;
  const uint64_t inUse = used.value_or(0);
  // Use above the limit gives 0 instead of wrapping round to a huge number. Unknown use was taken
  // as 0, which leaves the whole limit as room.
  return *limit > inUse ? *limit - inUse : 0;
}

// Every group from `group` up to the root can limit the process: the tightest one is kept in
// `s`. A path that climbs out of the hierarchy is not followed.
void TightestGroup(MemorySources& s, const std::string& root, std::string group,
                   const char* limitFile, const char* usageFile) {
  while (group.find("..") == std::string::npos) {
    const std::string folder = root + group;
    std::optional<uint64_t> max, current;
    if (const auto text = ReadWholeFile(folder + "/" + limitFile)) max = ParseNumber(*text);
    if (const auto text = ReadWholeFile(folder + "/" + usageFile)) current = ParseNumber(*text);
    const std::optional<uint64_t> room = Room(max, current);
    const std::optional<uint64_t> tightest = Room(s.groupLimit, s.groupUsed);
    // Groups compare by room, not by limit: 100 MB with 60 used leaves 40, but a parent of 200 MB
    // with 180 used leaves 20 and replaces it. Since s is carried from call to call, the
    // comparison also spans the hierarchies.
    if (room && (!tightest || *room < *tightest)) {
      s.groupLimit = max;
      s.groupUsed = current;
    }
    if (group == "/" || group.empty()) break;
    const std::size_t slash = group.find_last_of('/');
    // Drops the last part of the path, so "/a/b" becomes "/a" and then "/"; the root group is
    // still read before the loop ends.
    group = slash == 0 || slash == std::string::npos ? "/" : group.substr(0, slash);
  }
}

}  // namespace

std::optional<uint64_t> ProcFieldBytes(std::string_view report, std::string_view name) {
  std::size_t start = 0;
  while (start < report.size()) {
    std::size_t end = report.find('\n', start);
    if (end == std::string_view::npos) end = report.size();
    std::string_view line = report.substr(start, end - start);
    start = end + 1;
    // The length test keeps the index of the colon in range, and the colon keeps a name from
    // matching a longer one that begins with it.
    if (line.size() <= name.size() || line.substr(0, name.size()) != name ||
        line[name.size()] != ':')
      continue;
    line.remove_prefix(name.size() + 1);
    const std::optional<uint64_t> kib = ParseNumber(line);
    if (!kib || *kib > UINT64_MAX / 1024) return std::nullopt;
    return *kib * 1024;  // the reports count in kB of 1024 bytes
  }
  return std::nullopt;
}

std::optional<std::string_view> GroupPath(std::string_view cgroupText,
                                          std::string_view controller) {
  std::size_t start = 0;
  while (start < cgroupText.size()) {
    std::size_t end = cgroupText.find('\n', start);
    if (end == std::string_view::npos) end = cgroupText.size();
    const std::string_view line = cgroupText.substr(start, end - start);
    start = end + 1;
    // "id:controllers:path"; the unified hierarchy has id 0 and no controllers.
    const std::size_t first = line.find(':');
    // With no first colon, first + 1 would wrap to 0 and search from the start, so npos is passed
    // on and the line is skipped.
    const std::size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
    if (second == std::string_view::npos || second + 1 >= line.size() || line[second + 1] != '/')
      continue;
    const std::string_view id = line.substr(0, first);
    const std::string_view list = line.substr(first + 1, second - first - 1);
    bool matches = false;
    if (controller.empty()) {
      matches = id == "0" && list.empty();
    } else {
      for (std::size_t from = 0; from <= list.size();) {
        std::size_t comma = list.find(',', from);
        if (comma == std::string_view::npos) comma = list.size();
        if (list.substr(from, comma - from) == controller) matches = true;
        from = comma + 1;
      }
    }
    // For "4:cpu,memory:/a" and the controller "memory", the second colon is at index 12 and the
    // result is "/a". It is a view into cgroupText, valid only as long as that text lives.
    if (matches) return line.substr(second + 1);
  }
  return std::nullopt;
}

uint64_t AvailableKiBOf(const MemorySources& s) {
  std::optional<uint64_t> bytes = s.systemAvailable;
  for (std::optional<uint64_t> room :
       {Room(s.addressLimit, s.addressUsed), Room(s.dataLimit, s.dataUsed),
        Room(s.groupLimit, s.groupUsed)})
    if (room) bytes = bytes ? std::min(*bytes, *room) : *room;
  if (!bytes) return 0;
  // Rounds on the remainder, since adding 512 to the byte count first could overflow: 1535 bytes
  // give 1 KiB, 1536 give 2.
  return *bytes / 1024 + (*bytes % 1024 >= 512 ? 1 : 0);
}

MemorySources ReadMemorySources() {
  MemorySources s;
  if (const auto meminfo = ReadWholeFile("/proc/meminfo"))
    s.systemAvailable = ProcFieldBytes(*meminfo, "MemAvailable");
  if (!s.systemAvailable) {
    // Kernels without MemAvailable: the free pages are the nearest figure.
    const long pages = sysconf(_SC_AVPHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 when it cannot tell, which the cast would turn into a huge figure.
    if (pages > 0 && pageSize > 0)
      s.systemAvailable = static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
  }
  s.addressLimit = SoftLimit(RLIMIT_AS);
  s.dataLimit = SoftLimit(RLIMIT_DATA);
  if (const auto status = ReadWholeFile("/proc/self/status")) {
    s.addressUsed = ProcFieldBytes(*status, "VmSize");
    s.dataUsed = ProcFieldBytes(*status, "VmData");
  }
  if (const auto cgroup = ReadWholeFile("/proc/self/cgroup")) {
    struct Hierarchy {
      const char* root;        // where the hierarchy is mounted
      const char* controller;  // "" for the unified hierarchy
      const char* limitFile;
      const char* usageFile;
    };
    constexpr Hierarchy kHierarchies[] = {
        {"/sys/fs/cgroup", "", "memory.max", "memory.current"},
        {"/sys/fs/cgroup/unified", "", "memory.max", "memory.current"},
        {"/sys/fs/cgroup/memory", "memory", "memory.limit_in_bytes", "memory.usage_in_bytes"},
    };
    // A hierarchy whose files are not found under its root leaves s as it was, so the entries can
    // be tried one after another.
    for (const Hierarchy& h : kHierarchies)
      if (const auto path = GroupPath(*cgroup, h.controller))
        TightestGroup(s, h.root, std::string(*path), h.limitFile, h.usageFile);
  }
  return s;
}

uint64_t AvailableMemoryKiB() {
  return AvailableKiBOf(ReadMemorySources());
}

}  // namespace zr
