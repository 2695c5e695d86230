// The null backend's input.
#include "platform/null_backend.h"

namespace zr {

void NullBackend::Pump(std::vector<BackendEvent>& events, PollKind, bool) {
  nowMs += msPerPoll_;
  for (BackendEvent& e : input) {
    e.atMs = nowMs;
    events.push_back(std::move(e));
  }
  input.clear();
}

}  // namespace zr
