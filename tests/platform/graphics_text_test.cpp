// Text of the graphics library: metrics and justification of both fonts, drawing, and the glyphs
// the program relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/font8x8.h"
#include "platform/font_stroked.h"
#include "platform/graphics.h"
#include "platform/graphics_charset.h"

namespace zr {
namespace {

// Bounds of a set of pixels, all four inclusive. They start inverted, so the first pixel found
// replaces each of them, and left > right holds as long as none was found.
struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool empty() const { return left > right; }
};

// Reads the raw buffer, so the box is in screen coordinates whatever the viewport is. Any colour
// but 0 counts as ink, so the picture must have a black background.
Box InkBox(const Graphics& g) {
  Box b;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (g.Pixels()[y * kScreenWidth + x] != 0) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

TEST(GraphicsText, DefaultFontMetrics) {
  Graphics g;
  g.InitGraph();
  // A character is 8 * size pixels wide and 8 * size high: five characters at size 1 give 40, and
  // two at size 3 give 48 by 24.
  EXPECT_EQ(g.TextWidth("Suite"), 40);
  EXPECT_EQ(g.TextHeight("Suite"), 8);
  EXPECT_EQ(g.TextWidth(""), 0);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 3);
  EXPECT_EQ(g.TextWidth("OK"), 48);
  EXPECT_EQ(g.TextHeight("OK"), 24);
}

// 'H' fills its glyph from the capitals' top to the baseline, so its ink shows where the text's
// box went. Default font: cell 8n×8n, the H in columns 0..5 and rows 0..6 of it.
TEST(GraphicsText, DefaultFontJustificationPlacesTheCell) {
  const std::string text = "HH";
  for (int size : {1, 2}) {
    for (auto h : {HorizontalJustify::Left, HorizontalJustify::Centre, HorizontalJustify::Right})
      for (auto v : {VerticalJustify::Top, VerticalJustify::Centre, VerticalJustify::Bottom}) {
        SCOPED_TRACE(testing::Message() << "size " << size << " h " << static_cast<int>(h) << " v "
                                        << static_cast<int>(v));
        Graphics g;
        g.InitGraph();
        g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, size);
        g.SetTextJustify(h, v);
        g.OutTextXY(300, 200, text);
        Box ink = InkBox(g);
        // Two characters of 8 * size pixels each.
        int w = 16 * size;
        // For size 1 the cell starts at 300, 292 or 284. Right-justified text thus covers 284..299
        // and leaves x itself free.
        int cellLeft = h == HorizontalJustify::Left     ? 300
                       : h == HorizontalJustify::Centre ? 300 - w / 2
                                                        : 300 - w;
        // The + 1 makes bottom-justified text end on the given row: at size 2 it starts at 185,
        // and its 16 rows end at 200.
        int cellTop = v == VerticalJustify::Top      ? 200
                      : v == VerticalJustify::Centre ? 200 - 4 * size
                                                     : 200 - 8 * size + 1;
        EXPECT_EQ(ink.left, cellLeft);
        // The last two columns of the second H are blank, hence the 2 * size. At size 1 and
        // left-justified, the second cell starts at 308 and its column 5 is 313 = 300 + 16 - 2 -
        // 1.
        EXPECT_EQ(ink.right, cellLeft + w - 2 * size - 1);
        EXPECT_EQ(ink.top, cellTop);
        EXPECT_EQ(ink.bottom, cellTop + 7 * size - 1);
        // The box-drawing cross reaches every edge of its cell, so its ink is the text's box:
        // bottom-justified text ends on the given row, right-justified text just left of x.
        Graphics cells;
        // A second screen, because InkBox would otherwise take in the ink of the H text as well.
        cells.InitGraph();
        cells.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, size);
        cells.SetTextJustify(h, v);
        cells.OutTextXY(300, 200, "\xC5\xC5");
        const Box box = InkBox(cells);
        EXPECT_EQ(box.left, cellLeft);
        EXPECT_EQ(box.right, cellLeft + w - 1);
        EXPECT_EQ(box.top, cellTop);
        EXPECT_EQ(box.bottom, cellTop + 8 * size - 1);
        if (v == VerticalJustify::Bottom) {
          EXPECT_EQ(box.bottom, 200);
        }
        if (h == HorizontalJustify::Right) {
          EXPECT_EQ(box.right, 299);
        }
      }
  }
}

