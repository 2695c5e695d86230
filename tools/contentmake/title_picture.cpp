// Title artwork: a dark ramp, the isometric drawing of one of our parts, the program's name in
// stroked capitals, and a plain right half where the program types its credits.
#include "contentmake/title_picture.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/plv_file.h"

namespace zr::tools {
namespace {

constexpr int kW = 640, kH = 480;

struct Picture {
  std::vector<uint8_t> index = std::vector<uint8_t>(kW * kH, 0);
  void Put(int x, int y, int c) {
    if (x >= 0 && y >= 0 && x < kW && y < kH) index[y * kW + x] = static_cast<uint8_t>(c);
  }
  void Line(double x0, double y0, double x1, double y1, int c, int thick = 1) {
    int n = std::max(1, int(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))));
    for (int i = 0; i <= n; ++i) {
      int x = int(std::lround(x0 + (x1 - x0) * i / n)),
          y = int(std::lround(y0 + (y1 - y0) * i / n));
      for (int dx = 0; dx < thick; ++dx)
        for (int dy = 0; dy < thick; ++dy) Put(x + dx, y + dy, c);
    }
  }
};

// Capitals of the name on a 4 x 6 grid, as polylines (-1 breaks a stroke).
const std::vector<int>& Letter(char c) {
  static const std::vector<int> P = {0, 6, 0, 0, 3, 0, 4, 1, 4, 2, 3, 3, 0, 3};
  static const std::vector<int> L = {0, 0, 0, 6, 4, 6};
  static const std::vector<int> A = {0, 6, 2, 0, 4, 6, -1, -1, 1, 3, 3, 3};
  static const std::vector<int> N = {0, 6, 0, 0, 4, 6, 4, 0};
  static const std::vector<int> O = {1, 0, 3, 0, 4, 1, 4, 5, 3, 6, 1, 6, 0, 5, 0, 1, 1, 0};
  static const std::vector<int> V = {0, 0, 2, 6, 4, 0};
  static const std::vector<int> I = {2, 0, 2, 6, -1, -1, 1, 0, 3, 0, -1, -1, 1, 6, 3, 6};
  static const std::vector<int> none;
  switch (c) {
    case 'P':
      return P;
    case 'L':
      return L;
    case 'A':
      return A;
    case 'N':
      return N;
    case 'O':
      return O;
    case 'V':
      return V;
    case 'I':
      return I;
  }
  return none;
}

void Text(Picture& p, const char* s, int x, int y, int unit, int colour, int thick) {
  for (; *s; ++s, x += unit * 6) {
    const std::vector<int>& pts = Letter(*s);
    for (std::size_t k = 0; k + 3 < pts.size(); k += 2) {
      if (pts[k] < 0 || pts[k + 2] < 0) continue;
      p.Line(x + pts[k] * unit, y + pts[k + 1] * unit, x + pts[k + 2] * unit, y + pts[k + 3] * unit,
             colour, thick);
    }
  }
}

// The help window's drawing of a perspective set, enlarged about (cx, cy).
void Perspective(Picture& p, const std::vector<PlvItem>& items, double cx, double cy, double k,
                 int colour, int thick) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const PlvItem& it = items[i];
    if (it[0] == 99 && i > 0) {
      const PlvItem& c = items[i - 1];
      double phi = (it[3] - 1) * M_PI / 3, r = c[1];
      auto at = [&](double a, double& x, double& y) {
        double u = r * std::cos(a * M_PI / 180), v = 0.58 * r * std::sin(a * M_PI / 180);
        x = cx + k * (c[2] + u * std::cos(phi) - v * std::sin(phi));
        y = cy + k * (c[3] + u * std::sin(phi) + v * std::cos(phi));
      };
      for (double a = it[1]; a < it[2]; a += 4) {
        double x0, y0, x1, y1;
        at(a, x0, y0);
        at(std::min<double>(a + 4, it[2]), x1, y1);
        p.Line(x0, y0, x1, y1, colour, thick);
      }
    } else if (i + 1 >= items.size() || items[i + 1][0] != 99) {
      p.Line(cx + k * it[0], cy + k * it[1], cx + k * it[2], cy + k * it[3], colour, thick);
    }
  }
}

std::array<uint8_t, 3> Grey(int index) {
  int level = index == 15 ? 63 : 4 + 4 * index;
  uint8_t v = static_cast<uint8_t>(level * 255 / 63);
  return {v, v, v};
}

}  // namespace

bool MakeTitlePicture(const std::string& exerciseText, std::string& ppm, std::string& palette,
                      std::string& error) {
  PlvFile file = ReadPlv(exerciseText);
  if (file.perspectives[0].empty()) return (error = "the exercise has no perspective"), false;
  Picture p;
  // A ramp from dark at the top to a little lighter at the bottom, in bands of indices 0..3.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) p.Put(x, y, std::min(3, y * 4 / kH));
  // The right half stays plain for the credits, set off by a thin rule.
  for (int y = 60; y < 420; ++y)
    for (int x = 344; x < 620; ++x) p.Put(x, y, 1);
  p.Line(340, 60, 340, 420, 8);
  // The part, with a soft shadow offset down and right.
  Perspective(p, file.perspectives[0], 178, 270, 1.45, 5, 2);
  Perspective(p, file.perspectives[0], 174, 266, 1.45, 14, 2);
  Text(p, "PLANOVIA", 40, 40, 6, 6, 4);
  Text(p, "PLANOVIA", 37, 37, 6, 15, 4);
  p.Line(37, 90, 317, 90, 10, 2);
  // White frame: the title sequence flood-fills from the bottom left corner up to white.
  for (int x = 0; x < kW; ++x) p.Put(x, 0, 15), p.Put(x, kH - 1, 15);
  for (int y = 0; y < kH; ++y) p.Put(0, y, 15), p.Put(kW - 1, y, 15);

  ppm = "P6\n640 480\n255\n";
  for (uint8_t i : p.index)
    for (uint8_t c : Grey(i)) ppm += static_cast<char>(c);
  palette = "P6\n16 1\n255\n";
  for (int i = 0; i < 16; ++i)
    for (uint8_t c : Grey(i)) palette += static_cast<char>(c);
  return true;
}

}  // namespace zr::tools
