// A stop that cannot wait for the program's next poll: the system ends the session and may end
// the process as soon as the code it called returns (a window's WM_ENDSESSION on Windows).
#pragma once
#include <functional>

namespace zr {

// What such a stop runs: the platform's last update of its files and the end, which does not
// return. Empty for none.
void SetImmediateStop(std::function<void(int signal)> stop);

// Runs the stop set, on the calling thread, as a stop by `signal` would end the program at a
// poll; returns only when none is set.
void StopNow(int signal);

}  // namespace zr
