// The backend of the text screens: the terminal's console and the real clock.
#include "platform/terminal_backend.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/local_time.h"

namespace zr {

uint64_t TerminalBackend::TicksMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

LocalDateTime TerminalBackend::Now() {
  return LocalDateTimeNow();
}

void TerminalBackend::Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace zr
