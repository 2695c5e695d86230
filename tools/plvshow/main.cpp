// plvshow: the three views of an exercise in one orientation and arrangement, drawn on the
// program's own 640 x 480 graphics with its colours and line styles, as the pupil sees the
// solution; the empty quadrant shows the first perspective.
//   plvshow FILE.PLV OUT.png [ORIENTATION 0..23] [ARRANGEMENT 1..4]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "common/plv_file.h"
#include "exercise/exercise_loader.h"
#include "platform/graphics.h"
#include "platform/png_file.h"
#include "platform/random.h"

namespace {

// View positions 1..4 of views 1..3 and of the empty one, for each arrangement.
constexpr int kQuadrant[4][4] = {{1, 2, 3, 4}, {2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}};
constexpr int kOriginX[4] = {106, 320, 106, 320}, kOriginY[4] = {159, 159, 373, 373};

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Dashed and chain arcs: dashes laid along the arc by pixel lengths converted to degrees.
void PatternArc(zr::Graphics& g, int x, int y, int a1, int a2, int r, bool hidden) {
  if (a2 < a1) a2 += 360;
  int w = a2 - a1;
  int length = Round(r * w * M_PI / 180);
  if (length == 0) return;
  double d = double(w) / length;
  auto px = [&](int k) { return Round(k * d); };
  if (hidden) {
    a2 -= px(4);
    g.Arc(x, y, a1, a1 + px(2), r);
    a1 += px(5);
    while (a1 < a2) {
      g.Arc(x, y, a1, a1 + px(5), r);
      a1 += px(8);
    }
    g.Arc(x, y, a2, a2 + px(4), r);
  } else {
    a2 -= px(6);
    a1 -= px(6);
    while (a1 < a2) {
      g.Arc(x, y, a1, a1 + px(10), r);
      a1 += px(15);
      g.Arc(x, y, a1, a1 + px(2), r);
      a1 += px(8);
    }
  }
}

void DrawStroke(zr::Graphics& g, int ox, int oy, const zr::Entity& e) {
  int cls = (e.kind() - 241) % 4;  // 0 axis, 1 hidden, 2 thin, 3 outline
  static const int colours[] = {3, 2, 9, 15};
  g.SetColor(colours[cls]);
  g.SetLineStyle(cls == 0 ? zr::LineStyle::User : cls == 1 ? zr::LineStyle::User : zr::LineStyle::Solid,
                 cls == 0 ? 0xF99F : cls == 1 ? 0x1F1F : zr::kSolidPattern);
  if (zr::IsSegmentKind(e.kind())) {
    int x1 = e.x(), y1 = e.y(), x2 = e.x2(), y2 = e.y2();
    if (cls == 0) {
      x1 = std::clamp(x1, -103, 103), y1 = std::clamp(y1, -103, 103);
      x2 = std::clamp(x2, -103, 103), y2 = std::clamp(y2, -103, 103);
    }
    g.Line(ox + x1, oy - y1, ox + x2, oy - y2);
  } else {
    int a1 = zr::IsCircleKind(e.kind()) ? 0 : e.startAngle();
    int a2 = zr::IsCircleKind(e.kind()) ? 360 : e.endAngle();
    g.SetLineStyle(zr::LineStyle::Solid);
    if (cls <= 1) PatternArc(g, ox + e.x(), oy - e.y(), a1, a2, e.radius(), cls == 1);
    else g.Arc(ox + e.x(), oy - e.y(), a1, a2 < a1 ? a2 + 360 : a2, e.radius());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: plvshow FILE.PLV OUT.png [ORIENTATION] [ARRANGEMENT]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  if (!in) {
    std::fprintf(stderr, "%s: cannot read\n", argv[1]);
    return 1;
  }
  zr::Exercise ex;
  ex.orientationIndex = static_cast<uint8_t>(argc > 3 ? std::atoi(argv[3]) % 24 : 0);
  ex.arrangement = static_cast<uint8_t>(argc > 4 ? std::clamp(std::atoi(argv[4]), 1, 4) : 1);
  zr::Random rnd(1);
  zr::LoadExerciseText(ex, ss.str(), zr::OrientationChoice::kAsGiven, rnd);

  zr::Graphics g;
  g.InitGraph();
  g.SetPalette(0, 63);  // the working screen: index 0 white paper, index 15 black ink
  g.SetPalette(15, 0);
  g.SetRGBPalette(61, 54, 54, 56);  // index 13, the pale grey of the frames
  g.SetFillStyle(zr::FillStyle::Solid, 0);
  g.Bar(0, 0, 639, 479);
  g.SetColor(13);
  g.SetLineStyle(zr::LineStyle::Solid);
  g.Line(213, 52, 213, 479);
  g.Line(0, 266, 426, 266);
  g.Rectangle(0, 52, 426, 479);
  const int a = ex.arrangement - 1;
  for (int v = 1; v <= 3; ++v) {
    int q = kQuadrant[a][v - 1] - 1;
    for (const zr::Entity& e : ex.solution.view(v).slots) {
      if (e.empty()) break;
      DrawStroke(g, kOriginX[q], kOriginY[q], e);
    }
  }
  // The first perspective in the empty position, drawn by chords as the help window does.
  int q = kQuadrant[a][3] - 1;
  zr::tools::PlvFile file = zr::tools::ReadPlv(ss.str());
  const auto& items = file.perspectives[0];
  g.SetColor(1);
  g.SetLineStyle(zr::LineStyle::Solid);
  const double k = 0.9;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& it = items[i];
    int ox = kOriginX[q], oy = kOriginY[q];
    if (it[0] == 99 && i > 0) {
      const auto& c = items[i - 1];
      int r = c[1], step = r >= 51 ? 8 : r >= 31 ? 10 : r >= 21 ? 15 : r >= 9 ? 20 : 30;
      double phi = (it[3] - 1) * M_PI / 3;
      auto at = [&](int deg, int& x, int& y) {
        double u = r * std::cos(deg * M_PI / 180), w = 0.58 * r * std::sin(deg * M_PI / 180);
        x = ox + Round(k * (c[2] + u * std::cos(phi) - w * std::sin(phi)));
        y = oy + Round(k * (c[3] + u * std::sin(phi) + w * std::cos(phi)));
      };
      for (int d = it[1]; d < it[2]; d += step) {
        int x1, y1, x2, y2;
        at(d, x1, y1);
        at(d + step, x2, y2);
        g.Line(x1, y1, x2, y2);
      }
    } else if (i + 1 >= items.size() || items[i + 1][0] != 99) {
      g.Line(ox + Round(k * it[0]), oy + Round(k * it[1]), ox + Round(k * it[2]), oy + Round(k * it[3]));
    }
  }
  zr::Frame frame;
  std::copy(g.Pixels(), g.Pixels() + frame.pixels.size(), frame.pixels.begin());
  frame.colours = g.ShownColours();
  int rc = zr::WritePng(argv[2], frame);
  if (rc != 0) std::fprintf(stderr, "%s: cannot write (%d)\n", argv[2], rc);
  return rc == 0 ? 0 : 1;
}
