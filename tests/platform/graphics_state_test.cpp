// Start-up defaults, pixels, image capture and the palette chain of the graphics library.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/graphics.h"

namespace zr {
namespace {

// Copies the whole frame buffer, one byte per pixel and row after row, so a snapshot taken before
// a call stays as it was for a later comparison. The braces hold two pointers, which do not
// convert to uint8_t, so the vector is built from the range they span.
std::vector<uint8_t> Screen(const Graphics& g) {
  return {g.Pixels(), g.Pixels() + kScreenWidth * kScreenHeight};
}

// A screen with something different in every pixel's neighbourhood.
void Scribble(Graphics& g) {
  // One step to the right adds 7 + y and one step down adds 3 + x, modulo 16, so the pattern
  // changes from row to row and a copy that lands in the wrong place shows up. At (2, 1) the value
  // is (14 + 3 + 2) % 16 = 3.
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) g.PutPixel(x, y, (x * 7 + y * 3 + x * y) % 16);
}

// Moves the settings away from their defaults, closes, and starts again, so that the expected
// values can only come from the second InitGraph and not from a fresh object.
TEST(GraphicsState, InitGraphSetsTheDefaults) {
  Graphics g;
  g.InitGraph();
  g.SetColor(3);
  g.SetBkColor(5);
  g.SetLineStyle(LineStyle::Dotted);
  g.SetFillStyle(FillStyle::Empty, 2);
  // The viewport's origin is now (10, 10), so the later PutPixel(1, 1, 9) lands on screen pixel
  // (11, 11).
  g.SetViewPort(10, 10, 20, 20, Clip::Off);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  g.SetTextJustify(HorizontalJustify::Right, VerticalJustify::Bottom);
  g.SetWriteMode(WriteMode::Xor);
  g.SetPalette(0, 63);
  g.SetRGBPalette(1, 9, 9, 9);
  g.PutPixel(1, 1, 9);
  g.CloseGraph();
  EXPECT_FALSE(g.InGraphicsMode());
  // GetPixel counts from the viewport's origin, so finding the 9 here also needs the origin to be
  // back at (0, 0) once the screen is closed.
  EXPECT_EQ(g.GetPixel(11, 11), 9) << "closing leaves the picture";
  g.InitGraph();
  EXPECT_TRUE(g.InGraphicsMode());
  EXPECT_EQ(g.GetPixel(1, 1), 0) << "starting clears the screen";
  EXPECT_EQ(g.GetMaxX(), 639);
  EXPECT_EQ(g.GetMaxY(), 479);
  EXPECT_EQ(g.GetColor(), 15);
  EXPECT_EQ(g.GetBkColor(), 0);
  EXPECT_EQ(g.GetLineSettings().style, LineStyle::Solid);
  EXPECT_EQ(g.GetFillSettings().style, FillStyle::Solid);
  EXPECT_EQ(g.GetFillSettings().colour, 15);
  ViewSettings v = g.GetViewSettings();
  EXPECT_EQ(v.x1, 0);
  EXPECT_EQ(v.y1, 0);
  EXPECT_EQ(v.x2, 639);
  EXPECT_EQ(v.y2, 479);
  EXPECT_EQ(v.clip, Clip::On);
  EXPECT_EQ(g.GetTextSettings().font, Font::Default8x8);
  EXPECT_EQ(g.GetTextSettings().size, 1);
  EXPECT_EQ(g.GetTextSettings().horizontal, HorizontalJustify::Left);
  EXPECT_EQ(g.GetTextSettings().vertical, VerticalJustify::Top);
  EXPECT_EQ(g.GetWriteMode(), WriteMode::Copy);
  EXPECT_EQ(g.GetPaletteEntry(0), 0);
  // The extra parentheses keep the commas of the braced value from splitting the macro's
  // arguments. A component of 42 is shown as 42 * 4 + 42 / 16 = 170, or 0xAA.
  EXPECT_EQ(g.GetColourRegister(1), (Rgb6{0, 0, 42}));
}

TEST(GraphicsState, PixelsAreClippedAndReadAsZeroOffTheScreen) {
  Graphics g;
  g.InitGraph();
  g.PutPixel(-1, 0, 4);
  // As a plain offset, 479 * 640 + 640 = 307200 is one past the last pixel, and (-1, 0) would be
  // one before the first. The extreme values on the next line would overflow such a sum if it were
  // formed before the range check.
  g.PutPixel(640, 479, 4);
  g.PutPixel(INT_MAX, INT_MIN, 4);
  // Looks at the whole buffer because an unclipped write could wrap into a neighbouring row, where
  // reading back the same coordinates would miss it.
  for (uint8_t p : Screen(g)) ASSERT_EQ(p, 0);
  // Only the low four bits of a colour are stored: 0x14 is 20, and 20 % 16 = 4.
  g.PutPixel(639, 479, 0x14);
  EXPECT_EQ(g.GetPixel(639, 479), 4);
  EXPECT_EQ(g.GetPixel(640, 0), 0);
  EXPECT_EQ(g.GetPixel(INT_MIN, INT_MIN), 0);
  g.SetViewPort(100, 100, 110, 110, Clip::On);
  g.PutPixel(20, 0, 7);  // outside the viewport
  EXPECT_EQ(g.GetPixel(20, 0), 0);
  // Two writes of 7 would cancel to 0 under Xor, so reading 7 afterwards shows that the write mode
  // plays no part in PutPixel.
  g.SetWriteMode(WriteMode::Xor);
  g.PutPixel(0, 0, 7);
  g.PutPixel(0, 0, 7);
  EXPECT_EQ(g.GetPixel(0, 0), 7) << "PutPixel always copies";
}

// Changes one object and reads the other, which would fail if the colour, the palette or the
// pixels were kept in shared static storage.
TEST(GraphicsState, TwoScreensAreIndependent) {
  Graphics a;
  Graphics b;
  a.InitGraph();
  b.InitGraph();
  a.SetColor(4);
  a.SetPalette(3, 9);
  a.PutPixel(5, 5, 4);
  EXPECT_EQ(b.GetColor(), 15);
  EXPECT_EQ(b.GetPaletteEntry(3), 3);
  EXPECT_EQ(b.GetPixel(5, 5), 0);
}

TEST(GraphicsImage, SizeIsConsistentWithTheRectangle) {
  EXPECT_EQ(Graphics::ImageSize(0, 0, 0, 0), 4U + 1U);
  // An image is a four-byte header and one byte per pixel, and both corners belong to the
  // rectangle: columns 10..19 are 10, rows 20..24 are 5, so the size is 4 + 50 = 54. The corners
  // may be given in either order.
  EXPECT_EQ(Graphics::ImageSize(10, 20, 19, 24), 4U + 10U * 5U);
  EXPECT_EQ(Graphics::ImageSize(19, 24, 10, 20), Graphics::ImageSize(10, 20, 19, 24));
}

TEST(GraphicsImage, CapturePutsBackElsewhereAndOffScreenReadsAsZero) {
  Graphics g;
  g.InitGraph();
  Scribble(g);
  std::vector<uint8_t> image = g.GetImage(-2, 5, 7, 9);
  ASSERT_EQ(image.size(), Graphics::ImageSize(-2, 5, 7, 9));
  Graphics copy;
  copy.InitGraph();
  copy.PutImage(100, 200, image, WriteMode::Copy);
  // The captured rectangle is 10 columns by 5 rows. Its columns 0 and 1 come from x = -2 and -1,
  // off the screen, so they read as 0; column 2 is the source's x = 0.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(copy.GetPixel(100 + x, 200 + y), x < 2 ? 0 : g.GetPixel(x - 2, 5 + y))
          << x << "," << y;
  // The first column and the first row past the image are still black, so the put wrote no more
  // than the rectangle.
  EXPECT_EQ(copy.GetPixel(110, 200), 0);
  EXPECT_EQ(copy.GetPixel(100, 205), 0);
}

TEST(GraphicsImage, XorTwiceAtOnePlaceRestores) {
  Graphics g;
  g.InitGraph();
  Scribble(g);
  std::vector<uint8_t> before = Screen(g);
  std::vector<uint8_t> sprite = g.GetImage(0, 0, 40, 30);
  // The 41×31 sprite lies first wholly on the screen, then over the right and bottom edges (620 +
  // 40 = 660), then over the left and top ones. Clipping has to pick the same pixels both times
  // for the second Xor to undo the first.
  for (auto [x, y] : {std::pair{300, 200}, {620, 470}, {-20, -10}}) {
    g.PutImage(x, y, sprite, WriteMode::Xor);
    // Without this check a PutImage that drew nothing would pass as well.
    EXPECT_NE(Screen(g), before);
    g.PutImage(x, y, sprite, WriteMode::Xor);
    EXPECT_EQ(Screen(g), before) << "at " << x << "," << y;
  }
}

TEST(GraphicsImage, CaptureAndPutAreRelativeToTheViewportAndClipped) {
  Graphics g;
  g.InitGraph();
  g.SetFillStyle(FillStyle::Solid, 6);
  g.Bar(50, 50, 59, 59);
  g.SetViewPort(50, 50, 200, 200, Clip::On);
  // Relative to the viewport, 0..9 is screen 50..59, which is exactly the bar, so each captured
  // pixel is 6.
  std::vector<uint8_t> image = g.GetImage(0, 0, 9, 9);
  // The image covers screen columns 195..204, of which 195..200 are inside the viewport.
  g.PutImage(145, 20, image, WriteMode::Copy);  // half outside the viewport
  EXPECT_EQ(g.GetPixel(145, 20), 6);
  EXPECT_EQ(g.GetPixel(150, 29), 6);
  // Back to the full screen, so that coordinates are screen coordinates and the pixels on both
  // sides of the old right edge, 200 and 201, can be read.
  g.SetViewPort(0, 0, 639, 479, Clip::On);
  EXPECT_EQ(g.GetPixel(201, 70), 0);
  EXPECT_EQ(g.GetPixel(200, 70), 6);
}

TEST(GraphicsImage, BadBuffersAreRefusedOrIgnored) {
  Graphics g;
  g.InitGraph();
  Scribble(g);
  // A 10×10 image needs 104 bytes and this buffer has 103. The 0xAA filling reveals a partial
  // write before the refusal.
  std::vector<uint8_t> small(Graphics::ImageSize(0, 0, 9, 9) - 1, 0xAA);
  EXPECT_FALSE(g.GetImage(0, 0, 9, 9, small));
  for (uint8_t b : small) EXPECT_EQ(b, 0xAA);
  std::vector<uint8_t> before = Screen(g);
  // The header is width then height, each two bytes with the low byte first. The next buffer, of
  // two bytes, is too short even for the header.
  std::vector<uint8_t> truncated = {10, 0, 10, 0, 1, 2, 3};  // says 10×10, holds 3
  g.PutImage(0, 0, truncated, WriteMode::Copy);
  g.PutImage(0, 0, std::vector<uint8_t>{1, 0}, WriteMode::Copy);
  EXPECT_EQ(Screen(g), before);
}

TEST(GraphicsPalette, StandardChainShowsTheSixteenColours) {
  Graphics g;
  g.InitGraph();
  const std::array<uint32_t, 16> expected = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  EXPECT_EQ(g.ShownColours(), expected);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(g.GetPaletteEntry(i), kStandardPaletteEntries[i]);
  // Register 20 holds the brown that index 6 shows, 0xAA5500, and register 56 the dark grey of
  // index 8: components 42, 21 and 0 become 0xAA, 0x55 and 0x00.
  EXPECT_EQ(g.GetColourRegister(20), (Rgb6{42, 21, 0}));
  EXPECT_EQ(g.GetColourRegister(56), (Rgb6{21, 21, 21}));
}

// index → entry → register → RGB, each link changed on its own.
TEST(GraphicsPalette, ChainFollowsEntriesAndRegisters) {
  Graphics g;
  g.InitGraph();
  g.SetPalette(0, 63);  // white paper
  g.SetPalette(15, 0);  // black ink
  EXPECT_EQ(g.ShownColours()[0], 0xFFFFFFU);
  EXPECT_EQ(g.ShownColours()[15], 0x000000U);
  g.SetRGBPalette(58, 60, 60, 34);  // index 10's register: pale cream
  // Six bits become eight as v * 4 + v / 16, which takes 0 to 0 and 63 to 255. Here 60 gives 243
  // and 34 gives 138, so the colour is 0xF3F38A.
  EXPECT_EQ(g.ShownColours()[10], (60U * 4 + 60 / 16) << 16 | (60U * 4 + 3) << 8 | (34U * 4 + 2));
  g.SetRGBPalette(63, 46, 46, 46);            // now index 0 follows register 63
  EXPECT_EQ(g.ShownColours()[0], 0xBABABAU);  // 46 → 184 + 2
  std::array<Rgb6, 64> grey{};
  grey.fill(Rgb6{60, 60, 60});
  g.SetAllColourRegisters(grey);
  // With all 64 registers alike, it no longer matters which entry an index holds, including the
  // two changed above.
  for (uint32_t c : g.ShownColours()) EXPECT_EQ(c, 0xF3F3F3U);
  EXPECT_EQ(g.GetColourRegister(17), (Rgb6{60, 60, 60}));
}

TEST(GraphicsPalette, OutOfRangeValuesAreIgnoredOrClamped) {
  Graphics g;
  g.InitGraph();
  auto before = g.ShownColours();
  // Each of these calls steps just outside one limit: indexes run 0..15, entries and registers
  // 0..63. Such a call is dropped whole.
  g.SetPalette(16, 1);
  g.SetPalette(-1, 1);
  g.SetPalette(2, 64);
  g.SetRGBPalette(64, 1, 1, 1);
  g.SetRGBPalette(-1, 1, 1, 1);
  EXPECT_EQ(g.ShownColours(), before);
  // A colour component out of range is clamped to 0..63 instead, so 200 becomes 63 and -5 becomes
  // 0.
  g.SetRGBPalette(1, 200, -5, 63);
  EXPECT_EQ(g.GetColourRegister(1), (Rgb6{63, 0, 63}));
  EXPECT_EQ(g.GetPaletteEntry(99), 0);
  EXPECT_EQ(g.GetColourRegister(99), Rgb6{});
}

TEST(GraphicsPalette, EveryDrawingAndPaletteCallChangesTheCount) {
  Graphics g;
  g.InitGraph();
  uint64_t last = g.ChangeCount();
  // Compares the count with the one last seen and then moves the mark, so each call below is
  // judged on its own and not by an earlier change.
  auto changed = [&] {
    bool c = g.ChangeCount() != last;
    last = g.ChangeCount();
    return c;
  };
  g.PutPixel(1, 1, 1);
  EXPECT_TRUE(changed());
  g.Line(0, 0, 5, 5);
  EXPECT_TRUE(changed());
  g.Bar(0, 0, 5, 5);
  EXPECT_TRUE(changed());
  g.Circle(50, 50, 5);
  EXPECT_TRUE(changed());
  g.OutTextXY(10, 10, "x");
  EXPECT_TRUE(changed());
  g.PutImage(0, 0, g.GetImage(0, 0, 3, 3), WriteMode::Xor);
  EXPECT_TRUE(changed());
  g.SetPalette(1, 2);
  EXPECT_TRUE(changed());
  g.SetRGBPalette(2, 1, 2, 3);
  EXPECT_TRUE(changed());
  g.ClearViewPort();
  EXPECT_TRUE(changed());
  g.GetPixel(1, 1);
  g.TextWidth("abc");
  EXPECT_FALSE(changed()) << "reading changes nothing";
}

// A state in which every part differs from the defaults.
PainterState Unusual() {
  PainterState s;
  s.colour = 3;
  s.background = 5;
  s.writeMode = WriteMode::Xor;
  // A pattern of one's own is kept only with LineStyle::User; the test below gives one with Dotted
  // and gets kDottedPattern back.
  s.line = {LineStyle::User, 0x1234};
  s.fill = {FillStyle::Empty, 9};
  s.view = {10, 20, 300, 200, Clip::Off};
  s.text = {Font::Small, TextDirection::Horizontal, 4, HorizontalJustify::Right,
            VerticalJustify::Bottom};
  return s;
}

TEST(PainterState, SetAndGetTheWholeStateWithoutMovingThePosition) {
  Graphics g;
  g.InitGraph();
  EXPECT_EQ(g.GetPainterState(), PainterState{}) << "the defaults";
  g.MoveTo(7, 8);
  // Read after MoveTo, so the comparison below concerns SetPainterState alone.
  const uint64_t changes = g.ChangeCount();
  g.SetPainterState(Unusual());
  EXPECT_EQ(g.GetPainterState(), Unusual());
  EXPECT_EQ(g.GetX(), 7) << "setting the state leaves the current position";
  EXPECT_EQ(g.GetY(), 8);
  EXPECT_EQ(g.ChangeCount(), changes) << "nothing on the screen changed";
  EXPECT_EQ(g.GetColor(), 3);
  EXPECT_EQ(g.GetViewSettings().clip, Clip::Off);

  // Out-of-range values come out as their own setters make them.
  PainterState odd = Unusual();
  odd.colour = 0x1C;
  odd.line = {LineStyle::Dotted, 0x0001};
  odd.view = {700, 300, -5, 10, Clip::On};
  odd.text.size = 40;
  g.SetPainterState(odd);
  const PainterState got = g.GetPainterState();
  EXPECT_EQ(got.colour, 0x0C);
  EXPECT_EQ(got.line.pattern, kDottedPattern);
  // The corners are put in order and clamped to the screen: x 700 and -5 become 0..639, y 300 and
  // 10 become 10..300. The colour 0x1C keeps its low four bits, and text size 40 falls to the
  // limit of 10.
  EXPECT_EQ(got.view, (ViewSettings{0, 10, 639, 300, Clip::On}));
  EXPECT_EQ(got.text.size, 10);
}

TEST(PainterState, SaveRestoresAllButThePartsKept) {
  Graphics g;
  g.InitGraph();
  g.SetPainterState(Unusual());
  {
    // The state is taken here and put back when save is destroyed, so the inner braces matter: the
    // checks must come after the closing one.
    PainterSave save(g);
    g.SetColor(1);
    g.SetBkColor(2);
    g.SetWriteMode(WriteMode::Copy);
    g.SetLineStyle(LineStyle::Solid);
    g.SetFillStyle(FillStyle::Solid, 4);
    g.SetViewPort(0, 0, 639, 479, Clip::On);
    g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
    g.MoveTo(3, 4);
  }
  EXPECT_EQ(g.GetPainterState(), Unusual());
  EXPECT_EQ(g.GetX(), 0) << "the position comes back too";
  {
    PainterSave save(g);
    save.Keep(PainterPart::Position);
    g.MoveTo(3, 4);
  }
  EXPECT_EQ(g.GetX(), 3) << "unless it is kept";

  // Pairs a part with a test for the value set inside the scope. Each test must be false for
  // Unusual(), or the count of changed parts below would be wrong. Position has no row because
  // PainterState does not hold it; it is checked above.
  struct Case {
    PainterPart part;
    bool (*changed)(const PainterState&);
  } cases[] = {
      {PainterPart::Colour, [](const PainterState& s) { return s.colour == 1; }},
      {PainterPart::Background, [](const PainterState& s) { return s.background == 2; }},
      {PainterPart::WriteMode,
       [](const PainterState& s) { return s.writeMode == WriteMode::Copy; }},
      {PainterPart::Line, [](const PainterState& s) { return s.line.style == LineStyle::Solid; }},
      {PainterPart::Fill, [](const PainterState& s) { return s.fill.colour == 4; }},
      {PainterPart::View, [](const PainterState& s) { return s.view.x1 == 0; }},
      {PainterPart::Text, [](const PainterState& s) { return s.text.font == Font::Default8x8; }},
  };
  for (const Case& c : cases) {
    // Starts each round from the same state, since the part kept in the round before still has its
    // changed value.
    g.SetPainterState(Unusual());
    {
      PainterSave save(g);
      save.Keep(c.part);
      g.SetColor(1);
      g.SetBkColor(2);
      g.SetWriteMode(WriteMode::Copy);
      g.SetLineStyle(LineStyle::Solid);
      g.SetFillStyle(FillStyle::Solid, 4);
      g.SetViewPort(0, 0, 639, 479, Clip::On);
      g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
    }
    const PainterState after = g.GetPainterState();
    EXPECT_TRUE(c.changed(after)) << "part " << static_cast<int>(c.part) << " is kept";
    // Every other part is back.
    int changedParts = 0;
    // A count of exactly one, together with the check above, means that the kept part survived and
    // each other part was restored.
    for (const Case& other : cases) changedParts += other.changed(after) ? 1 : 0;
    EXPECT_EQ(changedParts, 1) << "part " << static_cast<int>(c.part);
  }
}

}  // namespace
}  // namespace zr
