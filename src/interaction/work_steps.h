// What the grid and the preparation box read of the exercise under way.
#pragma once
#include "interaction/planovia.h"
#include "render/render_state.h"
#include "toolkit/input.h"

namespace zr {

WorkSettings SettingsOf(const Planovia& p);

}  // namespace zr
