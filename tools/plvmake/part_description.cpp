// Reader of the part description format: one statement a line, words separated by blanks, '#'
// starts a comment.
#include "plvmake/part_description.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace zr::tools {
namespace {

struct KeywordInfo {
  FeatureOp op;
  int form;
};

// Every feature word with what it does and the form the pupil reads for it.
const std::map<std::string, KeywordInfo>& Keywords() {
  static const std::map<std::string, KeywordInfo> table = {
      {"cut", {FeatureOp::Cut, 51}},          {"add", {FeatureOp::Add, 51}},
      {"step", {FeatureOp::Cut, 13}},         {"notch", {FeatureOp::Cut, 27}},
      {"slot", {FeatureOp::Cut, 24}},         {"keyway", {FeatureOp::Cut, 25}},
      {"groove", {FeatureOp::Cut, 21}},       {"mortise", {FeatureOp::Cut, 29}},
      {"vee", {FeatureOp::Cut, 28}},          {"dovetail", {FeatureOp::Cut, 45}},
      {"incline", {FeatureOp::Cut, 3}},       {"pocket", {FeatureOp::Cut, 33}},
      {"relief", {FeatureOp::Cut, 34}},       {"flat", {FeatureOp::Cut, 41}},
      {"window", {FeatureOp::Cut, 32}},       {"obround", {FeatureOp::Cut, 31}},
      {"recess", {FeatureOp::Cut, 12}},       {"slit", {FeatureOp::Cut, 26}},
      {"boss", {FeatureOp::Add, 35}},         {"rib", {FeatureOp::Add, 40}},
      {"tenon", {FeatureOp::Add, 30}},        {"collar", {FeatureOp::Add, 36}},
      {"flange", {FeatureOp::Add, 46}},       {"base", {FeatureOp::Add, 42}},
      {"sole", {FeatureOp::Add, 43}},         {"stud", {FeatureOp::Add, 39}},
      {"hole", {FeatureOp::Hole, 4}},         {"counterbore", {FeatureOp::Hole, 16}},
      {"countersink", {FeatureOp::Hole, 17}}, {"tapped", {FeatureOp::Hole, 6}},
      {"chamfer", {FeatureOp::Chamfer, 19}},  {"fillet", {FeatureOp::Fillet, 20}},
      {"thread", {FeatureOp::Thread, 10}},
  };
  return table;
}

// The largest size a number of a description may have, in millimetres: parts are a few
// centimetres across, so anything larger is a typing error (or 1e300, or nan).
constexpr double kLargestNumber = 10000;
// Pixels per millimetre: the views must stay within the screen's 16-bit coordinates.
constexpr double kLargestScale = 20;

// Words of one line with a cursor; numbers and names are taken in order. A word that reads as a
// number but is not a usable one (not finite, or too large) is refused, and the reason kept in
// `bad` for the line's message.
class Words {
 public:
  Words(std::vector<std::string> w, std::string& bad) : words_(std::move(w)), bad_(bad) {}
  bool More() const { return pos_ < words_.size(); }
  const std::string& Peek() const { return words_[pos_]; }
  std::string Take() { return More() ? words_[pos_++] : std::string(); }
  bool PeekIsNumber() const {
    if (!More()) return false;
    double v = 0;
    return ParseNumber(words_[pos_], v);
  }
  bool Number(double& out) {
    if (!More()) return false;
    double v = 0;
    if (!ParseNumber(words_[pos_], v)) return false;
    if (!std::isfinite(v) || std::fabs(v) > kLargestNumber) {
      if (bad_.empty())
        bad_ = "'" + words_[pos_] + "' is not a usable number (finite, at most 10000 in size)";
      return false;
    }
    out = v;
    ++pos_;
    return true;
  }
  // A form code and the like: a whole number.
  bool Whole(int& out) {
    const std::string word = More() ? words_[pos_] : std::string();
    double v = 0;
    if (!Number(v)) return false;
    if (v != std::floor(v)) {
      if (bad_.empty()) bad_ = "'" + word + "' is not a whole number";
      --pos_;
      return false;
    }
    out = static_cast<int>(v);
    return true;
  }

