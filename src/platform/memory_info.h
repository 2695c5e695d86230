// How much memory the program could still obtain: what the system reports available, bounded by
// the limits set on this process (address space, data segment, memory control group).
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace zr {

// The memory still available to the program, in KiB (1024 bytes); 0 when nothing can be learnt.
uint64_t AvailableMemoryKiB();

// What AvailableMemoryKiB reads, for the tests. Each figure is in bytes; nullopt means "no such
// limit" (or "not known").
struct MemorySources {
  std::optional<uint64_t> systemAvailable;  // MemAvailable of the kernel's memory report
  std::optional<uint64_t> addressLimit;     // soft limit of the address space
  std::optional<uint64_t> addressUsed;      // address space in use (VmSize)
  std::optional<uint64_t> dataLimit;        // soft limit of the data segment
  std::optional<uint64_t> dataUsed;         // data segment in use (VmData)
  std::optional<uint64_t> groupLimit;       // memory.max of the tightest control group above it
  std::optional<uint64_t> groupUsed;        // memory.current of that group
};

// The value of a "Name:   1234 kB" line of a /proc report, in bytes.
std::optional<uint64_t> ProcFieldBytes(std::string_view report, std::string_view name);
// The control group path in a /proc/self/cgroup text: of the unified hierarchy ("0::/path") when
// `controller` is empty, else of the hierarchy that holds that controller ("4:memory:/path").
std::optional<std::string_view> GroupPath(std::string_view cgroupText, std::string_view controller);
// The smallest room left under the available memory and every known limit, in KiB, rounded to
// the nearest.
uint64_t AvailableKiBOf(const MemorySources& sources);
// Reads the sources of this process.
MemorySources ReadMemorySources();

}  // namespace zr
