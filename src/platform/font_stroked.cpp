// Builds the small stroked font once: printable ASCII from the Hershey strokes, a few hand-made
// symbols, glyphs composed from others (fractions, guillemets, accented letters, box lines), and
// the scaled 8×8 glyph for whatever is left.
#include "platform/font_stroked.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <string_view>

#include "platform/graphics_charset.h"

namespace zr {

namespace {

struct SourceGlyph {
  unsigned char code;     // code page 850 byte
  int left;               // left bound
  int right;              // right bound
  std::string_view path;  // "x,y x,y | x,y ...": points of a stroke, strokes split by "|"
};

constexpr SourceGlyph kHershey[] = {
#include "platform/fonts/hershey_simplex.inc"
};

// Symbols drawn for this font in the same notation: arrows and triangles centred on the height
// of '-', the check mark, degree sign and a few marks.
constexpr SourceGlyph kHandMade[] = {
    {0x00, -8, 8, ""},
    {0xFF, -8, 8, ""},
    {0x07, -6, 6, "0,-6 3,-3 0,0 -3,-3 0,-6 | -2,-3 2,-3 | 0,-5 0,-1"},
    {0xF9, -5, 5, "0,-5 2,-3 0,-1 -2,-3 0,-5 | -1,-3 1,-3"},
    {0x10, -9, 9, "-6,-7 6,0 -6,7 -6,-7 | -3,-5 -3,5 | 0,-3 0,3 | 3,-2 3,2"},
    {0x11, -9, 9, "6,-7 -6,0 6,7 6,-7 | 3,-5 3,5 | 0,-3 0,3 | -3,-2 -3,2"},
    {0x12, -8, 8, "0,-12 0,9 | -4,-8 0,-12 4,-8 | -4,5 0,9 4,5"},
    {0x17, -8, 8, "0,-12 0,9 | -4,-8 0,-12 4,-8 | -4,5 0,9 4,5 | -6,12 6,12"},
    {0x18, -8, 8, "0,-12 0,9 | -5,-7 0,-12 5,-7"},
    {0x19, -8, 8, "0,-12 0,9 | -5,4 0,9 5,4"},
    {0x1A, -12, 12, "-9,0 9,0 | 4,-5 9,0 4,5"},
    {0x1B, -12, 12, "-9,0 9,0 | -4,-5 -9,0 -4,5"},
    {0x1D, -13, 13, "-10,0 10,0 | -6,-4 -10,0 -6,4 | 6,-4 10,0 6,4"},
    {0x1E, -10, 10, "-7,6 0,-8 7,6 -7,6 | -5,3 5,3 | -3,-1 3,-1"},
    {0x1F, -10, 10, "-7,-8 0,6 7,-8 -7,-8 | -5,-5 5,-5 | -3,-1 3,-1"},
    {0x7F, -10, 10, "-7,9 -7,-3 0,-10 7,-3 7,9 -7,9"},
    {0x92, -13, 13, "-10,9 1,-12 10,-12 | 1,-12 1,9 10,9 | 1,-2 8,-2 | -5,2 1,2"},
    {0x9C, -10, 10, "6,-10 4,-12 1,-12 -1,-11 -2,-9 -2,9 | -6,-2 3,-2 | -6,9 7,9"},
    {0x9E, -10, 10, "-6,-6 6,6 | 6,-6 -6,6"},
    {0xAA, -13, 13, "-9,-3 9,-3 9,3"},
    {0xDD, -4, 4, "0,-16 0,-3 | 0,3 0,16"},
    {0xE1, -10, 9,
     "-6,9 -6,-7 -5,-10 -3,-12 0,-12 2,-11 3,-9 3,-7 1,-5 -1,-4 | -1,-4 2,-3 4,-1 5,2 5,5 4,7 "
     "2,8 0,9 -2,9"},
    {0xEE, -9, 9, "-7,-16 7,-16"},
    {0xEF, -5, 5, "-2,-12 2,-16"},
    {0xF2, -9, 9, "-9,13 9,13 | -9,16 9,16"},
    {0xF7, -5, 5, "0,9 0,11 2,12 1,14 -2,14"},
    {0xF8, -5, 5, "-1,-12 1,-12 2,-11 2,-9 1,-8 -1,-8 -2,-9 -2,-11 -1,-12"},
    {0xFB, -10, 10, "-8,0 -5,-2 -1,9 7,-14"},
};

// A glyph made of other glyphs, scaled about their origin, moved, optionally turned half a turn
// about the middle of the capitals, plus strokes of its own. Bounds 0, 0 take the first part's.
struct Part {
  unsigned char source;  // glyph copied
  double scale;          // applied first
  double dx, dy;         // then this move
  bool turned;           // half a turn (¿, ¡)
};

struct Composite {
  unsigned char code;
  int left, right;
  std::array<Part, 2> parts;
  int partCount;
  std::string_view extra;
};

constexpr Composite kComposites[] = {
    {0xAB, -12, 12, {{{'1', 0.5, -5, -6, false}, {'2', 0.5, 5, 4.5, false}}}, 2, "-8,9 8,-12"},
    {0xAC, -12, 12, {{{'1', 0.5, -5, -6, false}, {'4', 0.5, 5, 4.5, false}}}, 2, "-8,9 8,-12"},
    {0xF3, -12, 12, {{{'3', 0.5, -5, -6, false}, {'4', 0.5, 5, 4.5, false}}}, 2, "-8,9 8,-12"},
    {0xFD, -6, 6, {{{'2', 0.5, 0, -6, false}}}, 1, ""},
    {0xFC, -6, 6, {{{'3', 0.5, 0, -6, false}}}, 1, ""},
    {0xAE, -9, 9, {{{'<', 0.5, -3, 2, false}, {'<', 0.5, 3, 2, false}}}, 2, ""},
    {0xAF, -9, 9, {{{'>', 0.5, -3, 2, false}, {'>', 0.5, 3, 2, false}}}, 2, ""},
    {0xA8, 0, 0, {{{'?', 1, 0, 0, true}}}, 1, ""},
    {0xAD, 0, 0, {{{'!', 1, 0, 0, true}}}, 1, ""},
    {0x9B, 0, 0, {{{'o', 1, 0, 0, false}}}, 1, "-7,11 8,-7"},
    {0x9D, 0, 0, {{{'O', 1, 0, 0, false}}}, 1, "-9,11 9,-14"},
    {0xA6, -7, 7, {{{'a', 0.5, 0, -7, false}}}, 1, "-5,0 5,0"},
    {0xA7, -7, 7, {{{'o', 0.5, 0, -7, false}}}, 1, "-5,0 5,0"},
    {0x91, -15, 15, {{{'a', 1, -6, 0, false}, {'e', 1, 6, 0, false}}}, 2, ""},
    {0xBD, 0, 0, {{{'c', 1, 0, 0, false}}}, 1, "1,-9 1,13"},
    {0xBE, 0, 0, {{{'Y', 1, 0, 0, false}}}, 1, "-6,1 6,1 | -6,5 6,5"},
    {0xD1, 0, 0, {{{'D', 1, 0, 0, false}}}, 1, "-10,-2 -2,-2"},
    {0xE6, 0, 0, {{{'u', 1, 0, 0, false}}}, 1, "-5,5 -5,16"},
    {0xE7, 0, 0, {{{'p', 1, 0, 0, false}}}, 1, "-6,-12 -6,-5"},
    {0xF1, 0, 0, {{{'+', 1, 0, -2, false}}}, 1, "-9,9 9,9"},
    {0xF6, 0, 0, {{{'-', 1, 0, 0, false}}}, 1, "0,-7 0,-5 | 0,5 0,7"},
    {0xF0, 0, 0, {{{'-', 1, 0, 0, false}}}, 1, ""},
    {0xFA, 0, 0, {{{'.', 1, 0, -7, false}}}, 1, ""},
};

// Accent strokes centred on x = 0 with y from 0 (top) to 4; the cedilla is placed absolutely.
constexpr std::array<std::string_view, 7> kAccentStrokes = {
    "-2,4 2,0",                       // acute
    "-2,0 2,4",                       // grave
    "-4,4 0,0 4,4",                   // circumflex
    "-3,1 -3,2 | 3,1 3,2",            // diaeresis
    "-5,3 -3,1 -1,1 1,3 3,3 5,1",     // tilde
    "0,0 -2,1 -2,3 0,4 2,3 2,1 0,0",  // ring
    "0,9 0,11 2,12 1,14 -2,14",       // cedilla, below the baseline
};
constexpr double kSmallAccentTop = -12;    // just above the small letters (top at -5)
constexpr double kCapitalAccentTop = -17;  // just above the capitals (top at -12)

using Strokes = std::vector<std::vector<StrokePoint>>;

int ParseInt(std::string_view text) {
  int value = 0;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  assert(result.ec == std::errc{} && "bad number in a stroke path");
  (void)result;
  return value;
}

Strokes ParsePath(std::string_view path) {
  Strokes strokes;
  std::vector<StrokePoint> current;
  while (!path.empty()) {
    std::size_t space = path.find(' ');
    std::string_view token = path.substr(0, space);
    path = space == std::string_view::npos ? std::string_view{} : path.substr(space + 1);
    if (token.empty()) continue;
    if (token == "|") {
      if (!current.empty()) strokes.push_back(std::move(current));
      current.clear();
      continue;
    }
    std::size_t comma = token.find(',');
    assert(comma != std::string_view::npos && "stroke point without a comma");
    current.push_back({static_cast<double>(ParseInt(token.substr(0, comma))),
                       static_cast<double>(ParseInt(token.substr(comma + 1)))});
  }
  if (!current.empty()) strokes.push_back(std::move(current));
  return strokes;
}

void Append(Strokes& to, const Strokes& from, double scale, double dx, double dy, bool turned) {
  for (const auto& stroke : from) {
    std::vector<StrokePoint> moved;
    for (StrokePoint p : stroke) {
      if (turned) p = {-p.x, kStrokedCapitalTop + kStrokedBaseline - p.y};
      moved.push_back({p.x * scale + dx, p.y * scale + dy});
    }
    to.push_back(std::move(moved));
  }
}

double InkCentre(const Strokes& strokes) {
  double low = 1e9;
  double high = -1e9;
  for (const auto& stroke : strokes)
    for (const StrokePoint& p : stroke) {
      low = std::min(low, p.x);
      high = std::max(high, p.x);
    }
  return low <= high ? (low + high) / 2.0 : 0.0;
}

using Font = std::array<StrokedGlyph, 256>;

StrokedGlyph FromSource(const SourceGlyph& source) {
  StrokedGlyph g;
  g.left = source.left;
  g.right = source.right;
  g.strokes = ParsePath(source.path);
  return g;
}

StrokedGlyph Accented(const Font& font, const AccentedLetter& letter) {
  StrokedGlyph g = font[letter.base];
  double centre = InkCentre(g.strokes);
  Strokes accent = ParsePath(kAccentStrokes[static_cast<std::size_t>(letter.accent)]);
  if (letter.accent == Accent::Cedilla) {
    Append(g.strokes, accent, 1, centre, 0, false);
  } else {
    bool capital = letter.base >= 'A' && letter.base <= 'Z';
    Append(g.strokes, accent, 1, centre, capital ? kCapitalAccentTop : kSmallAccentTop, false);
  }
  return g;
}

// Box lines run from edge to edge of a cell 16 units wide and 32 high, centred on y = 0 (the
// height of '-'), so that neighbouring box characters join.
StrokedGlyph Box(const BoxCharacter& box) {
  constexpr int kSymbolic = 100;  // stands for the cell's edge
  constexpr double kGap = 3;
  std::array<BoxSegment, 8> segments{};
  int n = BoxSegments(box, -kSymbolic, kSymbolic, 1, segments);
  auto map = [](int v, double edge) {
    if (v == -kSymbolic) return -edge;
    if (v == kSymbolic) return edge;
    return v * kGap;
  };
  StrokedGlyph g;
  g.left = -8;
  g.right = 8;
  for (int i = 0; i < n; ++i) {
    const BoxSegment& s = segments[static_cast<std::size_t>(i)];
    g.strokes.push_back({{map(s.x1, 8), map(s.y1, 16)}, {map(s.x2, 8), map(s.y2, 16)}});
  }
  return g;
}

Font BuildFont() {
  Font font{};
  std::array<bool, 256> defined{};
  auto define = [&](unsigned char code, StrokedGlyph g) {
    assert(!defined[code] && "stroked glyph defined twice");
    font[code] = std::move(g);
    defined[code] = true;
  };
  for (const SourceGlyph& source : kHershey) define(source.code, FromSource(source));
  for (const SourceGlyph& source : kHandMade) define(source.code, FromSource(source));

  // The dotless i: the i without the strokes above the small letters.
  StrokedGlyph dotless = font['i'];
  std::erase_if(dotless.strokes, [](const std::vector<StrokePoint>& stroke) {
    return std::any_of(stroke.begin(), stroke.end(), [](StrokePoint p) { return p.y < -5; });
  });
  define(kDotlessI, std::move(dotless));

  for (const Composite& c : kComposites) {
    StrokedGlyph g;
    const StrokedGlyph& first = font[c.parts[0].source];
    g.left = c.left == 0 && c.right == 0 ? first.left : c.left;
    g.right = c.left == 0 && c.right == 0 ? first.right : c.right;
    for (int i = 0; i < c.partCount; ++i) {
      const Part& p = c.parts[static_cast<std::size_t>(i)];
      assert(defined[p.source] && "composite made of a missing glyph");
      Append(g.strokes, font[p.source].strokes, p.scale, p.dx, p.dy, p.turned);
    }
    Append(g.strokes, ParsePath(c.extra), 1, 0, 0, false);
    define(c.code, std::move(g));
  }
  for (const AccentedLetter& letter : kAccentedLetters) define(letter.code, Accented(font, letter));
  for (const BoxCharacter& box : kBoxCharacters) define(box.code, Box(box));

  // Whatever is left (faces, card suits, shades, blocks, a few signs) is the 8×8 glyph, scaled.
  for (std::size_t code = 0; code < font.size(); ++code) {
    if (defined[code]) continue;
    font[code].left = 0;
    font[code].right = static_cast<int>(8 * kBitmapColumnUnits);
    font[code].bitmap = true;
  }
  return font;
}

}  // namespace

const StrokedGlyph& StrokedFontGlyph(uint8_t code) {
  static const Font kFont = BuildFont();
  return kFont[code];
}

}  // namespace zr
