// The available memory from the system's, the process's and the control group's figures.
#include "platform/system_memory.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace zr {

namespace {

// A file that cannot be opened gives an empty text, in which the parsers below find no number:
// that source then sets no bound.
std::string FileText(const char* path) {
  std::ifstream in(path);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Leading blanks are skipped and reading stops at the first character that is not a digit, so "
// 2048 kB" gives 2048. No digit, or a value beyond 64 bits, gives nothing.
std::optional<uint64_t> Number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  uint64_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || ptr == text.data()) return std::nullopt;
  return value;
}

// The value after "name:" at the start of a line of `text`.
std::optional<uint64_t> FieldOf(std::string_view text, std::string_view name) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    // The length test keeps the colon's index inside the line, and the colon rules out a longer
    // name that only begins with `name`.
    if (line.size() > name.size() && line.substr(0, name.size()) == name &&
        line[name.size()] == ':')
      return Number(line.substr(name.size() + 1));
    at = end + 1;
  }
  return std::nullopt;
}

// The room left under a resource limit, in KiB, given the current use in KiB.
std::optional<uint64_t> RoomUnder(int resource, std::optional<uint64_t> usedKiB) {
  rlimit limit{};
  // Nothing means no bound, unlike 0, which means the limit is reached.
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || !usedKiB)
    return std::nullopt;
  const uint64_t limitKiB = static_cast<uint64_t>(limit.rlim_cur) / 1024;
  // Compared first, since the unsigned subtraction would wrap to a huge room when the use is above
  // the limit.
  return limitKiB > *usedKiB ? limitKiB - *usedKiB : 0;
}

}  // namespace

std::optional<uint64_t> MemAvailableKiB(std::string_view meminfo) {
  return FieldOf(meminfo, "MemAvailable");
}

std::optional<uint64_t> StatusFieldKiB(std::string_view status, std::string_view field) {
  return FieldOf(status, field);
}

std::optional<uint64_t> CgroupRoomKiB(std::string_view memoryMax, std::string_view memoryCurrent) {
  std::optional<uint64_t> max = Number(memoryMax);
  std::optional<uint64_t> current = Number(memoryCurrent);
  if (!max || !current) return std::nullopt;  // "max": no limit
  // Both figures are bytes: 1048576 allowed and 524288 used leave 512 KiB.
  return *max > *current ? (*max - *current) / 1024 : 0;
}

uint64_t AvailableMemoryKiB() {
  std::optional<uint64_t> best = MemAvailableKiB(FileText("/proc/meminfo"));
  // A missing figure leaves the least so far unchanged; the first one present starts it, even when
  // the system's own could not be read.
  auto bound = [&best](std::optional<uint64_t> room) {
    if (room) best = best ? std::min(*best, *room) : *room;
  };
  const std::string status = FileText("/proc/self/status");
  bound(RoomUnder(RLIMIT_AS, StatusFieldKiB(status, "VmSize")));
  bound(RoomUnder(RLIMIT_DATA, StatusFieldKiB(status, "VmData")));
  bound(CgroupRoomKiB(FileText("/sys/fs/cgroup/memory.max"),
                      FileText("/sys/fs/cgroup/memory.current")));
  return best.value_or(0);
}

}  // namespace zr
