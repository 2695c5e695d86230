// The text screen drawn as a picture: cells of 8 × 16 from the doubled 8 × 8 font, the text
// colours, the 40 blank rows above and below, the cursor's underline.
#include "platform/text_screen_picture.h"

#include <gtest/gtest.h>

#include "platform/font8x8.h"

namespace zr {
namespace {

uint8_t At(const Frame& f, int x, int y) {
  return f.pixels[static_cast<std::size_t>(y) * kScreenWidth + x];
}

TEST(TextScreenPicture, EachGlyphRowIsDrawnTwiceInItsCellAndColours) {
  TextScreen screen;
  screen.Feed("\x1b[3;11H\x1b[93;44mA");  // row 3, column 11: yellow on blue
  Frame frame;
  DrawTextScreen(screen, frame);
  EXPECT_EQ(frame.colours[14], 0xFFFF55U);
  EXPECT_EQ(frame.colours[1], 0x0000AAU);
  const Glyph8x8& a = Font8x8Glyph('A');
  const int left = 10 * kTextCellWidth, top = kTextTop + 2 * kTextCellHeight;
  for (int y = 0; y < kTextCellHeight; ++y) {
    for (int x = 0; x < kTextCellWidth; ++x) {
      const bool ink = (a[static_cast<std::size_t>(y / 2)] & (0x80 >> x)) != 0;
      ASSERT_EQ(At(frame, left + x, top + y), ink ? 14 : 1) << x << "," << y;
    }
  }
  // Blank cells keep the black background, the bands above and below the 25 rows too.
  EXPECT_EQ(At(frame, left - 1, top + 5), 0);
  EXPECT_EQ(At(frame, 300, kTextTop - 1), 0);
  EXPECT_EQ(At(frame, 300, kTextTop + kTextRows * kTextCellHeight), 0);
}

TEST(TextScreenPicture, TheCursorIsTheTwoBottomRowsOfItsCell) {
  TextScreen screen;
  screen.Feed("\x1b[25;80H");  // the last cell
  Frame frame;
  DrawTextScreen(screen, frame);
  const int left = 79 * kTextCellWidth, top = kTextTop + 24 * kTextCellHeight;
  EXPECT_EQ(At(frame, left, top + 13), 0);
  EXPECT_EQ(At(frame, left, top + 14), 7);
  EXPECT_EQ(At(frame, left + 7, top + 15), 7);
  EXPECT_EQ(At(frame, left - 1, top + 15), 0);  // the cell before has no cursor
}

}  // namespace
}  // namespace zr
