// Curve fitting and stroke cleaning, in floating point before the snap to pixels so that pieces of
// one edge still meet exactly.
#include "plvmake/strokes.h"

#include <BRepAdaptor_Curve.hxx>
#include <algorithm>
#include <cmath>
#include <map>

namespace zr::tools {
namespace {

constexpr double kDeg = 180.0 / M_PI;

struct P2 {
  double x, y;
};

double Angle(double x, double y) {
  double a = std::atan2(y, x) * kDeg;
  return a < 0 ? a + 360 : a;
}

std::vector<P2> Sample(const BRepAdaptor_Curve& c, double f, double l, int n) {
  std::vector<P2> pts;
  for (int i = 0; i <= n; ++i) {
    gp_Pnt p = c.Value(f + (l - f) * i / n);
    pts.push_back({p.X(), p.Y()});
  }
  return pts;
}

bool FitLine(const std::vector<P2>& pts, double tol, Prim& out) {
  std::size_t far = 0;
  double best = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    double d = std::hypot(pts[i].x - pts[0].x, pts[i].y - pts[0].y);
    if (d > best) best = d, far = i;
  }
  if (best < 1e-9) return false;
  double ux = (pts[far].x - pts[0].x) / best, uy = (pts[far].y - pts[0].y) / best;
  double t0 = 0, t1 = 0;
  for (const P2& p : pts) {
    double dx = p.x - pts[0].x, dy = p.y - pts[0].y;
    if (std::fabs(dx * uy - dy * ux) > tol) return false;
    double t = dx * ux + dy * uy;
    t0 = std::min(t0, t);
    t1 = std::max(t1, t);
  }
  out = Prim{};
  out.x1 = pts[0].x + ux * t0;
  out.y1 = pts[0].y + uy * t0;
  out.x2 = pts[0].x + ux * t1;
  out.y2 = pts[0].y + uy * t1;
  return true;
}

bool ArcOn(const std::vector<P2>& pts, double cx, double cy, double r, double tol, Prim& out);

bool FitArc(const std::vector<P2>& pts, double tol, Prim& out) {
  const P2 &a = pts.front(), &b = pts[pts.size() / 2], &c = pts.back();
  double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  if (std::fabs(d) < 1e-12) return false;
  double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  double cx = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
  double cy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
  return ArcOn(pts, cx, cy, std::hypot(a.x - cx, a.y - cy), tol, out);
}

// The arc of the circle (cx, cy, r) that the samples follow within tol.
bool ArcOn(const std::vector<P2>& pts, double cx, double cy, double r, double tol, Prim& out) {
  const P2& a = pts.front();
  for (const P2& p : pts)
    if (std::fabs(std::hypot(p.x - cx, p.y - cy) - r) > tol) return false;
  // Unwrap the angles along the samples to learn the direction and the span.
  double start = Angle(a.x - cx, a.y - cy), prev = start, total = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    double ang = Angle(pts[i].x - cx, pts[i].y - cy), step = ang - prev;
    if (step > 180) step -= 360;
    if (step < -180) step += 360;
    total += step;
    prev = ang;
  }
  out = Prim{};
  out.isArc = true;
  out.cx = cx;
  out.cy = cy;
  out.r = r;
  out.a1 = total >= 0 ? start : std::fmod(start + total + 720, 360.0);
  out.a2 = out.a1 + std::min(360.0, std::fabs(total));
  return true;
}

// A curve on a cylinder seen end-on is an arc of its circle, and merges with it. Otherwise a curve
// that strays from its chord by at most a pixel and a half is drawn straight (the meeting of a
// small hole with a large cylinder, seen from the side), as drawings simplify it.
void FitPiece(const BRepAdaptor_Curve& c, double f, double l, double tol,
              const std::vector<EndOnCircle>& circles, int depth, std::vector<Prim>& out) {
  std::vector<P2> pts = Sample(c, f, l, 32);
  Prim p;
  for (const EndOnCircle& k : circles) {
    if (ArcOn(pts, k.cx, k.cy, k.r, tol, p)) {
      out.push_back(p);
      return;
    }
  }
  if (FitLine(pts, tol * 30, p) || FitArc(pts, tol, p) || depth >= 6) {
    if (depth >= 6 && !FitLine(pts, tol, p)) {
      p = Prim{};
      p.x1 = pts.front().x, p.y1 = pts.front().y, p.x2 = pts.back().x, p.y2 = pts.back().y;
    }
    out.push_back(p);
    return;
  }
  FitPiece(c, f, (f + l) / 2, tol, circles, depth + 1, out);
  FitPiece(c, (f + l) / 2, l, tol, circles, depth + 1, out);
}

