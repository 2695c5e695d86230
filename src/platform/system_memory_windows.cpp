// The available memory on Windows: the physical memory the system can still give, bounded by the
// room left in the process's address space.
#include <windows.h>

#include <algorithm>

#include "platform/system_memory.h"

namespace zr {

uint64_t AvailableMemoryKiB() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return 0;
  return std::min<uint64_t>(status.ullAvailPhys, status.ullAvailVirtual) / 1024;
}

}  // namespace zr
