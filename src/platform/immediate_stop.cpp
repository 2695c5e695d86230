// The stop run at once when the session ends under the program (see immediate_stop.h).
#include "platform/immediate_stop.h"

#include <utility>

namespace zr {

namespace {
std::function<void(int)> immediateStop;  // one per process, as the session is
}  // namespace

void SetImmediateStop(std::function<void(int signal)> stop) {
  immediateStop = std::move(stop);
}

void StopNow(int signal) {
  if (immediateStop) immediateStop(signal);
}

}  // namespace zr