// Small font: the box runs from the capitals' top to the baseline; 'H' has a side bearing of a
// pixel or two at size 4.
TEST(GraphicsText, SmallFontJustificationPlacesTheCapitals) {
  // The text reads the same both ways and has an H at each end, so its side bearings match and the
  // middle of the ink can stand for the middle of the box.
  const std::string text = "HOH";
  for (int size : {4, 9}) {
    for (auto h : {HorizontalJustify::Left, HorizontalJustify::Centre, HorizontalJustify::Right})
      for (auto v : {VerticalJustify::Top, VerticalJustify::Centre, VerticalJustify::Bottom}) {
        SCOPED_TRACE(testing::Message() << "size " << size << " h " << static_cast<int>(h) << " v "
                                        << static_cast<int>(v));
        Graphics g;
        g.InitGraph();
        g.SetTextStyle(Font::Small, TextDirection::Horizontal, size);
        g.SetTextJustify(h, v);
        g.OutTextXY(300, 200, text);
        Box ink = InkBox(g);
        // The height is taken from the library, so this test checks where the text goes and not
        // how tall it is.
        int height = g.TextHeight(text);
        int bearing = size;  // about 4 units of side bearing, a little under a pixel a size step
        switch (h) {
          case HorizontalJustify::Left:
            EXPECT_GE(ink.left, 300);
            EXPECT_LE(ink.left, 300 + bearing);
            break;
          case HorizontalJustify::Right:
            EXPECT_LE(ink.right, 299);
            EXPECT_GE(ink.right, 299 - bearing);
            break;
          case HorizontalJustify::Centre:
            // The tolerance allows for halving a width in whole pixels and for rounding the
            // strokes to pixels.
            EXPECT_NEAR((ink.left + ink.right) / 2.0, 300, 1.5);
            break;
        }
        // With a height of 7 the capitals start at row 200, 197 or 194; in the last case they end
        // on row 200, as in the default font.
        int top = v == VerticalJustify::Top      ? 200
                  : v == VerticalJustify::Centre ? 200 - height / 2
                                                 : 200 - height + 1;
        EXPECT_EQ(ink.top, top);
        EXPECT_EQ(ink.bottom, top + height - 1);
      }
  }
}

TEST(GraphicsText, SmallFontFitsLabelsOfSixPointTwoPixelsACharacterAtSizeFour) {
  // The labels drawn in the small font at size 4: the form names and the tooltips.
  const std::vector<std::string> labels = {
      Cp("plan(s)"),
      Cp("cylindre"),
      Cp("plan incliné"),
      Cp("perçage débouchant"),
      Cp("perçage borgne"),
      Cp("perçage + taraudage débouchant"),
      Cp("perçage + taraudage borgne"),
      Cp("perçage"),
      Cp("taraudage"),
      Cp("filetage"),
      Cp("trou"),
      Cp("entaille"),
      Cp("épaulement"),
      Cp("axe"),
      Cp("alésage"),
      Cp("lamage"),
      Cp("fraisure ou fraisurage"),
      Cp("chambrage"),
      Cp("chanfrein"),
      Cp("arrondi / congé"),
      Cp("gorge"),
      Cp("saignée"),
      Cp("sillon"),
      Cp("rainure"),
      Cp("rainure de clavette"),
      Cp("fente"),
      Cp("encoche"),
      Cp(" vé "),
      Cp("mortaise"),
      Cp("tenon"),
      Cp("trou oblong"),
      Cp("lumière"),
      Cp("évidement"),
      Cp("dégagement"),
      Cp("bossage"),
      Cp("collet"),
      Cp("collerette"),
      Cp("dent"),
      Cp("téton"),
      Cp("nervure"),
      Cp("plat sur cylindre /méplat"),
      Cp("embase"),
      Cp("semelle"),
      Cp("goutte de suif"),
      Cp("queue d'aronde"),
      Cp("bride"),
      Cp("indication de coupe"),
      Cp("indication de 1/2 vue"),
      Cp("hachures"),
      Cp("moletage"),
      Cp("indéfini"),
      Cp("taquet vue de face"),
      Cp("taquet autres vues"),
      Cp("souris G:placer D:rotation"),
      Cp(" placer "),
      Cp("annuler dernier"),
      Cp("annuler choix"),
      Cp("perspective"),
      Cp("contrôle exactitude"),
      Cp("mise au net / planovia"),
      Cp("lignes de projections"),
      Cp(" pause "),
      Cp("annuler tout"),
      Cp("choix d'entité"),
      Cp("autres entités"),
      Cp("menu informations"),
      Cp("menu configuration"),
      Cp("menu guide"),
      Cp("nom forme"),
      Cp("vue de Face"),
      Cp("vue de Gauche"),
      Cp("vue de Dessus"),
      Cp("vue de Droite"),
      Cp("vue de Dessous"),
  };
  Graphics g;
  g.InitGraph();
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  long pixels = 0;
  long characters = 0;
  for (const std::string& label : labels) {
    pixels += g.TextWidth(label);
    // The number of bytes stands for the number of characters, so the labels must hold one byte
    // per character.
    characters += static_cast<long>(label.size());
    // Each label's box is 6.2 pixels a character wide, its frame one pixel inside that: the
    // text fits within the frame, and is not so narrow that the box looks empty.
    double box = 6.2 * static_cast<double>(label.size());
    // A label of 10 characters has a box of 62 pixels, so its text may be 31 to 61 pixels wide.
    EXPECT_LE(g.TextWidth(label), box - 1) << label;
    EXPECT_GE(g.TextWidth(label), 0.5 * box) << label;
  }
  // Total width over total length, so long labels weigh more than short ones. This bounds the font
  // as a whole, where the loop bounds each label.
  double average = static_cast<double>(pixels) / static_cast<double>(characters);
  EXPECT_GT(average, 4.5);
  EXPECT_LT(average, 6.2);
  EXPECT_EQ(g.TextHeight("x"), 7);
}