 private:
  // The whole word as a decimal number (strtod's forms, nan and inf included, so that they can
  // be refused by name).
  static bool ParseNumber(const std::string& word, double& v) {
    char* end = nullptr;
    v = std::strtod(word.c_str(), &end);
    return end && *end == 0 && end != word.c_str();
  }

  std::vector<std::string> words_;
  std::size_t pos_ = 0;
  std::string& bad_;
};

std::vector<std::string> SplitWords(const std::string& line, std::string& quoted) {
  std::vector<std::string> out;
  std::string cur;
  bool inQuote = false;
  for (char c : line) {
    if (inQuote) {
      if (c == '"')
        inQuote = false;
      else
        quoted += c;
      continue;
    }
    if (c == '#') break;
    if (c == '"') {
      inQuote = true;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool Numbers(Words& w, double* out, int n) {
  for (int i = 0; i < n; ++i)
    if (!w.Number(out[i])) return false;
  return true;
}

// Reads one shape word and its arguments; the word has already been taken.
bool ParseShape(const std::string& word, Words& w, ShapeSpec& s, std::string& why) {
  if (word == "box") {
    double v[6];
    if (!Numbers(w, v, 6)) return (why = "box needs x0 y0 z0 x1 y1 z1"), false;
    s.kind = ShapeKind::Box;
    for (int i = 0; i < 3; ++i) {
      s.lo[i] = std::min(v[i], v[i + 3]);
      s.hi[i] = std::max(v[i], v[i + 3]);
    }
    return true;
  }
  if (word == "cylinder" || word == "ring") {
    double v[3];
    if (!Numbers(w, v, 3)) return (why = word + " needs x y z axis"), false;
    if (word == "cylinder" && w.PeekIsNumber()) {
      // Three numbers: a direction, an inclined boss or stud.
      double d[3];
      if (!Numbers(w, d, 3)) return (why = "cylinder needs an axis or three numbers"), false;
      const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
      if (len < 1e-9) return (why = "axis direction is zero"), false;
      int along = 0, zeros = 0;
      for (int i = 0; i < 3; ++i) {
        s.vector[i] = d[i] / len;
        if (std::fabs(d[i]) < 1e-12)
          ++zeros;
        else
          along = i;
      }
      s.oblique = zeros < 2;
      if (!s.oblique) s.dir = {along, d[along] < 0 ? -1 : 1};
    } else if (!ParseAxis(w.Take(), s.dir)) {
      return (why = word + " needs x y z axis"), false;
    }
    s.kind = word == "ring" ? ShapeKind::Ring : ShapeKind::Cylinder;
    s.base = {v[0], v[1], v[2]};
    if (!w.Number(s.diameter)) return (why = word + " needs a diameter"), false;
    if (s.kind == ShapeKind::Ring && !w.Number(s.outerDiameter))
      return (why = "ring needs an inner and an outer diameter"), false;
    std::string t = w.Take();
    if (t == "through") {
      s.throughLength = true;
    } else if (t != "length" || !w.Number(s.length)) {
      return (why = word + " needs 'length L' or 'through'"), false;
    }
    return true;
  }
  if (word == "cone") {
    double v[3];
    if (!Numbers(w, v, 3) || !ParseAxis(w.Take(), s.dir))
      return (why = "cone needs x y z axis"), false;
    s.kind = ShapeKind::Cone;
    s.base = {v[0], v[1], v[2]};
    if (!w.Number(s.diameter) || !w.Number(s.outerDiameter) || w.Take() != "length" ||
        !w.Number(s.length))
      return (why = "cone needs D1 D2 length L"), false;
    if (s.diameter < 0 || s.outerDiameter < 0 || s.diameter == s.outerDiameter || s.length <= 0)
      return (why = "cone needs two different diameters and a length"), false;
    return true;
  }
  if (word == "arc") {
    // arc X Y Z AXIS R W A1 A2 (length L | through): a slot of width W along the arc of radius R
    // about (X, Y, Z), its ends rounded.
    double v[3], a[4];
    if (!Numbers(w, v, 3) || !ParseAxis(w.Take(), s.dir) || !Numbers(w, a, 4))
      return (why = "arc needs x y z axis R W A1 A2"), false;
    s.kind = ShapeKind::ArcSlot;
    s.base = {v[0], v[1], v[2]};
    s.radius = a[0], s.diameter = a[1], s.angle1 = a[2], s.angle2 = a[3];
    if (s.diameter <= 0 || s.radius <= s.diameter / 2 || s.angle2 <= s.angle1 ||
        s.angle2 - s.angle1 >= 180)
      return (why = "arc needs R greater than W / 2 and A1 < A2 within half a turn"), false;
    std::string t = w.Take();
    if (t == "through") {
      s.throughLength = true;
    } else if (t != "length" || !w.Number(s.length)) {
      return (why = "arc needs 'length L' or 'through'"), false;
    }
    return true;
  }
  if (word == "sphere") {
    double v[3];
    if (!Numbers(w, v, 3) || !ParseAxis(w.Take(), s.dir) || !w.Number(s.diameter) ||
        s.diameter <= 0)
      return (why = "sphere needs x y z axis D"), false;
    s.kind = ShapeKind::Sphere;
    s.base = {v[0], v[1], v[2]};
    return true;
  }
  if (word == "plane") {
    double v[9];
    if (!Numbers(w, v, 9)) return (why = "plane needs three points: nine numbers"), false;
    s.kind = ShapeKind::Plane;
    for (int i = 0; i < 3; ++i) s.points[i] = {v[3 * i], v[3 * i + 1], v[3 * i + 2]};
    const Vec3 &a = s.points[0], &b = s.points[1], &c = s.points[2];
    double n[3] = {(b[1] - a[1]) * (c[2] - a[2]) - (b[2] - a[2]) * (c[1] - a[1]),
                   (b[2] - a[2]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[2] - a[2]),
                   (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])};
    if (std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) < 1e-9)
      return (why = "the three points of a plane lie on one line"), false;
    return true;
  }
  if (word == "prism") {
    s.kind = ShapeKind::Prism;
    if (!ParseAxis(w.Take(), s.dir)) return (why = "prism needs an extrusion axis"), false;
    if (w.More() && w.Peek() == "from") {
      w.Take();
      double v[2];
      if (!w.Number(v[0]) || w.Take() != "to" || !w.Number(v[1]))
        return (why = "prism needs 'from A to B'"), false;
      s.from = std::min(v[0], v[1]);
      s.to = std::max(v[0], v[1]);
      s.prismThrough = false;
    }
    double u = 0, v = 0;
    while (w.PeekIsNumber()) {
      if (!w.Number(u) || !w.Number(v))
        return (why = "prism outline needs pairs of numbers"), false;
      s.polygon.push_back({u, v});
    }
    if (s.polygon.size() < 3) return (why = "prism outline needs three points or more"), false;
    return true;
  }
  why = "unknown shape '" + word + "'";
  return false;
}

bool ParseHole(Feature& f, Words& w, std::string& why) {
  HoleSpec& h = f.hole;
  h.kind = f.keyword == "counterbore"   ? HoleKind::Counterbore
           : f.keyword == "countersink" ? HoleKind::Countersink
           : f.keyword == "tapped"      ? HoleKind::Tapped
                                        : HoleKind::Plain;
  bool haveAt = false, haveAxis = false, haveDepth = false;
  while (w.More()) {
    std::string k = w.Take();
    double v[3];
    if (k == "at" && Numbers(w, v, 3)) {
      h.at = {v[0], v[1], v[2]};
      haveAt = true;
    } else if (k == "axis" && w.PeekIsNumber()) {
      // A direction of three numbers drills an oblique hole, square to an inclined face.
      if (!Numbers(w, v, 3)) return (why = "axis needs a name or three numbers"), false;
      double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
      if (len < 1e-9) return (why = "axis direction is zero"), false;
      int along = -1, zeros = 0;
      for (int i = 0; i < 3; ++i) {
        h.vector[i] = v[i] / len;
        if (std::fabs(v[i]) < 1e-12)
          ++zeros;
        else
          along = i;
      }
      h.oblique = zeros < 2;
      if (!h.oblique) h.dir = {along, v[along] < 0 ? -1 : 1};
      haveAxis = true;
    } else if (k == "axis" && ParseAxis(w.Take(), h.dir)) {
      haveAxis = true;
    } else if ((k == "d" || k == "m") && w.Number(h.diameter)) {
    } else if (k == "cd" && w.Number(h.outerDiameter)) {
    } else if (k == "cdepth" && w.Number(h.outerDepth)) {
    } else if (k == "thread" && w.Number(h.threadDepth)) {
    } else if (k == "through") {
      h.through = true;
      haveDepth = true;
    } else if (k == "depth" && w.Number(h.depth)) {
      h.through = false;
      haveDepth = true;
    } else if (k == "form" && w.Whole(f.form)) {
    } else {
      return (why = "unexpected '" + k + "' in " + f.keyword), false;
    }
  }
  if (f.op == FeatureOp::Thread) {
    // An external thread: its free end, the axis into the part, the size and the length.
    if (!haveAt || !haveAxis || h.diameter <= 0 || h.through || h.depth <= 0 || h.oblique)
      return (why = "thread needs at, axis along x, y or z, m and depth"), false;
    return true;
  }
  if (!haveAt || !haveAxis || h.diameter <= 0 || !haveDepth)
    return (why = f.keyword + " needs at, axis, d (or m) and through or depth"), false;
  if ((h.kind == HoleKind::Counterbore || h.kind == HoleKind::Countersink) &&
      h.outerDiameter <= h.diameter)
    return (why = f.keyword + " needs cd larger than d"), false;
  // The thread convention is drawn only where the axis is seen end-on or from the side.
  if (h.kind == HoleKind::Tapped && h.oblique)
    return (why = "a tapped hole is drilled along x, y or z"), false;
  if (h.kind == HoleKind::Counterbore && h.outerDepth <= 0)
    return (why = "counterbore needs cdepth"), false;
  return true;
}

// Form codes the exercise file can carry.
constexpr int kFirstForm = 1, kLastForm = 52;

// The one check of a form code, for the stock's and every feature's.
bool FormInRange(int form, std::string& why) {
  if (form >= kFirstForm && form <= kLastForm) return true;
  why = "form codes run from 1 to 52";
  return false;
}

// The rest of a stock line: box X Y Z or cylinder D L axis, and an optional form.
bool ParseStock(Words& w, PartDescription& part, std::string& why) {
  double v[3];
  std::string kind = w.Take();
  if (kind == "box" && Numbers(w, v, 3)) {
    part.stockSize = {v[0], v[1], v[2]};
    part.stockForm = 1;
  } else if (kind == "cylinder" && w.Number(part.stockDiameter) && w.Number(part.stockLength) &&
             ParseAxis(w.Take(), part.stockAxis)) {
    part.stockIsCylinder = true;
    part.stockForm = 2;
  } else {
    return (why = "stock box X Y Z, or stock cylinder D L axis"), false;
  }
  if (w.More()) {
    if (w.Take() != "form" || !w.Whole(part.stockForm))
      return (why = "stock ends with 'form CODE'"), false;
    if (!FormInRange(part.stockForm, why)) return false;
  }
  if (w.More()) return (why = "unexpected '" + w.Peek() + "' after the stock"), false;
  const bool positive = part.stockIsCylinder ? part.stockDiameter > 0 && part.stockLength > 0
                                             : part.stockSize[0] > 0 && part.stockSize[1] > 0 &&
                                                   part.stockSize[2] > 0;
  if (!positive) return (why = "the stock's sizes must be greater than 0"), false;
  return true;
}

// The rest of a chamfer or fillet line: its size, the points near its edges, an optional form.
bool ParseDressing(Feature& f, Words& w, std::string& why) {
  double v[3];
  while (w.More()) {
    std::string k = w.Take();
    if ((k == "size" || k == "radius") && w.Number(f.size)) continue;
    if (k == "edge" && Numbers(w, v, 3)) {
      f.edgePoints.push_back({v[0], v[1], v[2]});
      continue;
    }
    if (k == "form" && w.Whole(f.form)) continue;
    return (why = "unexpected '" + k + "' in " + f.keyword), false;
  }
  if (f.size <= 0 || f.edgePoints.empty())
    return (why = f.keyword + " needs a size and edges"), false;
  return true;
}

// The rest of a cut or add line: its shapes, an optional form among them.
bool ParseShapes(Feature& f, Words& w, std::string& why) {
  while (w.More()) {
    std::string k = w.Take();
    if (k == "form") {
      if (!w.Whole(f.form)) return (why = "form needs a code"), false;
      continue;
    }
    ShapeSpec s;
    if (!ParseShape(k, w, s, why)) return false;
    f.shapes.push_back(s);
  }
  if (f.shapes.empty()) return (why = f.keyword + " needs a shape"), false;
  return true;
}

// The rest of a feature line, the feature word already taken.
bool ParseFeature(Feature& f, Words& w, std::string& why) {
  if (f.op == FeatureOp::Thread) {
    if (!ParseHole(f, w, why)) return false;
  } else if (f.op == FeatureOp::Hole) {
    if (!ParseHole(f, w, why)) return false;
    if (!f.hole.through && (f.form == 4 || f.form == 6)) f.form += 1;  // blind variants
  } else if (f.op == FeatureOp::Chamfer || f.op == FeatureOp::Fillet) {
    if (!ParseDressing(f, w, why)) return false;
  } else {
    if (!ParseShapes(f, w, why)) return false;
  }
  return FormInRange(f.form, why);
}

}  // namespace

bool ParseAxis(const std::string& word, AxisDir& out) {
  std::string s = word;
  int sign = 1;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    sign = s[0] == '-' ? -1 : 1;
    s = s.substr(1);
  }
  if (s.size() != 1 || s[0] < 'x' || s[0] > 'z') return false;
  out.axis = s[0] - 'x';
  out.sign = sign;
  return true;
}

