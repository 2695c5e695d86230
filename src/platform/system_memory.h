// The memory really available to the program, in KiB: what the system can still give, bounded by
// the process's own limits and those of its control group.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace zr {

// The least of: the system's available memory, the room left under the process's address-space
// and data-size limits, and the room left under its control group's memory limit. 0 when none of
// them can be read.
uint64_t AvailableMemoryKiB();

// The parts on Linux, over the texts of the files they come from (for tests).
// "MemAvailable:" of /proc/meminfo, in KiB.
std::optional<uint64_t> MemAvailableKiB(std::string_view meminfo);
// A "Vm...:" line of /proc/self/status (VmSize, VmData), in KiB.
std::optional<uint64_t> StatusFieldKiB(std::string_view status, std::string_view field);
// The room under a control group's memory.max ("max" or bytes) given memory.current (bytes),
// in KiB; nothing when there is no limit.
std::optional<uint64_t> CgroupRoomKiB(std::string_view memoryMax, std::string_view memoryCurrent);

}  // namespace zr