TEST(GraphicsText, SmallFontScalesWithSize) {
  Graphics g;
  g.InitGraph();
  const std::string text = "CTRL espace";
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  // Kept as doubles so that the ratios below are not cut to whole numbers.
  double width4 = g.TextWidth(text);
  double height4 = g.TextHeight(text);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 9);
  // 9 / 4 = 2.25. The height gets a wider tolerance because it is a small whole number: at 7
  // pixels, rounding by one pixel already shifts the ratio noticeably.
  EXPECT_NEAR(g.TextWidth(text) / width4, 2.25, 0.05);
  EXPECT_NEAR(g.TextHeight(text) / height4, 2.25, 0.25);
  int previous = 0;
  // The width must grow strictly from one size to the next, so no two of these sizes may round to
  // the same text.
  for (int size : {4, 6, 7, 9}) {
    g.SetTextStyle(Font::Small, TextDirection::Horizontal, size);
    EXPECT_GT(g.TextWidth(text), previous);
    previous = g.TextWidth(text);
  }
}

TEST(GraphicsText, TextDrawsOnlyGlyphPixelsInTheCurrentColour) {
  for (Font font : {Font::Default8x8, Font::Small}) {
    Graphics g;
    g.InitGraph();
    g.SetFillStyle(FillStyle::Solid, 3);
    // Fills the screen with 3 so that a text background painted in any other colour would be seen.
    g.Bar(0, 0, 639, 479);
    g.SetColor(12);
    // If text followed Xor, its pixels would be 12 ^ 3 = 15, and the check of the two permitted
    // colours would fail.
    g.SetWriteMode(WriteMode::Xor);  // text ignores it
    g.SetTextStyle(font, TextDirection::Horizontal, font == Font::Small ? 7 : 2);
    g.OutTextXY(100, 100, Cp("Contrôle é"));
    int text = 0;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
      ASSERT_TRUE(g.Pixels()[i] == 3 || g.Pixels()[i] == 12);
      text += g.Pixels()[i] == 12;
    }
    // Makes sure that a text was drawn at all, since an untouched screen passes the loop above.
    EXPECT_GT(text, 40);
  }
}

TEST(GraphicsText, DefaultFontDrawsTheGlyphBitsScaled) {
  Graphics g;
  g.InitGraph();
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 2);
  g.OutTextXY(10, 20, "A");
  const Glyph8x8& glyph = Font8x8Glyph('A');
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(g.GetPixel(10 + x, 20 + y) != 0, ((glyph[y / 2] >> (7 - x / 2)) & 1) != 0)
          << x << "," << y;
}