struct Interval {
  double a, b;
};

std::vector<Interval> Union(std::vector<Interval> v, double eps) {
  std::sort(v.begin(), v.end(), [](const Interval& p, const Interval& q) { return p.a < q.a; });
  std::vector<Interval> out;
  for (const Interval& i : v) {
    if (!out.empty() && i.a <= out.back().b + eps)
      out.back().b = std::max(out.back().b, i.b);
    else
      out.push_back(i);
  }
  return out;
}

std::vector<Interval> Subtract(const std::vector<Interval>& v, const std::vector<Interval>& cover,
                               double eps) {
  std::vector<Interval> out;
  for (Interval i : v) {
    for (const Interval& c : cover) {
      if (c.b <= i.a + eps || c.a >= i.b - eps) continue;
      if (c.a > i.a + eps) out.push_back({i.a, c.a});
      i.a = std::max(i.a, c.b);
      if (i.a >= i.b - eps) break;
    }
    if (i.a < i.b - eps) out.push_back(i);
  }
  return out;
}

// Pieces lying on one carrier (a line, or a circle) with their parameter intervals.
struct Carrier {
  Prim shape;  // the line (direction, offset) or the circle
  double dx = 0, dy = 0, offset = 0;
  std::vector<std::pair<RawStroke, Interval>> pieces;
};

// For each class, the later features keep what they draw; what an earlier feature draws at the
// same place is taken away; hidden and thin pieces give way to visible ones.
template <typename Emit>
void Resolve(const Carrier& c, double eps, Emit emit) {
  std::vector<Interval> visible;
  for (LineClass cls : {LineClass::Contour, LineClass::Hidden, LineClass::Thin, LineClass::Axis}) {
    std::map<int, std::vector<Interval>, std::greater<int>> byFeature;
    for (const auto& [s, iv] : c.pieces)
      if (s.cls == cls) byFeature[s.feature].push_back(iv);
    std::vector<Interval> covered;
    if (cls == LineClass::Hidden || cls == LineClass::Thin) covered = visible;
    for (auto& [feature, ivs] : byFeature) {
      std::vector<Interval> merged = Union(ivs, eps);
      for (const Interval& k : Subtract(merged, covered, eps)) emit(cls, feature, k);
      merged.insert(merged.end(), covered.begin(), covered.end());
      covered = Union(merged, eps);
      if (cls == LineClass::Contour) visible = covered;
    }
  }
}

// Lines as carriers: a segment lies on the line of its direction and offset, over the interval
// between its ends along it.
struct OnLines {
  static bool Place(const Prim& p, double eps, Carrier& where, std::vector<Interval>& on) {
    if (p.isArc) return false;
    double dx = p.x2 - p.x1, dy = p.y2 - p.y1, len = std::hypot(dx, dy);
    if (len < eps) return false;
    dx /= len, dy /= len;
    if (std::fabs(dx) < 1e-9) dx = 0, dy = 1;
    if (std::fabs(dy) < 1e-9) dx = 1, dy = 0;
    if (dx < 0 || (dx == 0 && dy < 0)) dx = -dx, dy = -dy;
    double offset = -dy * p.x1 + dx * p.y1;
    where.dx = dx, where.dy = dy, where.offset = offset;
    double t1 = dx * p.x1 + dy * p.y1, t2 = dx * p.x2 + dy * p.y2;
    on.push_back({std::min(t1, t2), std::max(t1, t2)});
    return true;
  }
  static bool Same(const Carrier& k, const Carrier& c) {
    return std::fabs(k.dx - c.dx) < 1e-7 && std::fabs(k.dy - c.dy) < 1e-7 &&
           std::fabs(k.offset - c.offset) < 1e-5;
  }
  static void Draw(const Carrier& c, double eps, double minLength, std::vector<RawStroke>& out) {
    Resolve(c, eps, [&](LineClass cls, int feature, Interval k) {
      if (k.b - k.a < minLength) return;
      RawStroke s;
      s.cls = cls;
      s.feature = feature;
      double nx = -c.dy * c.offset, ny = c.dx * c.offset;
      s.prim.x1 = nx + c.dx * k.a, s.prim.y1 = ny + c.dy * k.a;
      s.prim.x2 = nx + c.dx * k.b, s.prim.y2 = ny + c.dy * k.b;
      out.push_back(s);
    });
  }
};

