// Builds the default 8×8 font once from its glyph sheet: the drawn glyphs, then the accented
// letters (short capital or small letter + accent) and the box-drawing characters.
#include "platform/font8x8.h"

#include <cassert>
#include <string_view>

#include "platform/graphics_charset.h"

namespace zr {

namespace {

constexpr std::string_view kSheet =
#include "platform/fonts/font8x8_glyphs.inc"
    ;

struct Sheet {
  std::array<Glyph8x8, 256> glyphs{};                      // drawn glyphs
  std::array<bool, 256> drawn{};                           // which codes the sheet holds
  std::array<std::array<uint8_t, 5>, 26> shortCapitals{};  // 'A'..'Z', five rows
  std::array<bool, 26> hasShortCapital{};
  std::array<std::array<uint8_t, 2>, 7> accents{};  // by Accent, two rows (cedilla one)
};

uint8_t RowBits(std::string_view row) {
  assert(row.size() == 8 && "glyph rows are 8 characters");
  uint8_t bits = 0;
  for (char c : row) bits = static_cast<uint8_t>((bits << 1) | (c == 'X' ? 1 : 0));
  return bits;
}

bool IsRow(std::string_view line) {
  return line.size() == 8 && line.find_first_not_of(".X") == std::string_view::npos;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Accent AccentNamed(std::string_view name) {
  constexpr std::array<std::string_view, 7> kNames = {"acute", "grave", "circumflex", "diaeresis",
                                                      "tilde", "ring",  "cedilla"};
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (name.substr(0, kNames[i].size()) == kNames[i]) return static_cast<Accent>(i);
  assert(false && "unknown accent in the glyph sheet");
  return Accent::Acute;
}

// Header lines: "== 41 A", "== short A", "== accent acute"; then the rows of the block.
Sheet ParseSheet() {
  Sheet sheet;
  enum class Kind { None, Glyph, Short, Accent } kind = Kind::None;
  int index = 0;
  int rows = 0;
  std::string_view rest = kSheet;
  while (!rest.empty()) {
    std::size_t eol = rest.find('\n');
    std::string_view line = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view{} : rest.substr(eol + 1);
    if (line.starts_with("== ")) {
      std::string_view head = line.substr(3);
      rows = 0;
      if (head.starts_with("short ")) {
        kind = Kind::Short;
        index = head[6] - 'A';
        assert(index >= 0 && index < 26);
        sheet.hasShortCapital[static_cast<std::size_t>(index)] = true;
      } else if (head.starts_with("accent ")) {
        kind = Kind::Accent;
        index = static_cast<int>(AccentNamed(head.substr(7)));
      } else {
        kind = Kind::Glyph;
        int high = HexDigit(head[0]);
        int low = HexDigit(head[1]);
        assert(high >= 0 && low >= 0 && "glyph header needs a hex code");
        index = high * 16 + low;
        assert(!sheet.drawn[static_cast<std::size_t>(index)] && "glyph drawn twice");
        sheet.drawn[static_cast<std::size_t>(index)] = true;
      }
      continue;
    }
    if (!IsRow(line) || kind == Kind::None) continue;
    auto i = static_cast<std::size_t>(index);
    auto r = static_cast<std::size_t>(rows++);
    switch (kind) {
      case Kind::Glyph:
        assert(r < 8);
        sheet.glyphs[i][r] = RowBits(line);
        break;
      case Kind::Short:
        assert(r < 5);
        sheet.shortCapitals[i][r] = RowBits(line);
        break;
      case Kind::Accent:
        assert(r < 2);
        sheet.accents[i][r] = RowBits(line);
        break;
      case Kind::None:
        break;
    }
  }
  return sheet;
}

Glyph8x8 Accented(const Sheet& sheet, const AccentedLetter& letter) {
  const auto& accent = sheet.accents[static_cast<std::size_t>(letter.accent)];
  bool capital = letter.base >= 'A' && letter.base <= 'Z';
  Glyph8x8 g{};
  if (letter.accent == Accent::Cedilla) {
    // The cedilla hangs on the descender row under the full letter.
    g = sheet.glyphs[letter.base];
    g[7] |= accent[0];
    return g;
  }
  if (capital) {
    // A capital makes room for its accent by using its five-row form on rows 2..6.
    auto c = static_cast<std::size_t>(letter.base - 'A');
    assert(sheet.hasShortCapital[c] && "accented capital without a short form");
    for (std::size_t r = 0; r < 5; ++r) g[r + 2] = sheet.shortCapitals[c][r];
  } else {
    g = sheet.glyphs[letter.base];
    assert(g[0] == 0 && g[1] == 0 && "small letter reaching into the accent rows");
  }
  g[0] |= accent[0];
  g[1] |= accent[1];
  return g;
}

// Box lines on row 3 and column 3 (the height of the '-' and of the tip of '<'), double lines
// one pixel either side.
Glyph8x8 Box(const BoxCharacter& box) {
  constexpr int kCentre = 3;
  std::array<BoxSegment, 8> segments{};
  int n = BoxSegments(box, -kCentre, 7 - kCentre, 1, segments);
  Glyph8x8 g{};
  for (int i = 0; i < n; ++i) {
    const BoxSegment& s = segments[static_cast<std::size_t>(i)];
    for (int y = s.y1; y <= s.y2; ++y)
      for (int x = s.x1; x <= s.x2; ++x)
        g[static_cast<std::size_t>(y + kCentre)] |= static_cast<uint8_t>(0x80 >> (x + kCentre));
  }
  return g;
}

std::array<Glyph8x8, 256> BuildFont() {
  Sheet sheet = ParseSheet();
  std::array<Glyph8x8, 256> font = sheet.glyphs;
  for (const AccentedLetter& letter : kAccentedLetters) {
    assert(!sheet.drawn[letter.code] && "accented letter also drawn in the sheet");
    font[letter.code] = Accented(sheet, letter);
  }
  for (const BoxCharacter& box : kBoxCharacters) {
    assert(!sheet.drawn[box.code] && "box character also drawn in the sheet");
    font[box.code] = Box(box);
  }
  return font;
}

}  // namespace

const Glyph8x8& Font8x8Glyph(uint8_t code) {
  static const std::array<Glyph8x8, 256> kFont = BuildFont();
  return kFont[code];
}

}  // namespace zr