TEST(GraphicsText, TextIsClippedToTheViewport) {
  for (Font font : {Font::Default8x8, Font::Small}) {
    Graphics g;
    g.InitGraph();
    g.SetViewPort(100, 100, 140, 140, Clip::On);
    g.SetTextStyle(font, TextDirection::Horizontal, font == Font::Small ? 9 : 3);
    // The text starts at screen (120, 130) and is too wide and too high for the viewport, which
    // ends at 140 both ways.
    g.OutTextXY(20, 30, "WWWW");
    // Adding the viewport's origin or a character's width to these positions overflows an int
    // unless it is guarded. Neither text may leave ink, since wrapped pixels would spoil the
    // bounds checked below.
    g.OutTextXY(INT_MAX - 5, INT_MIN, "abc");
    g.OutTextXY(INT_MIN, 0, "abc");
    Box ink = InkBox(g);
    // The bounds below would mean little for an empty box, so the text at (20, 30) must have left
    // some ink.
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.left, 120);
    EXPECT_LE(ink.right, 140);
    EXPECT_LE(ink.bottom, 140);
    EXPECT_GE(ink.top, 130);
  }
}

TEST(GraphicsText, OutTextAdvancesTheCurrentPositionWhenLeftJustified) {
  Graphics g;
  g.InitGraph();
  g.MoveTo(10, 50);
  g.OutText("abc");
  // The position moves by the width of the text, 10 + 3 * 8 = 34, and then by 8 more for the
  // single character. The row stays the same.
  EXPECT_EQ(g.GetX(), 34);
  EXPECT_EQ(g.GetY(), 50);
  g.OutText("d");
  EXPECT_EQ(g.GetX(), 42);
  EXPECT_NE(g.GetPixel(34, 50 + 3), 0) << "the second text follows the first";
  g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Top);
  g.OutText("abc");
  // Only left-justified text moves the position; centred text leaves it at 42.
  EXPECT_EQ(g.GetX(), 42);
}

TEST(GraphicsText, TextSettingsRestoreAndSizesAreClamped) {
  Graphics g;
  g.InitGraph();
  TextSettings defaults = g.GetTextSettings();
  EXPECT_EQ(defaults.font, Font::Default8x8);
  EXPECT_EQ(defaults.size, 1);
  EXPECT_EQ(defaults.horizontal, HorizontalJustify::Left);
  EXPECT_EQ(defaults.vertical, VerticalJustify::Top);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  TextSettings saved = g.GetTextSettings();
  // Sizes are clamped to 1..10 and not refused, so 0 becomes 1 and 99 becomes 10.
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 0);
  EXPECT_EQ(g.GetTextSettings().size, 1);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 99);
  EXPECT_EQ(g.GetTextSettings().size, 10);
  // One call brings back font, size and both justifications, although the font and size were
  // changed after they were saved.
  g.SetTextSettings(saved);
  EXPECT_EQ(g.GetTextSettings().font, Font::Small);
  EXPECT_EQ(g.GetTextSettings().size, 4);
  EXPECT_EQ(g.GetTextSettings().horizontal, HorizontalJustify::Centre);
  EXPECT_EQ(g.GetTextSettings().vertical, VerticalJustify::Centre);
}

// --- The glyphs ---

bool Blank(const Glyph8x8& g) {
  return std::all_of(g.begin(), g.end(), [](uint8_t row) { return row == 0; });
}

TEST(Font8x8, EveryCharacterHasAGlyphExceptTheBlanks) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int code = 0; code < 256; ++code) {
    bool blank = code == 0x00 || code == 0x20 || code == 0xFF;
    EXPECT_EQ(Blank(Font8x8Glyph(static_cast<uint8_t>(code))), blank) << "code " << code;
  }
}

