// The characters of code page 850 that both fonts build from parts rather than draw whole: the
// accented letters (base letter + accent) and the box-drawing characters (arms from the centre).
#pragma once
#include <array>
#include <cstdint>

namespace zr {

enum class Accent : uint8_t { Acute, Grave, Circumflex, Diaeresis, Tilde, Ring, Cedilla };

struct AccentedLetter {
  uint8_t code;   // code page 850 byte
  uint8_t base;   // byte of the base letter (0xD5, the dotless i, under the accented i)
  Accent accent;  // what goes above it (or below it for the cedilla)
};

inline constexpr uint8_t kDotlessI = 0xD5;

inline constexpr std::array<AccentedLetter, 53> kAccentedLetters = {{
    {0x80, 'C', Accent::Cedilla},
    {0x81, 'u', Accent::Diaeresis},
    {0x82, 'e', Accent::Acute},
    {0x83, 'a', Accent::Circumflex},
    {0x84, 'a', Accent::Diaeresis},
    {0x85, 'a', Accent::Grave},
    {0x86, 'a', Accent::Ring},
    {0x87, 'c', Accent::Cedilla},
    {0x88, 'e', Accent::Circumflex},
    {0x89, 'e', Accent::Diaeresis},
    {0x8A, 'e', Accent::Grave},
    {0x8B, kDotlessI, Accent::Diaeresis},
    {0x8C, kDotlessI, Accent::Circumflex},
    {0x8D, kDotlessI, Accent::Grave},
    {0x8E, 'A', Accent::Diaeresis},
    {0x8F, 'A', Accent::Ring},
    {0x90, 'E', Accent::Acute},
    {0x93, 'o', Accent::Circumflex},
    {0x94, 'o', Accent::Diaeresis},
    {0x95, 'o', Accent::Grave},
    {0x96, 'u', Accent::Circumflex},
    {0x97, 'u', Accent::Grave},
    {0x98, 'y', Accent::Diaeresis},
    {0x99, 'O', Accent::Diaeresis},
    {0x9A, 'U', Accent::Diaeresis},
    {0xA0, 'a', Accent::Acute},
    {0xA1, kDotlessI, Accent::Acute},
    {0xA2, 'o', Accent::Acute},
    {0xA3, 'u', Accent::Acute},
    {0xA4, 'n', Accent::Tilde},
    {0xA5, 'N', Accent::Tilde},
    {0xB5, 'A', Accent::Acute},
    {0xB6, 'A', Accent::Circumflex},
    {0xB7, 'A', Accent::Grave},
    {0xC6, 'a', Accent::Tilde},
    {0xC7, 'A', Accent::Tilde},
    {0xD2, 'E', Accent::Circumflex},
    {0xD3, 'E', Accent::Diaeresis},
    {0xD4, 'E', Accent::Grave},
    {0xD6, 'I', Accent::Acute},
    {0xD7, 'I', Accent::Circumflex},
    {0xD8, 'I', Accent::Diaeresis},
    {0xDE, 'I', Accent::Grave},
    {0xE0, 'O', Accent::Acute},
    {0xE2, 'O', Accent::Circumflex},
    {0xE3, 'O', Accent::Grave},
    {0xE4, 'o', Accent::Tilde},
    {0xE5, 'O', Accent::Tilde},
    {0xE9, 'U', Accent::Acute},
    {0xEA, 'U', Accent::Circumflex},
    {0xEB, 'U', Accent::Grave},
    {0xEC, 'y', Accent::Acute},
    {0xED, 'Y', Accent::Acute},
}};

// Arms of a box-drawing character: 0 none, 1 single line, 2 double line. Every box character of
// code page 850 is all single or all double.
struct BoxCharacter {
  uint8_t code;   // code page 850 byte
  uint8_t up;     // arm from the centre to the top edge
  uint8_t down;   // to the bottom edge
  uint8_t left;   // to the left edge
  uint8_t right;  // to the right edge
};

inline constexpr std::array<BoxCharacter, 22> kBoxCharacters = {{
    {0xB3, 1, 1, 0, 0}, {0xB4, 1, 1, 1, 0}, {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0},
    {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0}, {0xBF, 0, 1, 1, 0}, {0xC0, 1, 0, 0, 1},
    {0xC1, 1, 0, 1, 1}, {0xC2, 0, 1, 1, 1}, {0xC3, 1, 1, 0, 1}, {0xC4, 0, 0, 1, 1},
    {0xC5, 1, 1, 1, 1}, {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2},
    {0xCB, 0, 2, 2, 2}, {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2},
    {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
}};

// A straight piece of a box character in a cell whose centre is (0, 0) and whose edges are at
// lo (top, left) and hi (bottom, right); double lines lie at -gap and +gap from the centre line.
struct BoxSegment {
  int x1, y1, x2, y2;  // ends, included
};

// The pieces of a box character, at most 8; returns how many were written.
inline int BoxSegments(const BoxCharacter& box, int lo, int hi, int gap,
                       std::array<BoxSegment, 8>& out) {
  int n = 0;
  bool isDouble = box.up == 2 || box.down == 2 || box.left == 2 || box.right == 2;
  if (!isDouble) {
    if (box.up) out[static_cast<std::size_t>(n++)] = {0, lo, 0, 0};
    if (box.down) out[static_cast<std::size_t>(n++)] = {0, 0, 0, hi};
    if (box.left) out[static_cast<std::size_t>(n++)] = {lo, 0, 0, 0};
    if (box.right) out[static_cast<std::size_t>(n++)] = {0, 0, hi, 0};
    return n;
  }
  // Each rail of a double line runs along its arm; where an arm on the rail's own side joins, the
  // rail turns into it (inner corner), otherwise it goes on to the far rail (outer corner) or
  // straight through when the opposite arm exists too.
  for (int side : {-1, 1}) {
    int x = side * gap;
    bool sideArm = side < 0 ? box.left != 0 : box.right != 0;
    if (box.up) {
      int end = sideArm ? -gap : (box.down ? hi : gap);
      out[static_cast<std::size_t>(n++)] = {x, lo, x, end};
    }
    if (box.down && (sideArm || !box.up)) {
      int start = sideArm ? gap : -gap;
      out[static_cast<std::size_t>(n++)] = {x, start, x, hi};
    }
  }
  for (int side : {-1, 1}) {
    int y = side * gap;
    bool sideArm = side < 0 ? box.up != 0 : box.down != 0;
    if (box.left) {
      int end = sideArm ? -gap : (box.right ? hi : gap);
      out[static_cast<std::size_t>(n++)] = {lo, y, end, y};
    }
    if (box.right && (sideArm || !box.left)) {
      int start = sideArm ? gap : -gap;
      out[static_cast<std::size_t>(n++)] = {start, y, hi, y};
    }
  }
  return n;
}

}  // namespace zr
