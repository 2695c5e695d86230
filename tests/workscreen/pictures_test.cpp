// The tool-button icons and balance pictures as drawn and captured, and the tool buttons' records.
#include "toolkit/pictures.h"

#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"
#include "workscreen/tool_buttons.h"

namespace zr {
namespace {

using test::Screen;

// Offsets from the picture's top-left corner. The picture is put at (0, 0), so they are screen
// coordinates as well.
struct Dot {
  int x, y, colour;
};

// Puts a picture at the top-left corner of a clean screen and checks dots of it.
void ExpectPicture(Screen& s, const std::vector<uint8_t>& picture, int w, int h,
                   std::initializer_list<Dot> dots, const char* what) {
  // ImageSize takes inclusive corners, so a picture 20 wide ends at column 19. On a wrong size
  // ASSERT leaves only this helper: nothing of that picture is drawn, and the calling test goes on
  // with the next one.
  ASSERT_EQ(picture.size(), Graphics::ImageSize(0, 0, w - 1, h - 1)) << what;
  // None of the expected dots has colour 6, so a dot that still reads 6 was not covered by the
  // picture. The bar reaches past the largest picture, 35 by 27, which leaves room for the check
  // at (w, h).
  s.ui.g.SetFillStyle(FillStyle::Solid, 6);
  s.ui.g.Bar(0, 0, 60, 60);
  s.ui.g.PutImage(0, 0, picture, WriteMode::Copy);
  for (const Dot& d : dots)
    EXPECT_EQ(s.Pixel(d.x, d.y), d.colour) << what << " at (" << d.x << ", " << d.y << ")";
  EXPECT_EQ(s.Pixel(w, h), 6) << what << ": nothing beyond the capture";
}

TEST(Pictures, TheEightIconsAndTheBalance) {
  Screen s;
  // One call fills two places: the icons lie in ui.work and the balances in ui.toolkit.pictures.
  // Both are read from here on.
  BuildPictures(s.ui);
  const Pictures& p = s.ui.toolkit.pictures;
  auto icon = [&](ToolButton b) { return s.ui.work.icons[static_cast<std::size_t>(b)]; };
  ExpectPicture(s, icon(ToolButton::UndoLast), 20, 20,
                {{0, 0, 7},
                 {9, 5, 1},
                 {13, 5, 1},
                 {8, 6, 1},
                 {7, 6, 7},
                 {15, 10, 1},
                 {14, 11, 1},
                 {10, 15, 1},
                 {5, 5, 1},
                 {9, 9, 1},
                 {19, 19, 7}},
                "undo last");
  // This icon and the next share points such as (12, 4) and (9, 17), there in colour 4 instead of
  // 1. The dot at (14, 13) is 1 here and 7 there, and (0, 12) is 7 here and 4 there, so exchanged
  // icons fail.
  ExpectPicture(s, icon(ToolButton::UndoChoice), 20, 20,
                {{12, 4, 1},
                 {18, 9, 1},
                 {14, 13, 1},
                 {4, 12, 1},
                 {9, 17, 1},
                 {6, 14, 14},
                 {7, 15, 14},
                 {1, 14, 14},
                 {17, 15, 14},
                 {0, 12, 7},
                 {5, 13, 7}},
                "undo choice");
  ExpectPicture(s, icon(ToolButton::UndoAll), 20, 20,
                {{12, 4, 4},
                 {18, 9, 4},
                 {15, 12, 4},
                 {14, 13, 7},
                 {0, 12, 4},
                 {19, 17, 4},
                 {4, 12, 4},
                 {9, 17, 4},
                 {5, 13, 7},
                 {1, 14, 14},
                 {12, 15, 14}},
                "undo all");
  // Dots in pairs fix where a stroke ends: (6, 8) is still 15 while (7, 9) is already the grey 7,
  // and likewise (18, 18) against (19, 19).
  ExpectPicture(s, icon(ToolButton::CleanDraft), 20, 20,
                {{1, 3, 14},
                 {13, 13, 14},
                 {13, 7, 15},
                 {5, 7, 15},
                 {18, 18, 15},
                 {6, 8, 15},
                 {17, 17, 15},
                 {7, 9, 7},
                 {19, 19, 7}},
                "clean draft");
  ExpectPicture(s, icon(ToolButton::ProjectionLines), 20, 20,
                {{1, 5, 14},
                 {18, 5, 14},
                 {1, 13, 14},
                 {5, 2, 14},
                 {5, 17, 14},
                 {13, 2, 14},
                 {16, 16, 14},
                 {17, 17, 7},
                 {0, 5, 7}},
                "projection lines");
  // The last three dots lie one pixel outside the outline: (2, 9) beside (3, 9), (17, 4) beside
  // (16, 4) and (12, 17) beside (11, 17).
  ExpectPicture(s, icon(ToolButton::Perspective), 20, 20,
                {{8, 12, 11},
                 {4, 16, 11},
                 {12, 6, 3},
                 {9, 5, 3},
                 {14, 12, 9},
                 {15, 6, 9},
                 {3, 9, 1},
                 {3, 17, 1},
                 {11, 17, 1},
                 {8, 4, 1},
                 {16, 4, 1},
                 {16, 12, 1},
                 {11, 13, 1},
                 {2, 9, 7},
                 {17, 4, 7},
                 {12, 17, 7}},
                "perspective");
  // Columns 9 and 10 in the middle row must stay grey, which keeps the two bars apart.
  ExpectPicture(s, icon(ToolButton::Pause), 20, 20,
                {{6, 10, 2},
                 {7, 6, 2},
                 {12, 10, 2},
                 {13, 13, 2},
                 {5, 5, 1},
                 {8, 14, 1},
                 {5, 10, 1},
                 {14, 10, 1},
                 {9, 10, 7},
                 {10, 10, 7},
                 {6, 15, 7}},
                "pause");
  ExpectPicture(s, icon(ToolButton::Check), 20, 20,
                {{4, 6, 1},
                 {15, 3, 1},
                 {1, 15, 1},
                 {7, 15, 1},
                 {2, 16, 1},
                 {6, 16, 1},
                 {12, 12, 1},
                 {18, 12, 1},
                 {17, 13, 1},
                 {9, 3, 1},
                 {9, 7, 1},
                 {4, 15, 1},
                 {4, 14, 7},
                 {9, 8, 7}},
                "check");
  // The balances are captured from (2, 6): the left one has its left pan low, the right one its
  // right pan.
  ExpectPicture(s, p.balanceLeft, 35, 27,
                {{6, 6, 1},
                 {28, 0, 1},
                 {0, 24, 1},
                 {12, 24, 1},
                 {2, 26, 1},
                 {10, 26, 1},
                 {34, 18, 1},
                 {24, 20, 1},
                 {16, 0, 1},
                 {16, 8, 1},
                 {28, 26, 7},
                 {6, 0, 7}},
                "balance left");
  // The pans are the left picture mirrored by x to 34 - x: (0, 24) there is (34, 24) here, and
  // (24, 20) there is (10, 20) here. The post at x 16 stays where it is.
  ExpectPicture(s, p.balanceRight, 35, 27,
                {{6, 0, 1},
                 {28, 6, 1},
                 {0, 18, 1},
                 {2, 20, 1},
                 {10, 20, 1},
                 {34, 24, 1},
                 {24, 26, 1},
                 {32, 26, 1},
                 {16, 0, 1},
                 {16, 8, 1},
                 {2, 26, 7},
                 {28, 0, 7}},
                "balance right");
}

TEST(Pictures, ToolButtonRecordsAndTheirDrawing) {
  Screen s;
  BuildPictures(s.ui);
  // Comes after BuildPictures because a record's image is expected to equal the icon built for the
  // same index.
  SetToolButtonRecords(s.ui);
  // Buttons are 25 wide and stand edge to edge in a group. The fifth ends at 530 + 24 = 554 and
  // the sixth starts at 561, which leaves a gap of six columns between the groups.
  const std::array<int, kToolButtonCount> left = {430, 455, 480, 505, 530, 561, 586, 611};
  for (int i = 0; i < kToolButtonCount; ++i) {
    const IconButton& b = s.ui.work.toolButtons[static_cast<std::size_t>(i)];
    EXPECT_EQ(b.x, left[static_cast<std::size_t>(i)]);
    EXPECT_EQ(b.y, 18);
    EXPECT_EQ(b.w, 25);
    EXPECT_EQ(b.h, 25);
    // A picture of 20 at offset 2 fills columns 2 to 21 of the 25. Pressed it moves to 3 to 22 and
    // still fits.
    EXPECT_EQ(b.dx, 2);
    EXPECT_EQ(b.dy, 2);
    EXPECT_EQ(b.image, s.ui.work.icons[static_cast<std::size_t>(i)]);
  }
  // Colour 0 everywhere first, so that the corner pixel a button leaves undrawn can be told from
  // its frame.
  s.ui.g.ClearViewPort();
  for (int i = 0; i < kToolButtonCount; ++i)
    DrawToolButton(s.ui, static_cast<ToolButton>(i),
                   i == 3 ? ButtonState::Pressed : ButtonState::Raised);
  // Dot (4, 6) of the check icon, colour 1 in the test above, lands at (617, 26).
  EXPECT_EQ(s.Pixel(611 + 2 + 4, 18 + 2 + 6), 1) << "the check's picture at (x + 2, y + 2)";
  // Button 3 is the one drawn pressed. Dot (1, 3) of its picture is moved by 3 instead of 2 and
  // lands at (509, 24).
  EXPECT_EQ(s.Pixel(505 + 3 + 1, 18 + 3 + 3), 14) << "a pressed button's picture one further";
  EXPECT_EQ(s.Pixel(430, 18), 0) << "open corner";
  EXPECT_EQ(s.Pixel(431, 18), 15);
  // No expectation reads the balances; they are drawn only to be part of the picture handed to
  // Look.
  s.ui.g.PutImage(301, 235, s.ui.toolkit.pictures.balanceLeft, WriteMode::Copy);
  s.ui.g.PutImage(351, 235, s.ui.toolkit.pictures.balanceRight, WriteMode::Copy);
  s.Look("tool_buttons");
}

}  // namespace
}  // namespace zr