TEST(Font8x8, AccentedLettersCarryTheirAccentOnTheirBase) {
  // The glyphs met so far, so that each letter can be compared with those before it. The table is
  // small enough for a linear search.
  std::vector<Glyph8x8> seen;
  for (const AccentedLetter& letter : kAccentedLetters) {
    SCOPED_TRACE(testing::Message() << "code " << static_cast<int>(letter.code));
    const Glyph8x8& glyph = Font8x8Glyph(letter.code);
    EXPECT_NE(glyph, Font8x8Glyph(letter.base));
    // A cedilla reaches the bottom row of the cell, while the other accents use the top two rows
    // and leave the letter the rows beneath.
    if (letter.accent == Accent::Cedilla) {
      EXPECT_NE(glyph[7], 0) << "cedilla below";
    } else {
      EXPECT_NE(glyph[0] | glyph[1], 0) << "accent on top";
      EXPECT_NE(glyph[2] | glyph[3] | glyph[4], 0) << "letter under it";
    }
    EXPECT_EQ(std::find(seen.begin(), seen.end(), glyph), seen.end()) << "two letters look alike";
    seen.push_back(glyph);
  }
  // é and è differ only by the slant of the accent; the base rows are the same e.
  const Glyph8x8& acute = Font8x8Glyph(0x82);
  const Glyph8x8& grave = Font8x8Glyph(0x8A);
  // Starts at row 2 because rows 0 and 1 belong to the accent.
  for (std::size_t r = 2; r < 8; ++r) EXPECT_EQ(acute[r], Font8x8Glyph('e')[r]);
  EXPECT_NE(acute[0], grave[0]);
}

