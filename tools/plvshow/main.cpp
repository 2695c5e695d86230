// plvshow: the three views of an exercise in one orientation and arrangement, drawn on the
// program's own 640 x 480 graphics with its colours and line styles, as the pupil sees the
// solution; the empty quadrant shows the first perspective.
//   plvshow FILE.PLV OUT.png [ORIENTATION 0..23] [ARRANGEMENT 1..4]
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "common/plv_file.h"
#include "common/text_file.h"
#include "exercise/exercise_loader.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/png_file.h"
#include "platform/random.h"
#include "render/primitives.h"
#include "workscreen/work_ui.h"

namespace {

// View positions 1..4 of views 1..3 and of the empty one, for each arrangement.
constexpr int kQuadrant[4][4] = {{1, 2, 3, 4}, {2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}};
constexpr int kOriginX[4] = {106, 320, 106, 320}, kOriginY[4] = {159, 159, 373, 373};

int Round(double v) {
  return static_cast<int>(std::lround(v));
}

// `text` as a whole number from `low` to `high`.
bool WholeNumber(const char* text, int low, int high, int& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end && ptr != text && out >= low && out <= high;
}

// The program's own screen, without a window: its painter, pointer and toolkit state.
struct Screen {
  Screen() : backend(std::vector<zr::ScriptStep>{}, ""), platform(backend), ui(platform) {}
  zr::HeadlessBackend backend;
  zr::Platform platform;
  zr::WorkUi ui;
};

// The view's strokes through the program's primitives, so that what is shown is what the pupil
// sees, and a bad radius or kind is handled as the program handles it.
void DrawViewStrokes(zr::WorkUi& ui, int position, const zr::View& view) {
  zr::RenderState rs;
  rs.drawTarget = static_cast<uint8_t>(position);
  for (const zr::Entity& e : view.slots) {
    if (e.empty()) break;
    zr::DrawEntity(ui, rs, e);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: plvshow FILE.PLV OUT.png [ORIENTATION] [ARRANGEMENT]\n");
    return 2;
  }
  std::string text, error;
  if (!zr::tools::ReadText(argv[1], text, &error)) {
    std::fprintf(stderr, "%s: cannot read: %s\n", argv[1], error.c_str());
    return 1;
  }
  zr::Exercise ex;
  int orientation = 0, arrangement = 1;
  if ((argc > 3 && !WholeNumber(argv[3], 0, 23, orientation)) ||
      (argc > 4 && !WholeNumber(argv[4], 1, 4, arrangement))) {
    std::fprintf(stderr, "plvshow: the orientation is 0 to 23, the arrangement 1 to 4\n");
    return 2;
  }
  ex.orientationIndex = static_cast<uint8_t>(orientation);
  ex.arrangement = static_cast<uint8_t>(arrangement);
  zr::Random rnd(1);
  zr::LoadExerciseText(ex, text, zr::OrientationChoice::kAsGiven, rnd);

  Screen screen;
  zr::Graphics& g = screen.ui.g;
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
    DrawViewStrokes(screen.ui, kQuadrant[a][v - 1], ex.solution.view(v));
  }
  // The first perspective in the empty position, drawn by chords as the help window does.
  int q = kQuadrant[a][3] - 1;
  zr::tools::PlvFile file = zr::tools::ReadPlv(text);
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
      g.Line(ox + Round(k * it[0]), oy + Round(k * it[1]), ox + Round(k * it[2]),
             oy + Round(k * it[3]));
    }
  }
  zr::Frame frame;
  std::copy(g.Pixels(), g.Pixels() + frame.pixels.size(), frame.pixels.begin());
  frame.colours = g.ShownColours();
  int rc = zr::WritePng(argv[2], frame);
  if (rc != 0) std::fprintf(stderr, "%s: cannot write: %s\n", argv[2], zr::DosErrorText(rc));
  return rc == 0 ? 0 : 1;
}
