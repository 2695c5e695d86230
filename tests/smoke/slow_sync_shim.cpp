// A slow disk for a real run: preloaded (LD_PRELOAD), it makes every fsync and fdatasync take
// ZR_SYNC_DELAY_MS milliseconds more (300 when unset), as on a hard disk or a network folder.
#include <dlfcn.h>
#include <time.h>

#include <cstdlib>

namespace {

void WaitLikeADisk() {
  const char* text = std::getenv("ZR_SYNC_DELAY_MS");
  const long ms = text ? std::strtol(text, nullptr, 10) : 300;
  timespec left{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0) {
  }
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  WaitLikeADisk();
  return real(fd);
}

extern "C" int fdatasync(int fd) {
  static const auto real = Next<int (*)(int)>("fdatasync");
  WaitLikeADisk();
  return real(fd);
}