TEST(Font8x8, BoxAndBlockCharactersFillTheirCell) {
  EXPECT_EQ(Font8x8Glyph(0xDB), (Glyph8x8{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Font8x8Glyph(0xC4), (Glyph8x8{0, 0, 0, 0xFF, 0, 0, 0, 0}));  // ─ on the '-' row
  // 0x10 is column 3, counted from the left, and ─ lies on row 3, so single lines meet at (3, 3).
  // ┘ therefore has 0xF0, columns 0..3, on that row and nothing below it.
  EXPECT_EQ(Font8x8Glyph(0xB3), (Glyph8x8{0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10}));
  EXPECT_EQ(Font8x8Glyph(0xD9), (Glyph8x8{0x10, 0x10, 0x10, 0xF0, 0, 0, 0, 0}));  // ┘
  // Double lines take rows 2 and 4, or columns 2 and 4 (0x28), one on each side of the single
  // line. Characters that join must keep to these positions or the frames would show gaps.
  EXPECT_EQ(Font8x8Glyph(0xCD), (Glyph8x8{0, 0, 0xFF, 0, 0xFF, 0, 0, 0}));        // ═
  // ╔: outer corner at (2, 2), inner corner at (4, 4).
  EXPECT_EQ(Font8x8Glyph(0xC9), (Glyph8x8{0, 0, 0x3F, 0x20, 0x2F, 0x28, 0x28, 0x28}));
  // ╬: four inner corners.
  EXPECT_EQ(Font8x8Glyph(0xCE), (Glyph8x8{0x28, 0x28, 0xEF, 0, 0xEF, 0x28, 0x28, 0x28}));
  // The mask drops the last two columns, which '-' leaves blank as the gap before the next
  // character and ─ fills.
  EXPECT_EQ(Font8x8Glyph('-')[3], Font8x8Glyph(0xC4)[3] & 0xFC) << "─ lengthens '-'";
}

uint8_t Mirror7(uint8_t row) {  // mirror columns 0..6
  // Column c goes to column 6 - c, column 3 stays in place and column 7 is dropped. 0xE0, columns
  // 0..2, becomes 0x0E, columns 4..6.
  uint8_t out = 0;
  for (int c = 0; c < 7; ++c)
    if (row & (0x80 >> c)) out = static_cast<uint8_t>(out | (0x80 >> (6 - c)));
  return out;
}

TEST(Font8x8, ArrowsAndMarksHaveTheirShapes) {
  const Glyph8x8& up = Font8x8Glyph(24);
  const Glyph8x8& down = Font8x8Glyph(25);
  // The arrows use rows 0..6, so flipping one about row 3 gives the other; row 7 is not compared.
  for (std::size_t r = 0; r < 7; ++r) EXPECT_EQ(up[r], down[6 - r]);
  for (std::size_t r = 0; r < 8; ++r) {
    EXPECT_EQ(Mirror7(Font8x8Glyph(26)[r]), Font8x8Glyph(27)[r]) << "→ and ← mirror";
    EXPECT_EQ(Mirror7(Font8x8Glyph(16)[r]), Font8x8Glyph(17)[r]) << "► and ◄ mirror";
  }
  EXPECT_EQ(Font8x8Glyph(17)[3], 0xFE) << "◄ is widest on the middle row";
  // 249 is a bullet in the middle of the cell, not the diaeresis high up.
  const Glyph8x8& bullet = Font8x8Glyph(0xF9);
  // The four rows are joined by OR, so a single zero shows that each of them is blank.
  EXPECT_EQ(bullet[0] | bullet[1] | bullet[6] | bullet[7], 0);
  EXPECT_NE(bullet[3], 0);
  // 251 is the square-root check mark: a long right stroke from the top, a hook at the bottom.
  const Glyph8x8& check = Font8x8Glyph(0xFB);
  // The masks pick parts of a row: 0x0F is the right half of the cell, and 0xC0 is its two
  // leftmost columns.
  EXPECT_NE(check[0] & 0x0F, 0);
  EXPECT_NE(check[7], 0);
  EXPECT_NE(check[4] & 0xC0, 0);
}

TEST(StrokedFont, CoversTheCharactersTheProgramDraws) {
  // Codes 33 to 126 are the printable ASCII characters apart from the space, which is checked
  // below because it has no strokes but must still advance.
  for (int code = 33; code < 127; ++code) {
    const StrokedGlyph& g = StrokedFontGlyph(static_cast<uint8_t>(code));
    EXPECT_FALSE(g.bitmap) << code;
    EXPECT_FALSE(g.strokes.empty()) << code;
    EXPECT_GT(g.Advance(), 0) << code;
  }
  EXPECT_TRUE(StrokedFontGlyph(' ').strokes.empty());
  EXPECT_GT(StrokedFontGlyph(' ').Advance(), 0);
  for (const AccentedLetter& letter : kAccentedLetters) {
    const StrokedGlyph& g = StrokedFontGlyph(letter.code);
    EXPECT_FALSE(g.bitmap) << static_cast<int>(letter.code);
    // An accent adds strokes to those of its base letter and leaves the advance alone, so a word
    // is as wide with accents as without.
    EXPECT_GT(g.strokes.size(), StrokedFontGlyph(letter.base).strokes.size());
    EXPECT_EQ(g.Advance(), StrokedFontGlyph(letter.base).Advance());
  }
  // Frame pieces, arrows and marks that must have strokes of their own and not fall back on a
  // bitmap.
  for (int code : {0xAB, 0xD9, 0xC4, 24, 25, 26, 27, 17, 0xF9, 0xFB})
    EXPECT_FALSE(StrokedFontGlyph(static_cast<uint8_t>(code)).bitmap) << code;
}

TEST(StrokedFont, CornerOfTheEnterKeyJoinsTheDashes) {
  // ┘ runs from the left edge at the height of '-' to the centre and up.
  const StrokedGlyph& corner = StrokedFontGlyph(0xD9);
  // The origin is the middle of the cell and y grows downwards, so no point may have a positive
  // coordinate: the corner stays in the upper left quarter.
  for (const auto& stroke : corner.strokes)
    for (const StrokePoint& p : stroke) {
      EXPECT_LE(p.x, 0);
      EXPECT_LE(p.y, 0);
    }
  const StrokedGlyph& dash = StrokedFontGlyph('-');
  // The dash lies at y = 0, the same height at which the corner must touch its left edge for the
  // two to join.
  EXPECT_EQ(dash.strokes.front().front().y, 0);
  bool reachesLeftEdge = false;
  // One such point in any stroke is enough, whichever way and in whatever order the strokes are
  // drawn.
  for (const auto& stroke : corner.strokes)
    for (const StrokePoint& p : stroke) reachesLeftEdge |= p.x == corner.left && p.y == 0;
  EXPECT_TRUE(reachesLeftEdge);
}

TEST(StrokedFont, DotlessIHasNoDot) {
  // Negative y is above the middle of the cell, so nothing may rise more than 5 units above it.
  // The count below adds that the dotted letter has more strokes.
  for (const auto& stroke : StrokedFontGlyph(kDotlessI).strokes)
    for (const StrokePoint& p : stroke) EXPECT_GE(p.y, -5);
  EXPECT_LT(StrokedFontGlyph(kDotlessI).strokes.size(), StrokedFontGlyph('i').strokes.size());
}

}  // namespace
}  // namespace zr
