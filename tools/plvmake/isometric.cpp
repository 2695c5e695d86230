// Isometric drawings: segments, and the circles of the part as elliptic arcs in one of the three
// planes of the format.
#include "plvmake/isometric.h"

#include <BRepAdaptor_Curve.hxx>
#include <algorithm>
#include <cmath>
#include <map>

#include "plvmake/hidden_lines.h"
#include "plvmake/strokes.h"
#include "plvmake/view_drawing.h"

namespace zr::tools {
namespace {

// Every point stays this close to the centre, so that no turn by 120 degrees leaves the window and
// no segment end can read as the arc marker 99.
constexpr double kRadius = 95;
// The first value of a centre item is not read; one outside every coordinate keeps the item from
// ever looking like the end of the list.
constexpr int16_t kCentreMarker = 97;
constexpr int16_t kArcMarker = 99;

gp_Ax2 IsoFrame(const SolidModel& m, int set) {
  return set == 0 ? gp_Ax2(m.centre, gp_Dir(1, -1, 1), gp_Dir(1, 1, 0))
                  : gp_Ax2(m.centre, gp_Dir(-1, -1, 1), gp_Dir(1, -1, 0));
}

// One scale for both drawings: the view scale, or less when the part would not fit.
double IsoScale(const SolidModel& m, double viewScale) {
  double far = 0;
  for (int set = 0; set < 2; ++set) {
    gp_Ax2 ax = IsoFrame(m, set);
    for (int c = 0; c < 8; ++c) {
      gp_Vec d((c & 1 ? 0.5 : -0.5) * m.size[0], (c & 2 ? 0.5 : -0.5) * m.size[1],
               (c & 4 ? 0.5 : -0.5) * m.size[2]);
      double x = d.Dot(gp_Vec(ax.XDirection())), y = d.Dot(gp_Vec(ax.YDirection()));
      far = std::max(far, std::hypot(x, y));
    }
  }
  double s = std::min(viewScale, kRadius / far);
  return std::floor(s * 100) / 100;
}

struct EllipseArc {
  int cx, cy, radius, plane;
  double a1, a2;  // parameter angles in degrees, a1 < a2
};

// Parameter angle of the format's ellipse (R cos a, 0.58 R sin a) turned by phi, screen y down.
double ParamAngle(double sx, double sy, double phi, double major, double minor) {
  double c = std::cos(phi), s = std::sin(phi);
  double u = sx * c + sy * s, v = -sx * s + sy * c;
  return std::atan2(v / minor, u / major) * 180 / M_PI;
}

bool EllipseToArc(const TopoDS_Edge& edge, double scale, EllipseArc& out) {
  BRepAdaptor_Curve c(edge);
  if (c.GetType() != GeomAbs_Ellipse) return false;
  gp_Elips el = c.Ellipse();
  gp_Dir2d major(el.XAxis().Direction().X(), -el.XAxis().Direction().Y());  // screen y down
  double phiDeg = std::fmod(std::atan2(major.Y(), major.X()) * 180 / M_PI + 360, 180.0);
  int plane = 0;
  for (int k = 0; k < 3; ++k)
    if (std::fabs(phiDeg - 60 * k) < 0.5 || (k == 0 && std::fabs(phiDeg - 180) < 0.5))
      plane = k + 1;
  if (plane == 0) return false;
  double phi = (plane - 1) * 60 * M_PI / 180;
  gp_Pnt o = el.Location();
  double f = c.FirstParameter(), l = c.LastParameter();
  std::vector<double> angles;
  double prev = 0;
  for (int i = 0; i <= 24; ++i) {
    gp_Pnt p = c.Value(f + (l - f) * i / 24);
    double a = ParamAngle(p.X() - o.X(), -(p.Y() - o.Y()), phi, el.MajorRadius(), el.MinorRadius());
    if (i > 0) {
      while (a - prev > 180) a -= 360;
      while (a - prev < -180) a += 360;
    }
    angles.push_back(a);
    prev = a;
  }
  double a1 = std::min(angles.front(), angles.back()), a2 = std::max(angles.front(), angles.back());
  double shift = std::floor(a1 / 360) * 360;
  out.a1 = a1 - shift;
  out.a2 = a2 - shift;
  out.cx = RoundPixel(o.X() * scale);
  out.cy = RoundPixel(-o.Y() * scale);
  out.radius = RoundPixel(el.MajorRadius() * scale);
  out.plane = plane;
  return true;
}

}  // namespace

std::vector<PlvItem> DrawPerspective(const SolidModel& m, int set, double viewScale,
                                     std::vector<std::string>& errors) {
  const double scale = IsoScale(m, viewScale);
  const std::string name = set == 0 ? "P" : "Q";
  std::vector<RawStroke> lines;
  std::map<std::array<int, 4>, std::vector<std::pair<double, double>>> arcs;  // cx cy r plane
  for (const HlrPiece& p : HiddenLinePieces(m, IsoFrame(m, set))) {
    if (!p.visible) continue;
    EllipseArc e;
    if (EllipseToArc(p.edge, scale, e)) {
      arcs[{e.cx, e.cy, e.radius, e.plane}].push_back({e.a1, e.a2});
      continue;
    }
    for (const Prim& prim : CurvePrims(p.edge, 0.05 / scale)) {
      RawStroke s;
      if (prim.isArc) {  // not a circle of a principal plane: chords of about 4 pixels
        int n = std::max(2, int(std::ceil((prim.a2 - prim.a1) * M_PI / 180 * prim.r * scale / 4)));
        for (int k = 0; k < n; ++k) {
          double t0 = (prim.a1 + (prim.a2 - prim.a1) * k / n) * M_PI / 180;
          double t1 = (prim.a1 + (prim.a2 - prim.a1) * (k + 1) / n) * M_PI / 180;
          s.prim = Prim{};
          s.prim.x1 = prim.cx + prim.r * std::cos(t0), s.prim.y1 = prim.cy + prim.r * std::sin(t0);
          s.prim.x2 = prim.cx + prim.r * std::cos(t1), s.prim.y2 = prim.cy + prim.r * std::sin(t1);
          lines.push_back(s);
        }
      } else {
        s.prim = prim;
        lines.push_back(s);
      }
    }
  }
  std::vector<PlvItem> items;
  for (const RawStroke& s : CleanStrokes(lines, 1.0 / scale)) {
    int x1 = RoundPixel(s.prim.x1 * scale), y1 = RoundPixel(-s.prim.y1 * scale);
    int x2 = RoundPixel(s.prim.x2 * scale), y2 = RoundPixel(-s.prim.y2 * scale);
    if (std::hypot(x2 - x1, y2 - y1) < 3) continue;  // could vanish once turned and rounded
    items.push_back({int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)});
  }
  for (auto& [key, spans] : arcs) {
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<double, double>> merged;
    for (const auto& sp : spans) {
      if (!merged.empty() && sp.first <= merged.back().second + 1e-6)
        merged.back().second = std::max(merged.back().second, sp.second);
      else
        merged.push_back(sp);
    }
    if (merged.size() >= 2 && merged.back().second >= 360 - 1e-6 && merged.front().first < 1e-6) {
      merged.back().second = 360 + merged.front().second;
      merged.erase(merged.begin());
    }
    int radius = std::clamp(key[2], 4, 90);
    if (radius != key[2])
      errors.push_back("warning: " + name + ": a circle of radius " + std::to_string(key[2]) +
                       " px drawn with radius " + std::to_string(radius));
    for (const auto& sp : merged) {
      int a1 = RoundPixel(sp.first), a2 = RoundPixel(sp.second);
      if (a2 <= a1) continue;
      items.push_back({kCentreMarker, int16_t(radius), int16_t(key[0]), int16_t(key[1])});
      items.push_back({kArcMarker, int16_t(a1), int16_t(a2), int16_t(key[3])});
    }
  }
  if (items.size() > 99)
    errors.push_back(name + ": " + std::to_string(items.size()) + " items, more than 99");
  return items;
}

}  // namespace zr::tools
