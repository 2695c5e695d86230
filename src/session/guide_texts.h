// The texts and pictures of the guide pages, page by page, exactly as the pupil reads them, with
// the places where they are drawn.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/cp850.h"

namespace zr {

// A text of a page, converted to code page 850 when the program is built; a line longer than 60
// characters fails the build.
using GuideString = Cp850Line<60>;
template <std::size_t N>
consteval GuideString G(const char (&utf8)[N]) {
  return CpLine<60>(utf8);
}

inline constexpr char kBullet = static_cast<char>(249);

// What stands before a line's text.
enum class Lead : uint8_t {
  None,
  Bullet,          // the bullet and a blank
  IndentedBullet,  // two blanks, the bullet and a blank
};

// One line of text, drawn in the 8×8 font justified left and bottom: y is its bottom row.
struct GuideText {
  int16_t x, y;    // screen position
  uint8_t colour;  // logical colour
  Lead lead;       // see Lead
  GuideString text;
};

// How a key of the keyboard guide is pictured.
enum class KeyArt : uint8_t {
  Glyphs,     // the text in the small stroked font
  Arrows,     // a cross of four arrows around (x, y)
  PageKeys,   // a vertical double arrow with three bars on each half, centred on (x, y)
  Backspace,  // "<" and two "-": a left arrow
  Enter,      // "<", two "-" and the corner 217
};

// A key picture: drawn in colour 8, then in colour 0 one pixel up and to the left.
struct KeyPicture {
  KeyArt art;
  int16_t x, y;      // left and bottom of the glyphs, or the centre of a drawn picture
  uint8_t size;      // size of the small font
  GuideString text;  // the glyphs, for Glyphs
};

// The pictures some pages draw besides their texts and keys.
enum class PageArt : uint8_t {
  None,
  KeyboardTaquets,  // two taquets and a red cross, upper right of the keyboard page
  UndoButtons,      // the undo, choose-undo, erase-all and "Mise au net" tool buttons
  OtherButtons,     // the lines, perspective, pause and check tool buttons
  MenuBar,          // a picture of the menu bar
  MouseTaquets,     // two taquets and a red cross of the mouse page
};

struct GuidePage {
  std::span<const GuideText> texts;        // title, headings and body, in drawing order
  std::span<const KeyPicture> keys;        // key pictures (keyboard guide)
  PageArt art;                             // see PageArt
  std::span<const GuideText> scoredTexts;  // shown only when the rigour is not 0
};

// The fixed pages of each guide: 8 of the keyboard guide, 8 of the mouse guide, the first 6 of
// the method guide (its notation page is built from the coefficients).
std::span<const GuidePage> KeyboardGuidePages();
std::span<const GuidePage> MouseGuidePages();
std::span<const GuidePage> MethodGuidePages();
// The body of the page of a level 1..7 (the title and the label are drawn by the page).
std::span<const GuideText> LevelPageTexts(int level);
// The fourteen lines of the quick reference of the keys.
std::span<const GuideText> QuickKeyTexts();

}  // namespace zr
