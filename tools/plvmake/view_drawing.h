// One principal view of the part as exercise strokes: hidden-line removal, the centre lines and
// thread marks of convention, cleaning, the snap to pixels, groups, reference points and forms.
#pragma once
#include <gp_Ax2.hxx>
#include <gp_Lin.hxx>
#include <string>
#include <vector>

#include "common/plv_file.h"
#include "plvmake/solid_model.h"

namespace zr::tools {

// The frame of view v (0..5 in the order F O G U D A), centred on the part's bounding box.
gp_Ax2 ViewFrame(const SolidModel& m, int v);

// Groups of the stock's strokes; a feature k gets group kFirstFeatureGroup - 1 + k.
inline constexpr int kStockEndGroup = 1;    // stock lines across (box: horizontal lines)
inline constexpr int kStockSideGroup = 2;   // stock lines along (box: vertical lines)
inline constexpr int kStockOtherGroup = 3;  // the rest of the stock
inline constexpr int kFirstFeatureGroup = 4;

// Strokes of view v; problems (a stroke past the bounds, too many strokes) go to errors.
std::vector<PlvEntity> DrawView(const SolidModel& m, int v, double scale,
                                std::vector<std::string>& errors);

// Cuts the segment c = (x1, y1, x2, y2) to the box |x| <= bx, |y| <= by along its own line, so
// that it keeps its direction; false when nothing of it is in the box.
bool ClipToBox(double c[4], double bx, double by);

// Rounds halves away from zero, after taking away floating-point noise below a millionth.
int RoundPixel(double v);

}  // namespace zr::tools
