// The six text pages of option ? about the launch options.
#pragma once
#include "platform/backend.h"

namespace zr {

// Shows the six pages, each until a key is pressed. The program ends afterwards: false when the
// console's input ended before the last page.
bool ShowLaunchHelp(ConsoleDevice& console);

}  // namespace zr
