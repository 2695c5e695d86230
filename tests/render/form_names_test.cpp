// The form-name table and the name label above the preparation box.
#include "render/form_names.h"

#include <gtest/gtest.h>

#include "platform/cp850.h"
#include "render_fixture.h"

namespace zr {
namespace {

using test::RenderScreen;
using test::Row;

// The expected names are UTF-8 in this source, while the table holds code page 850, so each one is
// converted before it is compared.
TEST(FormNames, TableSpotsAndCodePage) {
  struct Case {
    int code;
    const char* utf8;
  };
  const Case cases[] = {
      {1, "plan(s)"},
      {4, "perçage débouchant"},
      {6, "perçage + taraudage débouchant"},
      {11, "trou"},
      {13, "épaulement"},
      {17, "fraisure ou fraisurage"},
      {20, "arrondi / congé"},
      {28, " vé "},
      {32, "lumière"},
      {41, "plat sur cylindre /méplat"},
      {45, "queue d'aronde"},
      {46, "bride"},
      {48, "indication de 1/2 vue"},
      {50, "moletage"},
      {51, "indéfini"},
      {52, "  "},
  };
  for (const Case& c : cases) EXPECT_EQ(FormName(c.code), Utf8ToCp850(c.utf8)) << c.code;
  EXPECT_EQ(FormName(13)[0], '\x82');  // é in code page 850
  EXPECT_EQ(FormName(4).size(), 18u);  // one byte a character
  // Every code has a name, none empty, no two alike.
  for (int a = 1; a <= kFormNameCount; ++a) {
    EXPECT_FALSE(FormName(a).empty()) << a;
    // Starting at a + 1 compares each pair once. The blank name of code 52 counts as a name here:
    // its two spaces are neither empty nor equal to another entry.
    for (int b = a + 1; b <= kFormNameCount; ++b) EXPECT_NE(FormName(a), FormName(b)) << a;
  }
  // Codes outside 1..52 have no name of their own: they show "indéfini".
  for (int code : {0, -1, 53, 200, 32767}) EXPECT_EQ(FormName(code), FormName(51)) << code;
}

// A label is 6.2 pixels wide per character, rounded to the nearest whole pixel, so 12.4 goes down
// to 12 and 18.6 up to 19.
TEST(FormNames, LabelWidths) {
  EXPECT_EQ(FormLabelWidth(FormName(11)), 25);  // 4 × 6.2 = 24.8
  EXPECT_EQ(FormLabelWidth(FormName(52)), 12);  // 12.4
  EXPECT_EQ(FormLabelWidth(FormName(14)), 19);  // 18.6
  // 30 characters × 6.2 = 186 exactly. Counting UTF-8 bytes would give 32, as ç and é take two
  // each, and a width of 198.
  EXPECT_EQ(FormLabelWidth(FormName(6)), 186);
}

// Only row 1 is filled; the group is the ninth value of a row and the form the tenth.
ProposedList OneRow(int group, int form) {
  ProposedList p;
  p.row(1) = Row({kLineContour, 0, 0, 10, 0, 0, 0, 0, group, form});
  return p;
}

// "trou" gives w = 25, so the left side is at 533 - 25 div 2 = 521 and the right one at 521 + 25 =
// 546.
TEST(ShowFormName, TrouLabelFrom521To546) {
  RenderScreen s;
  s.ui.g.SetFillStyle(FillStyle::Solid, 7);
  s.ui.g.Bar(0, 0, 639, 479);
  // These text and fill settings differ from what the label needs, so the checks at the end can
  // tell restored settings from leftover ones.
  s.ui.g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 2);
  s.ui.g.SetTextJustify(HorizontalJustify::Right, VerticalJustify::Bottom);
  s.ui.g.SetFillStyle(FillStyle::Empty, 3);
  // The pointer starts visible so that the later check proves the call hides it and leaves it
  // hidden.
  MouseShow(s.ui, true);
  ShowFormName(s.ui, OneRow(4, 11), true, 4);
  // The frame leaves the corners open.
  EXPECT_EQ(s.Row(50, 520, 547, 15), "..XXXXXXXXXXXXXXXXXXXXXXXX..");
  EXPECT_EQ(s.Row(61, 520, 547, 15), "..XXXXXXXXXXXXXXXXXXXXXXXX..");
  EXPECT_EQ(s.Column(521, 49, 62, 15), "..XXXXXXXXXX..");
  EXPECT_EQ(s.Column(546, 49, 62, 15), "..XXXXXXXXXX..");
  EXPECT_EQ(s.Pixel(520, 55), 7);
  EXPECT_EQ(s.Pixel(547, 55), 7);
  // Inside: colour 1 with the text in colour 10, centred on x 533.
  EXPECT_EQ(s.CountColour(1, 522, 51, 545, 60) + s.CountColour(10, 522, 51, 545, 60), 24 * 10);
  EXPECT_GT(s.CountColour(10, 522, 51, 533, 60), 0);
  EXPECT_GT(s.CountColour(10, 534, 51, 545, 60), 0);
  // The count over the whole screen equals the count inside the frame, so no text pixel falls on
  // or beyond the frame.
  EXPECT_EQ(s.CountColour(10), s.CountColour(10, 522, 51, 545, 60));
  EXPECT_FALSE(s.ui.toolkit.mouse.visible);
  // Settings back as they were.
  const TextSettings t = s.ui.g.GetTextSettings();
  EXPECT_EQ(t.font, Font::Default8x8);
  EXPECT_EQ(t.size, 2);
  EXPECT_EQ(t.horizontal, HorizontalJustify::Right);
  EXPECT_EQ(t.vertical, VerticalJustify::Bottom);
  EXPECT_EQ(s.ui.g.GetFillSettings().style, FillStyle::Empty);
  EXPECT_EQ(s.ui.g.GetFillSettings().colour, 3);
  s.Look("form_name_trou");
}

TEST(ShowFormName, BlankNameIsATwelvePixelLabelWithoutText) {
  RenderScreen s;
  ShowFormName(s.ui, OneRow(9, kBlankForm), true, 9);
  // x0 = 533 - 6 = 527, w = 12.
  EXPECT_EQ(s.Column(527, 50, 61, 15), ".XXXXXXXXXX.");
  EXPECT_EQ(s.Column(539, 50, 61, 15), ".XXXXXXXXXX.");
  // Between the sides at 527 and 539 lie 11 columns, and rows 51 to 60 make 10.
  EXPECT_EQ(s.CountColour(1), 11 * 10);
  EXPECT_EQ(s.CountColour(10), 0);
}

// Unlike a call that draws, this one does not give the fill back: a caller must set its own fill
// afterwards.
TEST(ShowFormName, OffDrawsNothingAndLeavesASolidFill) {
  RenderScreen s;
  s.ui.g.SetFillStyle(FillStyle::Empty, 3);
  ShowFormName(s.ui, OneRow(4, 11), false, 4);
  EXPECT_TRUE(s.Inked().empty());
  EXPECT_EQ(s.ui.g.GetFillSettings().style, FillStyle::Solid);
  EXPECT_EQ(s.ui.g.GetFillSettings().colour, 0);
}

TEST(ShowFormName, GroupNotInTheListTakesRow150AndOddCodesShowIndefini) {
  // The label's sides stand at x0 = 533 - w div 2 and x0 + w.
  auto sides = [](const RenderScreen& s, int w) {
    const int x0 = 533 - w / 2;
    // Row 55 lies between the top edge at 50 and the bottom one at 61, so only the sides can show
    // colour 15 there.
    return s.Row(55, x0 - 1, x0 + w + 1, 15).front() == '.' && s.Pixel(x0, 55) == 15 &&
           s.Pixel(x0 + w, 55) == 15 && s.Pixel(x0 + w + 1, 55) == 0;
  };
  RenderScreen a;
  ProposedList p = OneRow(4, 11);
  p.row(150) = Row({0, 0, 0, 0, 0, 0, 0, 0, 0, 19});  // "chanfrein", 9 characters
  // Group 8 is in no row, so the form comes from row 150: 9 × 6.2 = 55.8, a width of 56 with sides
  // at 505 and 561.
  ShowFormName(a.ui, p, true, 8);
  EXPECT_TRUE(sides(a, 56));
  RenderScreen b;
  ShowFormName(b.ui, OneRow(4, 99), true, 4);
  EXPECT_TRUE(sides(b, 50));  // "indéfini", 8 characters
  // Text pixels show that an out-of-range form still gets a written name, not a blank label.
  EXPECT_GT(b.CountColour(10), 0);
}

}  // namespace
}  // namespace zr