// Circles as carriers: an arc lies on its circle over its angles, in two intervals when it runs
// through 0 degrees.
struct OnCircles {
  static bool Place(const Prim& p, double, Carrier& where, std::vector<Interval>& on) {
    if (!p.isArc) return false;
    where.shape = p;
    if (p.a2 > 360) {
      on.push_back({p.a1, 360});
      on.push_back({0, p.a2 - 360});
    } else {
      on.push_back({p.a1, p.a2});
    }
    return true;
  }
  static bool Same(const Carrier& k, const Carrier& c) {
    return std::fabs(k.shape.cx - c.shape.cx) < 1e-5 && std::fabs(k.shape.cy - c.shape.cy) < 1e-5 &&
           std::fabs(k.shape.r - c.shape.r) < 1e-5;
  }
  static void Draw(const Carrier& c, double eps, double minLength, std::vector<RawStroke>& out) {
    std::map<std::pair<int, int>, std::vector<Interval>> arcs;  // (class, feature) -> intervals
    Resolve(c, eps, [&](LineClass cls, int feature, Interval k) {
      arcs[{static_cast<int>(cls), -feature}].push_back(k);
    });
    for (auto& [key, ivs] : arcs) {
      std::vector<Interval> u = Union(ivs, eps);
      double total = 0;
      for (const Interval& i : u) total += i.b - i.a;
      // An arc through 0 degrees was split in two: join it again.
      if (u.size() >= 2 && u.front().a < eps && u.back().b > 360 - eps) {
        u.back().b = 360 + u.front().b;
        u.erase(u.begin());
      }
      for (const Interval& i : u) {
        RawStroke s;
        s.cls = static_cast<LineClass>(key.first);
        s.feature = -key.second;
        s.prim = c.shape;
        if (total >= 360 - 1e-6) {
          s.prim.a1 = 0, s.prim.a2 = 360;
        } else {
          if ((i.b - i.a) * M_PI / 180 * c.shape.r < minLength) continue;
          s.prim.a1 = i.a, s.prim.a2 = i.b;
        }
        out.push_back(s);
        if (total >= 360 - 1e-6) break;
      }
    }
  }
};

// The cleaning on one kind of carrier: every piece put on its carrier (the last one it matches,
// a new one where none does), then each carrier's pieces resolved and drawn, in carrier order.
template <typename Kind>
void CleanOn(const std::vector<RawStroke>& in, double eps, double minLength,
             std::vector<RawStroke>& out) {
  std::vector<Carrier> carriers;
  for (const RawStroke& s : in) {
    Carrier where;
    std::vector<Interval> on;
    if (!Kind::Place(s.prim, eps, where, on)) continue;
    Carrier* c = nullptr;
    for (Carrier& k : carriers)
      if (Kind::Same(k, where)) c = &k;
    if (!c) {
      carriers.push_back(where);
      c = &carriers.back();
    }
    for (const Interval& i : on) c->pieces.push_back({s, i});
  }
  for (const Carrier& c : carriers) Kind::Draw(c, eps, minLength, out);
}

}  // namespace

std::vector<Prim> CurvePrims(const TopoDS_Edge& edge, double tolerance,
                             const std::vector<EndOnCircle>& circles) {
  BRepAdaptor_Curve c(edge);
  double f = c.FirstParameter(), l = c.LastParameter();
  std::vector<Prim> out;
  if (c.GetType() == GeomAbs_Line) {
    gp_Pnt p1 = c.Value(f), p2 = c.Value(l);
    Prim p;
    p.x1 = p1.X(), p.y1 = p1.Y(), p.x2 = p2.X(), p.y2 = p2.Y();
    out.push_back(p);
  } else if (c.GetType() == GeomAbs_Circle) {
    gp_Circ ci = c.Circle();
    gp_Pnt o = ci.Location(), p1 = c.Value(f), p2 = c.Value(l);
    Prim p;
    p.isArc = true;
    p.cx = o.X(), p.cy = o.Y(), p.r = ci.Radius();
    double span = std::min(360.0, (l - f) * kDeg);
    // A circle whose axis points away from the viewer runs clockwise in the drawing.
    const gp_Pnt& from = ci.Axis().Direction().Z() >= 0 ? p1 : p2;
    p.a1 = span >= 360 - 1e-6 ? 0 : Angle(from.X() - o.X(), from.Y() - o.Y());
    p.a2 = p.a1 + span;
    out.push_back(p);
  } else {
    FitPiece(c, f, l, tolerance, circles, 0, out);
  }
  return out;
}

std::vector<RawStroke> CleanStrokes(const std::vector<RawStroke>& in, double minLength) {
  const double eps = 1e-6;
  std::vector<RawStroke> out;
  CleanOn<OnLines>(in, eps, minLength, out);
  CleanOn<OnCircles>(in, eps, minLength, out);
  return out;
}

}  // namespace zr::tools
