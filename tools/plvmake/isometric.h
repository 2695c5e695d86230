// The two isometric drawings of the part (visible edges only) as perspective items.
#pragma once
#include <string>
#include <vector>

#include "common/plv_file.h"
#include "plvmake/solid_model.h"

namespace zr::tools {

// Set 0 is seen from the front, right and above; set 1 from the front, left and above. Both use
// the same scale, chosen so that every turn of the drawing stays within the window.
std::vector<PlvItem> DrawPerspective(const SolidModel& m, int set, double viewScale,
                                     std::vector<std::string>& errors);

}  // namespace zr::tools