Vec3 ShapeDirection(const ShapeSpec& s) {
  if (s.oblique) return s.vector;
  Vec3 v{};
  v[s.dir.axis] = s.dir.sign;
  return v;
}

Vec3 HoleDirection(const HoleSpec& h) {
  if (h.oblique) return h.vector;
  Vec3 v{};
  v[h.dir.axis] = h.dir.sign;
  return v;
}

int DefaultForm(const std::string& keyword) {
  auto it = Keywords().find(keyword);
  return it == Keywords().end() ? 0 : it->second.form;
}

std::optional<PartDescription> ParsePartDescription(const std::string& text, std::string& error,
                                                    bool stockOptional) {
  PartDescription part;
  bool haveStock = stockOptional;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  std::string badNumber;  // why a number of the line was refused, if one was
  // A refused number is the reason, whatever the statement then found missing.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + (badNumber.empty() ? why : badNumber);
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    std::string quoted;
    badNumber.clear();
    Words w(SplitWords(line, quoted), badNumber);
    if (!w.More()) continue;
    std::string key = w.Take();
    std::string why;
    if (key == "title") {
      part.title = quoted;
    } else if (key == "units") {
      if (w.Take() != "mm") return fail("only 'units mm' is known");
    } else if (key == "scale") {
      if (!w.Number(part.scale) || part.scale <= 0 || part.scale > kLargestScale)
        return fail("scale needs pixels per mm, more than 0 and at most 20");
      if (w.More()) return fail("unexpected '" + w.Peek() + "' after the scale");
    } else if (key == "stock") {
      if (!ParseStock(w, part, why)) return fail(why);
      haveStock = true;
    } else if (Keywords().count(key)) {
      if (!haveStock) return fail("the stock comes before the features");
      Feature f;
      f.keyword = key;
      f.op = Keywords().at(key).op;
      f.form = Keywords().at(key).form;
      f.line = lineNo;
      if (!ParseFeature(f, w, why)) return fail(why);
      part.features.push_back(std::move(f));
    } else {
      return fail("unknown word '" + key + "'");
    }
  }
  if (!haveStock) {
    error = "no stock";
    return std::nullopt;
  }
  return part;
}

}  // namespace zr::tools
