// The drawing check: the verdict, the second try, the correction after two failures, and the end
// of the exercise with its outcome recorded.
#pragma once
#include "interaction/planovia.h"
#include "toolkit/input.h"

namespace zr {

void CheckDrawing(Planovia& p, StartedFrom from);

}  // namespace zr
