// From hidden-line pieces to the strokes of a view.
#include "plvmake/view_drawing.h"

#include <BRepAdaptor_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <optional>

#include "plvmake/hidden_lines.h"
#include "plvmake/strokes.h"

namespace zr::tools {
namespace {

// Centre lines run this far past the feature they mark.
constexpr double kAxisOvershootPixels = 5;
// The drawing stays within this distance of the view's origin, so every card fits its cell.
constexpr int kBound = 90;

struct Frame2d {
  gp_Pnt o;
  gp_Vec x, y, n;
  double X(const gp_Pnt& p) const { return gp_Vec(o, p).Dot(x); }
  double Y(const gp_Pnt& p) const { return gp_Vec(o, p).Dot(y); }
};

Frame2d MakeFrame2d(const gp_Ax2& ax) {
  return {ax.Location(), gp_Vec(ax.XDirection()), gp_Vec(ax.YDirection()), gp_Vec(ax.Direction())};
}

RawStroke Line(LineClass cls, int feature, double x1, double y1, double x2, double y2) {
  RawStroke s;
  s.cls = cls;
  s.feature = feature;
  s.prim.x1 = x1, s.prim.y1 = y1, s.prim.x2 = x2, s.prim.y2 = y2;
  return s;
}

RawStroke Arc(LineClass cls, int feature, double cx, double cy, double r, double a1, double a2) {
  RawStroke s;
  s.cls = cls;
  s.feature = feature;
  s.prim.isArc = true;
  s.prim.cx = cx, s.prim.cy = cy, s.prim.r = r, s.prim.a1 = a1, s.prim.a2 = a2;
  return s;
}

// Coaxial axes of several features become one centre line, owned by the first of them.
std::vector<FeatureAxis> MergeCoaxial(const std::vector<FeatureAxis>& axes) {
  std::vector<FeatureAxis> out;
  for (const FeatureAxis& a : axes) {
    bool merged = false;
    for (FeatureAxis& b : out) {
      gp_Lin lb(b.point, b.dir);
      if (!a.dir.IsParallel(b.dir, 1e-9) || lb.Distance(a.point) > 1e-6) continue;
      double sign = a.dir.Dot(b.dir) > 0 ? 1 : -1;
      double base = gp_Vec(b.point, a.point).Dot(gp_Vec(b.dir));
      double t0 = base + sign * a.t0, t1 = base + sign * a.t1;
      b.t0 = std::min({b.t0, t0, t1});
      b.t1 = std::max({b.t1, t0, t1});
      b.radius = std::max(b.radius, a.radius);
      merged = true;
      break;
    }
    if (!merged) out.push_back(a);
  }
  return out;
}

void AddAxes(const SolidModel& m, const Frame2d& f, double overshoot, std::vector<RawStroke>& out) {
  for (const PitchCircle& c : m.pitchCircles)
    if (std::fabs(std::fabs(gp_Vec(c.dir).Dot(f.n)) - 1) < 1e-9)
      out.push_back(
          Arc(LineClass::Axis, c.feature, f.X(c.centre), f.Y(c.centre), c.radius, 0, 360));
  for (const FeatureAxis& a : MergeCoaxial(m.axes)) {
    double along = gp_Vec(a.dir).Dot(f.n);
    if (std::fabs(std::fabs(along) - 1) < 1e-9) {
      double cx = f.X(a.point), cy = f.Y(a.point), h = a.radius + overshoot;
      out.push_back(Line(LineClass::Axis, a.feature, cx - h, cy, cx + h, cy));
      out.push_back(Line(LineClass::Axis, a.feature, cx, cy - h, cx, cy + h));
    } else if (std::fabs(along) < 1e-9) {
      gp_Pnt p0 = a.point.Translated(gp_Vec(a.dir) * (a.t0 - overshoot));
      gp_Pnt p1 = a.point.Translated(gp_Vec(a.dir) * (a.t1 + overshoot));
      out.push_back(Line(LineClass::Axis, a.feature, f.X(p0), f.Y(p0), f.X(p1), f.Y(p1)));
    } else {
      // An oblique axis: its projection, and across it at the start of the feature the line
      // through the ellipse's long axis, both run past the feature in the view.
      gp_Pnt q0 = a.point.Translated(gp_Vec(a.dir) * a.t0);
      gp_Pnt q1 = a.point.Translated(gp_Vec(a.dir) * a.t1);
      double x0 = f.X(q0), y0 = f.Y(q0), x1 = f.X(q1), y1 = f.Y(q1);
      double len = std::hypot(x1 - x0, y1 - y0);
      if (len < 1e-9) continue;
      double ux = (x1 - x0) / len, uy = (y1 - y0) / len;
      out.push_back(Line(LineClass::Axis, a.feature, x0 - ux * overshoot, y0 - uy * overshoot,
                         x1 + ux * overshoot, y1 + uy * overshoot));
      double h = a.radius + overshoot;
      double cx = f.X(a.point), cy = f.Y(a.point);
      out.push_back(
          Line(LineClass::Axis, a.feature, cx + uy * h, cy - ux * h, cx - uy * h, cy + ux * h));
    }
  }
}

// Circles of the part's cylindrical faces seen end-on, where curves that lie on those faces fall.
std::vector<EndOnCircle> EndOnCircles(const SolidModel& m, const Frame2d& f) {
  std::vector<EndOnCircle> out;
  for (TopExp_Explorer e(m.shape, TopAbs_FACE); e.More(); e.Next()) {
    BRepAdaptor_Surface s(TopoDS::Face(e.Current()));
    if (s.GetType() != GeomAbs_Cylinder) continue;
    gp_Cylinder c = s.Cylinder();
    if (std::fabs(std::fabs(gp_Vec(c.Axis().Direction()).Dot(f.n)) - 1) > 1e-9) continue;
    EndOnCircle k{f.X(c.Location()), f.Y(c.Location()), c.Radius()};
    bool known = false;
    for (const EndOnCircle& o : out)
      known = known || (std::fabs(o.cx - k.cx) < 1e-9 && std::fabs(o.cy - k.cy) < 1e-9 &&
                        std::fabs(o.r - k.r) < 1e-9);
    if (!known) out.push_back(k);
  }
  return out;
}

bool HasVisibleCircle(const std::vector<RawStroke>& raw, int feature, double cx, double cy,
                      double r) {
  for (const RawStroke& s : raw)
    if (s.cls == LineClass::Contour && s.feature == feature && s.prim.isArc &&
        std::fabs(s.prim.cx - cx) < 1e-5 && std::fabs(s.prim.cy - cy) < 1e-5 &&
        std::fabs(s.prim.r - r) < 1e-5)
      return true;
  return false;
}

// External thread convention: seen from its free end, a thin three-quarter circle at the root;
// from the side, thin lines at the root over the threaded length, and the thread's end across
// the full diameter. Seen from the other end the part hides it, and nothing is drawn.
void AddExternalThread(const ThreadMark& t, const Frame2d& f, std::vector<RawStroke>& out) {
  const double along = gp_Vec(t.dir).Dot(f.n);
  if (std::fabs(along + 1) < 1e-9) {
    out.push_back(
        Arc(LineClass::Thin, t.feature, f.X(t.opening), f.Y(t.opening), t.drillRadius, 90, 360));
  } else if (std::fabs(along) < 1e-9) {
    const gp_Vec side = gp_Vec(t.dir).Crossed(f.n).Normalized();
    const gp_Pnt end = t.opening.Translated(gp_Vec(t.dir) * t.length);
    for (double s : {-1.0, 1.0}) {
      gp_Pnt a = t.opening.Translated(side * (s * t.drillRadius)),
             b = end.Translated(side * (s * t.drillRadius));
      out.push_back(Line(LineClass::Thin, t.feature, f.X(a), f.Y(a), f.X(b), f.Y(b)));
    }
    gp_Pnt a = end.Translated(side * t.nominalRadius), b = end.Translated(side * -t.nominalRadius);
    out.push_back(Line(LineClass::Contour, t.feature, f.X(a), f.Y(a), f.X(b), f.Y(b)));
  }
}

// Thread convention: seen along its axis, a three-quarter circle at the thread diameter, thin where
// the opening is seen, hidden otherwise; seen from the side, the thread diameter over the threaded
// length and the thread's end, hidden since the thread is inside the material.
void AddThreads(const SolidModel& m, const Frame2d& f, std::vector<RawStroke>& out) {
  for (const ThreadMark& t : m.threads) {
    if (t.external) {
      AddExternalThread(t, f, out);
      continue;
    }
    double along = gp_Vec(t.dir).Dot(f.n);
    if (std::fabs(std::fabs(along) - 1) < 1e-9) {
      gp_Pnt seen =
          along < 0 || !t.through ? t.opening : t.opening.Translated(gp_Vec(t.dir) * t.length);
      double cx = f.X(seen), cy = f.Y(seen);
      bool open =
          (along < 0 || t.through) && HasVisibleCircle(out, t.feature, cx, cy, t.drillRadius);
      out.push_back(Arc(open ? LineClass::Thin : LineClass::Hidden, t.feature, cx, cy,
                        t.nominalRadius, 90, 360));
    } else if (std::fabs(along) < 1e-9) {
      gp_Vec side = gp_Vec(t.dir).Crossed(f.n).Normalized() * t.nominalRadius;
      gp_Pnt end = t.opening.Translated(gp_Vec(t.dir) * t.length);
      for (double s : {-1.0, 1.0}) {
        gp_Pnt a = t.opening.Translated(side * s), b = end.Translated(side * s);
        out.push_back(Line(LineClass::Hidden, t.feature, f.X(a), f.Y(a), f.X(b), f.Y(b)));
      }
      if (!t.through) {
        gp_Pnt a = end.Translated(side), b = end.Translated(side * -1);
        out.push_back(Line(LineClass::Hidden, t.feature, f.X(a), f.Y(a), f.X(b), f.Y(b)));
      }
    }
  }
}

int16_t KindOf(LineClass cls, int shape) {  // shape 0 line, 1 circle, 2 arc
  static const int16_t lines[] = {kLineContour, kLineHidden, kLineThin, kLineAxis};
  static const int16_t circles[] = {kCircleContour, kCircleHidden, kCircleThin, kCircleAxis};
  static const int16_t arcs[] = {kArcContour, kArcHidden, kArcThin, kArcAxis};
  int c = static_cast<int>(cls);
  return shape == 0 ? lines[c] : shape == 1 ? circles[c] : arcs[c];
}

int Norm360(int a) {
  return ((a % 360) + 360) % 360;
}

// Axis of the stock cylinder in this view: 0 none (box), 1 seen end-on, 2 across the view.
int StockAxisInView(const SolidModel& m, const Frame2d& f, double& ax) {
  for (const FeatureAxis& a : m.axes) {
    if (a.feature != 0) continue;
    double along = gp_Vec(a.dir).Dot(f.n);
    if (std::fabs(std::fabs(along) - 1) < 1e-9) return 1;
    ax = gp_Vec(a.dir).Dot(f.x);
    return 2;
  }
  return 0;
}

void GroupStock(PlvEntity& e, int axisInView, double ax, int stockForm) {
  int group = kStockOtherGroup;
  int form = stockForm;
  if (e.IsLine()) {
    bool horizontal = e.w[2] == e.w[4], vertical = e.w[1] == e.w[3];
    if (axisInView == 2) {
      bool along = std::fabs(ax) > 0.5 ? horizontal : vertical;
      bool across = std::fabs(ax) > 0.5 ? vertical : horizontal;
      group = along ? kStockSideGroup : across ? kStockEndGroup : kStockOtherGroup;
      form = across ? 1 : stockForm;
    } else if (axisInView == 1) {
      group = e.kind() == kLineAxis ? kStockOtherGroup
              : horizontal          ? kStockEndGroup
              : vertical            ? kStockSideGroup
                                    : kStockOtherGroup;
      form = e.kind() == kLineAxis ? stockForm : 1;
    } else {
      group = horizontal ? kStockEndGroup : vertical ? kStockSideGroup : kStockOtherGroup;
    }
  }
  e.w[8] = static_cast<int16_t>(group);
  e.w[9] = static_cast<int16_t>(form);
}

// Reference point of each group: the centre of its largest circle or arc, otherwise the lowest
// then leftmost end of its lines (outlines and hidden lines before centre lines).
void SetReferencePoints(std::vector<PlvEntity>& view) {
  std::vector<int> groups;
  for (const PlvEntity& e : view)
    if (std::find(groups.begin(), groups.end(), e.group()) == groups.end())
      groups.push_back(e.group());
  for (int g : groups) {
    int bestR = -1, rx = 0, ry = 0;
    bool haveLine = false, lineIsAxis = true;
    // A pitch circle is a centre line: it counts only for a group with nothing else.
    bool onlyAxes = true;
    for (const PlvEntity& e : view)
      if (e.group() == g && e.kind() != kCircleAxis && e.kind() != kArcAxis) onlyAxes = false;
    for (const PlvEntity& e : view) {
      if (e.group() != g) continue;
      if (!onlyAxes && (e.kind() == kCircleAxis || e.kind() == kArcAxis)) continue;
      if (!e.IsLine()) {
        if (e.w[3] > bestR) bestR = e.w[3], rx = e.w[1], ry = e.w[2];
        continue;
      }
      if (bestR >= 0) continue;
      bool axis = e.kind() == kLineAxis;
      if (haveLine && axis && !lineIsAxis) continue;
      for (int k : {1, 3}) {
        int x = e.w[k], y = e.w[k + 1];
        bool better = !haveLine || (lineIsAxis && !axis) || y < ry || (y == ry && x < rx);
        if (better) rx = x, ry = y, haveLine = true, lineIsAxis = axis;
      }
    }
    for (PlvEntity& e : view)
      if (e.group() == g) e.w[6] = static_cast<int16_t>(rx), e.w[7] = static_cast<int16_t>(ry);
  }
}

bool SameGeometry(const PlvEntity& a, const PlvEntity& b) {
  int shapeA = a.IsLine()     ? 0
               : a.IsCircle() ? 1
                              : 2,
      shapeB = b.IsLine()     ? 0
               : b.IsCircle() ? 1
                              : 2;
  if (shapeA != shapeB) return false;
  int words = shapeA == 0 ? 5 : shapeA == 1 ? 4 : 6;
  for (int k = 1; k < words; ++k)
    if (a.w[k] != b.w[k]) return false;
  return true;
}

// A hidden segment that the snap lays along a visible one, within its extent, is not seen: the
// meeting of a hole with a cylinder, drawn straight, can fall on the cylinder's outline.
void DropHiddenUnderVisible(std::vector<PlvEntity>& view) {
  auto covered = [&](const PlvEntity& h) {
    for (const PlvEntity& v : view) {
      if (v.kind() != kLineContour) continue;
      long ax = v.w[3] - v.w[1], ay = v.w[4] - v.w[2];
      auto on = [&](int x, int y) {
        long dx = x - v.w[1], dy = y - v.w[2];
        long t = dx * ax + dy * ay;
        return dx * ay - dy * ax == 0 && t >= 0 && t <= ax * ax + ay * ay;
      };
      if (on(h.w[1], h.w[2]) && on(h.w[3], h.w[4])) return true;
    }
    return false;
  };
  view.erase(
      std::remove_if(view.begin(), view.end(),
                     [&](const PlvEntity& e) { return e.kind() == kLineHidden && covered(e); }),
      view.end());
}

// After the snap, a piece of a circle shorter than two pixels between pieces of another feature
// goes to the feature before it, and pieces of one feature that meet become one arc again: where
// a hole opens into another, the circle is shared out by feature with no crumbs between.
void JoinArcPieces(std::vector<PlvEntity>& view) {
  auto sameCircle = [](const PlvEntity& a, const PlvEntity& b) {
    return a.IsArc() && b.IsArc() && a.kind() == b.kind() && a.w[1] == b.w[1] && a.w[2] == b.w[2] &&
           a.w[3] == b.w[3];
  };
  auto span = [](const PlvEntity& a) { return ((a.w[5] - a.w[4]) % 360 + 360) % 360; };
  for (PlvEntity& a : view) {
    if (!a.IsArc() || span(a) * M_PI / 180 * a.w[3] >= 2) continue;
    const PlvEntity *before = nullptr, *after = nullptr;
    for (const PlvEntity& b : view) {
      if (&b == &a || !sameCircle(a, b)) continue;
      if (b.w[5] == a.w[4]) before = &b;
      if (b.w[4] == a.w[5]) after = &b;
    }
    if (before && after && before->group() == after->group())
      a.w[8] = before->w[8], a.w[9] = before->w[9];
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < view.size() && !joined; ++i) {
      for (std::size_t j = 0; j < view.size() && !joined; ++j) {
        PlvEntity &a = view[i], &b = view[j];
        if (i == j || !sameCircle(a, b) || a.group() != b.group() || a.w[5] != b.w[4]) continue;
        if (span(a) + span(b) >= 360) {
          a.w = {static_cast<int16_t>(a.kind() + 4),
                 a.w[1],
                 a.w[2],
                 a.w[3],
                 0,
                 0,
                 0,
                 0,
                 a.w[8],
                 a.w[9]};
        } else {
          a.w[5] = b.w[5];
        }
        view.erase(view.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
}

// The strokes of the view in millimetres: the visible and hidden pieces of the part's edges, the
// thread marks and the centre lines, cleaned.
std::vector<RawStroke> ViewStrokes(const SolidModel& m, const gp_Ax2& ax, const Frame2d& f,
                                   double scale) {
  const double tolerance = 0.05 / scale;
  std::vector<RawStroke> raw;
  const std::vector<EndOnCircle> circles = EndOnCircles(m, f);
  for (const HlrPiece& p : HiddenLinePieces(m, ax)) {
    for (const Prim& prim : CurvePrims(p.edge, tolerance, circles)) {
      RawStroke s;
      s.cls = p.visible ? LineClass::Contour : LineClass::Hidden;
      s.feature = p.feature;
      s.prim = prim;
      raw.push_back(s);
    }
  }
  AddThreads(m, f, raw);
  AddAxes(m, f, kAxisOvershootPixels / scale, raw);
  return CleanStrokes(raw, 2.0 / scale);
}

// A stroke snapped to pixels, a centre line cut to the box |x| <= bx, |y| <= by; nothing for a
// stroke that the snap makes a point or that lies outside the box.
std::optional<PlvEntity> SnapStroke(const RawStroke& s, double scale, int bx, int by) {
  auto px = [&](double mm) { return RoundPixel(mm * scale); };
  PlvEntity e;
  const Prim& p = s.prim;
  if (!p.isArc) {
    int x1 = px(p.x1), y1 = px(p.y1), x2 = px(p.x2), y2 = px(p.y2);
    if (x1 == x2 && y1 == y2) return std::nullopt;
    if (s.cls == LineClass::Axis) {
      // Centre lines stop a little past the part's outline (a half bore's cross would run its
      // radius past the face it opens on), and within the card: cut along the line, so that an
      // oblique one keeps its direction.
      double c[4] = {p.x1 * scale, p.y1 * scale, p.x2 * scale, p.y2 * scale};
      if (!ClipToBox(c, bx, by)) return std::nullopt;
      x1 = RoundPixel(c[0]), y1 = RoundPixel(c[1]), x2 = RoundPixel(c[2]), y2 = RoundPixel(c[3]);
      if (x1 == x2 && y1 == y2) return std::nullopt;
    }
    e.w = {KindOf(s.cls, 0), int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
  } else {
    int r = px(p.r);
    if (r < 1) return std::nullopt;
    if (p.IsFullCircle()) {
      e.w = {KindOf(s.cls, 1), int16_t(px(p.cx)), int16_t(px(p.cy)), int16_t(r)};
    } else {
      int a1 = Norm360(RoundPixel(p.a1)), a2 = Norm360(RoundPixel(p.a2));
      if (a1 == a2) return std::nullopt;
      e.w = {KindOf(s.cls, 2), int16_t(px(p.cx)), int16_t(px(p.cy)),
             int16_t(r),       int16_t(a1),       int16_t(a2)};
    }
  }
  return e;
}

// Adds a snapped stroke to the view. A snap can make two strokes one; a hidden stroke under a
// visible one goes.
void MergeEntity(std::vector<PlvEntity>& out, const PlvEntity& e) {
  auto hidden = [](const PlvEntity& h) {
    return h.kind() == kLineHidden || h.kind() == kCircleHidden || h.kind() == kArcHidden;
  };
  bool duplicate = false;
  for (PlvEntity& o : out) {
    if (!SameGeometry(o, e)) continue;
    if (o.kind() == e.kind() || hidden(e))
      duplicate = true;
    else if (hidden(o) && !hidden(e))
      o = e, duplicate = true;
  }
  if (!duplicate) out.push_back(e);
}

// The cleaned strokes as the view's entities: snapped to pixels, given their groups and forms,
// and merged where the snap makes two one.
std::vector<PlvEntity> SnapToPixels(const SolidModel& m, const Frame2d& f,
                                    const std::vector<RawStroke>& clean, double scale) {
  double axisX = 0;
  int axisInView = StockAxisInView(m, f, axisX);
  std::vector<PlvEntity> out;
  auto px = [&](double mm) { return RoundPixel(mm * scale); };
  // Half the part's extent across and up the view, in pixels, and the centre lines' overshoot.
  const gp_Vec size(m.size[0], m.size[1], m.size[2]);
  auto half = [&](const gp_Vec& d) {
    return std::fabs(d.X()) * size.X() / 2 + std::fabs(d.Y()) * size.Y() / 2 +
           std::fabs(d.Z()) * size.Z() / 2;
  };
  const int overshoot = static_cast<int>(kAxisOvershootPixels);
  const int bx = std::min(kBound, px(half(f.x)) + overshoot);
  const int by = std::min(kBound, px(half(f.y)) + overshoot);
  for (const RawStroke& s : clean) {
    std::optional<PlvEntity> e = SnapStroke(s, scale, bx, by);
    if (!e) continue;
    if (s.feature == 0) {
      GroupStock(*e, axisInView, axisX, m.forms[0]);
    } else {
      e->w[8] = static_cast<int16_t>(kFirstFeatureGroup - 1 + s.feature);
      e->w[9] = static_cast<int16_t>(m.forms[s.feature]);
    }
    MergeEntity(out, *e);
  }
  return out;
}

// A stroke past the bounds (the first one found), or more strokes than a view holds.
void CheckViewSize(const std::vector<PlvEntity>& out, const std::string& name,
                   std::vector<std::string>& errors) {
  for (const PlvEntity& e : out) {
    int lo =
        e.IsLine() ? std::min({e.w[1], e.w[2], e.w[3], e.w[4]}) : std::min(e.w[1], e.w[2]) - e.w[3];
    int hi =
        e.IsLine() ? std::max({e.w[1], e.w[2], e.w[3], e.w[4]}) : std::max(e.w[1], e.w[2]) + e.w[3];
    if (lo < -kBound || hi > kBound) {
      std::string words;
      for (int16_t w : e.w) words += " " + std::to_string(w);
      errors.push_back("view " + name + ": a stroke reaches " +
                       std::to_string(lo < -kBound ? lo : hi) +
                       ", beyond +-90 (reduce the scale):" + words);
      break;
    }
  }
  if (out.size() > 150)
    errors.push_back("view " + name + ": " + std::to_string(out.size()) +
                     " strokes, more than 150");
}

}  // namespace

bool ClipToBox(double c[4], double bx, double by) {
  double t0 = 0, t1 = 1;
  const double dx = c[2] - c[0], dy = c[3] - c[1];
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {c[0] + bx, bx - c[0], c[1] + by, by - c[1]};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  const double x0 = c[0], y0 = c[1];
  c[0] = x0 + t0 * dx, c[1] = y0 + t0 * dy, c[2] = x0 + t1 * dx, c[3] = y0 + t1 * dy;
  return true;
}

int RoundPixel(double v) {
  return static_cast<int>(std::lround(std::round(v * 1e6) / 1e6));
}

gp_Ax2 ViewFrame(const SolidModel& m, int v) {
  // Towards the viewer, and the drawing's x axis: each view as its viewer sees it, unmirrored.
  static const double dirs[6][6] = {
      {0, -1, 0, 1, 0, 0},   // F, from the front
      {0, 0, 1, 1, 0, 0},    // O, from above
      {-1, 0, 0, 0, -1, 0},  // G, from the left
      {0, 0, -1, 1, 0, 0},   // U, from below
      {1, 0, 0, 0, 1, 0},    // D, from the right
      {0, 1, 0, -1, 0, 0},   // A, from the rear
  };
  const double* d = dirs[v];
  return gp_Ax2(m.centre, gp_Dir(d[0], d[1], d[2]), gp_Dir(d[3], d[4], d[5]));
}

std::vector<PlvEntity> DrawView(const SolidModel& m, int v, double scale,
                                std::vector<std::string>& errors) {
  gp_Ax2 ax = ViewFrame(m, v);
  Frame2d f = MakeFrame2d(ax);
  std::vector<PlvEntity> out = SnapToPixels(m, f, ViewStrokes(m, ax, f, scale), scale);
  DropHiddenUnderVisible(out);
  JoinArcPieces(out);
  std::stable_sort(out.begin(), out.end(),
                   [](const PlvEntity& a, const PlvEntity& b) { return a.group() < b.group(); });
  SetReferencePoints(out);
  CheckViewSize(out, std::string(1, kViewLetters[v]), errors);
  return out;
}

}  // namespace zr::tools
