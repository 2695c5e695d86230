// The start dialog and its name entry: letters, keys, hit rectangles, a fixed series, the drawing
// at the places of the layout, and the screen and painter state it gives back.
#include "workscreen/start_dialog.h"

#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"
#include "platform/cp850.h"
#include "toolkit/pictures.h"

namespace zr {
namespace {

using test::FirstDifference;
using test::PixelOf;
using test::Pixels;
using test::Screen;

// The box of 300×180 has its top-left corner at (170, 150).
constexpr int kL = 170, kT = 150;

// The constructor plays the whole dialog, so a script has to contain everything up to closing it.
// Tests look at the middle of the run afterwards through the snapshots its shot lines took.
struct DialogRun {
  explicit DialogRun(const std::string& script, char series = ' ') : s(script) {
    test::PaintPattern(s.ui.g);
    before = s.Now();
    // The box is centred: (640 - 300) / 2 = 170 and (480 - 180) / 2 = 150 give kL and kT. Colour 2
    // is the dialog's own, found again in the title band and the option marks.
    answers = StartDialog(s.ui, 300, 180, "ZERUROZOD", 2, series);
  }
  Screen s;
  Pixels before;
  StartAnswers answers;
};

// The name field as it shows `text`: the 8×8 letters from (186, 214), bottom-left, in colour 15
// on colour 0.
Pixels FieldShowing(const std::string& text) {
  // Drawn on a screen of its own, so the run under test is not disturbed. Only the inside of the
  // field is meaningful in the result, and FieldDifference compares just these bounds.
  Screen ref;
  ref.ui.g.SetFillStyle(FillStyle::Solid, 0);
  ref.ui.g.Bar(kL + 13, kT + 53, kL + 147, kT + 65);
  ref.ui.g.SetColor(15);
  ref.ui.g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Bottom);
  ref.ui.g.OutTextXY(kL + 16, kT + 64, text);
  return ref.Now();
}

// The first pixel of the name field's inside where two screens differ; "" when none.
std::string FieldDifference(const Pixels& shot, const Pixels& expected) {
  // The bounds are those of the bar in FieldShowing, both ends included, so the field's frames
  // stay out of the comparison.
  for (int y = kT + 53; y <= kT + 65; ++y)
    for (int x = kL + 13; x <= kL + 147; ++x)
      if (PixelOf(shot, x, y) != PixelOf(expected, x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "";
}

// The dialog drops the keys typed ahead once the name is entered: the scripts wait there with a
// shot, which comes only when the program has taken the keys before it and is idle again.
TEST(StartDialog, AnswersFromKeysAndClicks) {
  struct Case {
    const char* what;
    char series;  // fixed beforehand, or blank
    const char* script;
    StartAnswers expected;
  };
  // The first Enter that finds a letter ends the name and a later one closes the dialog; untouched
  // options come back as F and 1. The clicks aim at the rectangles of the region table test below:
  // (198, 289) is the middle of Difficile and (363, 289) that of niveau 5, while x 190 is exactly
  // Difficile's left edge. Of the nineteen letters typed in the second case q, r and s are
  // dropped.
  const Case cases[] = {
      {"small letters become capitals; a hyphen, a blank and digits are dropped",
       ' ',
       "type jean-3 du7\nkey Enter\nshot named\nkey Enter",
       {"JEANDU", 'F', 1}},
      {"sixteen letters at most",
       ' ',
       "type abcdefghijklmnopqrs\nkey Enter\nshot named\nkey Enter",
       {"ABCDEFGHIJKLMNOP", 'F', 1}},
      {"Enter and Backspace on an empty name do nothing; Backspace takes the last letter",
       ' ',
       "key Enter\nkey Backspace\ntype ab\nkey Backspace\ntype c\nkey Enter\nshot named\nkey Enter",
       {"AC", 'F', 1}},
      {"accented letters are no letters of a name",
       ' ',
       "type aé\nkey Enter\nshot named\nkey Enter",
       {"A", 'F', 1}},
      {"3 then Enter", ' ', "type x\nkey Enter\nshot named\nkey 3\nkey Enter", {"X", 'F', 3}},
      {"O closes too; M and D choose the series",
       ' ',
       "type x\nkey Enter\nshot named\nkey m\nkey 5\nkey o",
       {"X", 'M', 5}},
      {"D, then F again",
       ' ',
       "type x\nkey Enter\nshot named\nkey D\nkey F\nkey Enter",
       {"X", 'F', 1}},
      {"levels beyond 5 and other keys are ignored; keys without a character too",
       ' ',
       "type x\nkey Enter\nshot named\nkey 2\nkey 6\nkey 0\nkey z\nkey End\nkey Right\nkey "
       "F10\nkey Enter",
       {"X", 'F', 2}},
      {"N asks for the name again",
       ' ',
       "type ab\nkey Enter\nshot named\nkey n\ntype cd\nkey Enter\nkey Enter",
       {"CD", 'F', 1}},
      {"a click in the name field asks again",
       ' ',
       "type ab\nkey Enter\nshot named\nclick left 200 210\ntype cd\nkey Enter\nshot named\nkey "
       "Enter",
       {"CD", 'F', 1}},
      {"clicks on the option boxes and on OK",
       ' ',
       "type x\nkey Enter\nshot named\nclick left 198 289\nclick left 363 289\nclick left 330 315",
       {"X", 'D', 5}},
      {"a click on a box's border line does nothing (strict test)",
       ' ',
       "type x\nkey Enter\nshot named\nclick left 190 289\nclick left 363 221\nkey Enter",
       {"X", 'F', 1}},
      {"a fixed series: the keys of the others do nothing",
       'M',
       "type x\nkey Enter\nshot named\nkey f\nkey d\nkey Enter",
       {"X", 'M', 1}},
      {"a fixed series: clicks on the others do nothing",
       'D',
       "type x\nkey Enter\nshot named\nclick left 198 259\nclick left 198 274\nkey 4\nkey Enter",
       {"X", 'D', 4}},
      {"an unknown series leaves the three free",
       'x',
       "type x\nkey Enter\nshot named\nkey m\nkey Enter",
       {"X", 'M', 1}},
  };
  for (const Case& c : cases) {
    // The scripts in the table end without a line break, so the last line gets its own here. A new
    // run for each case keeps answers and screen apart.
    DialogRun run(std::string(c.script) + "\n", c.series);
    EXPECT_EQ(run.answers.pupilName, c.expected.pupilName) << c.what;
    EXPECT_EQ(run.answers.series, c.expected.series) << c.what;
    EXPECT_EQ(run.answers.currentLevel, c.expected.currentLevel) << c.what;
    EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "") << c.what << ": the screen is put back";
    EXPECT_TRUE(run.s.ui.toolkit.mouse.visible) << c.what;
  }
}

TEST(StartDialog, TheNameFieldShowsCapitalsAndErasesWhatBackspaceTakes) {
  DialogRun run(
      "type jean-3 du\nshot typed\nkey Backspace\nkey Backspace\nshot erased\nkey Enter\n"
      "shot named\nkey n\nshot again\ntype ab\nkey Enter\nkey Enter\n");
  ASSERT_EQ(run.answers.pupilName, "AB");
  // Snapshots belong to the backend of the run and are read after the dialog has closed.
  const Pixels& typed = run.s.backend.Snapshot("typed");
  // The cursor's underline blinks on the bottom row of the cell after the name; it may be on.
  Pixels expected = FieldShowing("JEANDU");
  // The shot's own pixels are copied into the expected picture, so the cursor cannot cause a
  // difference whether it is on or off. Six letters of 8 pixels from column 16 put it at 16 + 48 =
  // 64.
  for (int x = kL + 64; x < kL + 72; ++x)
    expected[static_cast<std::size_t>(kT + 64) * kScreenWidth + x] =
        static_cast<uint8_t>(PixelOf(typed, x, kT + 64));
  EXPECT_EQ(FieldDifference(typed, expected), "");
  // A separate check that letters are there at all: the comparison alone would also pass if both
  // fields had come out empty.
  int black = 0;
  for (int y = kT + 57; y <= kT + 63; ++y)
    for (int x = kL + 16; x <= kL + 23; ++x) black += PixelOf(typed, x, y) == 15;
  EXPECT_GT(black, 4) << "the J in black in cell 3";
  const Pixels& erased = run.s.backend.Snapshot("erased");
  // Two Backspaces took U and D. Their cells must be back to colour 0, except for the cursor row,
  // where the cursor now stands at 16 + 32 = 48.
  expected = FieldShowing("JEAN");
  for (int x = kL + 48; x < kL + 56; ++x)
    expected[static_cast<std::size_t>(kT + 64) * kScreenWidth + x] =
        static_cast<uint8_t>(PixelOf(erased, x, kT + 64));
  EXPECT_EQ(FieldDifference(erased, expected), "");
  const Pixels& again = run.s.backend.Snapshot("again");
  expected = FieldShowing("");
  // With an empty name the cursor is back in the first letter's cell, so that is the part left out
  // here.
  for (int x = kL + 16; x < kL + 24; ++x)
    expected[static_cast<std::size_t>(kT + 64) * kScreenWidth + x] =
        static_cast<uint8_t>(PixelOf(again, x, kT + 64));
  EXPECT_EQ(FieldDifference(again, expected), "") << "N clears the whole field";
}

TEST(StartDialog, LayoutAtItsPlaces) {
  DialogRun run("shot open\ntype x\nkey Enter\nkey 3\nkey d\nshot chosen\nkey Enter\n");
  // Taken before any key, so it shows the options already marked at their starting values while
  // the name is still being asked for.
  const Pixels& open = run.s.backend.Snapshot("open");
  // Positions are given from the box's corner. The far corner is at + 300 and + 180 and still
  // belongs to the box, as both ends are drawn. Options follow each other every 15 rows: 107, 122
  // and 137 for the series.
  struct Probe {
    int x, y, colour;
    const char* what;
  } probes[] = {
      {kL + 1, kT + 1, 7, "grey body"},
      {kL, kT, 8, "outline"},
      {kL + 300, kT + 180, 15, "bottom-right edge"},
      {kL + 22, kT + 6, 2, "title band in the dialog's colour"},
      {kL + 13, kT + 53, 0, "name field inside"},
      {kL + 147, kT + 65, 0, "name field inside, bottom right"},
      {kL + 11, kT + 51, 8, "name field outer frame"},
      {kL + 12, kT + 52, 15, "name field inner frame"},
      {kL + 9, kT + 79, 8, "horizontal groove"},
      {kL + 165, kT + 80, 7, "beside the horizontal groove"},
      {kL + 164, kT + 79, 0, "the vertical groove's light line over the horizontal one"},
      {kL + 163, kT + 147, 8, "vertical groove, last pixel"},
      {kL + 26, kT + 107, 2, "Facile marked"},
      {kL + 26, kT + 122, 0, "Moyen not marked"},
      {kL + 26, kT + 137, 0, "Difficile not marked"},
      {kL + 191, kT + 77, 2, "niveau 1 marked"},
      {kL + 191, kT + 92, 0, "niveau 2 not marked"},
      {kL + 191, kT + 137, 0, "niveau 5 not marked"},
      {kL + 25, kT + 106, 0, "an option box's corner is white"},
      {kL + 23, kT + 104, 8, "an option box's outer frame"},
      {kL + 121, kT + 155, 15, "OK's frame"},
      {kL + 121, kT + 156, 0, "OK raised"},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(PixelOf(open, p.x, p.y), p.colour) << p.what << " at (" << p.x << ", " << p.y << ")";
  // The key 3 and the key d have moved both marks. The new ones are probed four pixels further in
  // than before, at (30, 141) instead of (26, 137), so the mark has to fill the box and not just
  // its corner.
  const Pixels& chosen = run.s.backend.Snapshot("chosen");
  EXPECT_EQ(PixelOf(chosen, kL + 26, kT + 107), 0) << "Facile cleared";
  EXPECT_EQ(PixelOf(chosen, kL + 30, kT + 141), 2) << "Difficile marked";
  EXPECT_EQ(PixelOf(chosen, kL + 191, kT + 77), 0) << "niveau 1 cleared";
  EXPECT_EQ(PixelOf(chosen, kL + 195, kT + 111), 2) << "niveau 3 marked";
  // The typed name is in the field and the texts in their strips.
  auto count = [](const Pixels& p, int colour, int x1, int y1, int x2, int y2) {
    // Both corners count as inside, and a match adds one.
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += PixelOf(p, x, y) == colour;
    return n;
  };
  EXPECT_GT(count(chosen, 15, kL + 16, kT + 57, kL + 23, kT + 63), 0) << "X in cell 3";
  EXPECT_GT(count(open, 15, kL + 43, kT + 104, kL + 125, kT + 115), 0) << "Facile in black";
  // The shortcut letter has the first 8-pixel cell of the text, columns 43 to 50, and nothing
  // after it may have its colour. For a niveau the shortcut comes last: seven cells from column
  // 208 put the digit at 208 + 56 = 264.
  EXPECT_GT(count(open, 0, kL + 43, kT + 104, kL + 50, kT + 115), 0) << "its F in white";
  EXPECT_EQ(count(open, 0, kL + 51, kT + 104, kL + 125, kT + 115), 0) << "only the F";
  EXPECT_GT(count(open, 0, kL + 264, kT + 74, kL + 271, kT + 85), 0) << "the 1 of niveau 1";
  EXPECT_EQ(count(open, 0, kL + 208, kT + 74, kL + 263, kT + 85), 0) << "only the digit";
}

// A press before the name is confirmed brings up one line under the name field, in colour 4 on
// the grey, which goes once Enter has taken the name; the press itself chooses nothing.
TEST(StartDialog, APressBeforeTheNameIsConfirmedShowsTheHint) {
  DialogRun run(
      "type ab\nshot typing\nclick left 363 289\nshot hinted\nkey Enter\nshot named\n"
      "key Enter\n");
  auto count = [](const Pixels& p, int colour) {
    // Only the strip between the name field, which ends at row 65, and the groove at row 79 is
    // counted; it stops at column 160, before the vertical groove.
    int n = 0;
    for (int y = kT + 68; y <= kT + 78; ++y)
      for (int x = kL + 13; x <= kL + 160; ++x) n += PixelOf(p, x, y) == colour;
    return n;
  };
  const Pixels& typing = run.s.backend.Snapshot("typing");
  const Pixels& hinted = run.s.backend.Snapshot("hinted");
  const Pixels& named = run.s.backend.Snapshot("named");
  EXPECT_EQ(count(typing, 4), 0) << "no hint before a press";
  // A threshold well above a few stray pixels, so that a real line of text is needed to pass.
  EXPECT_GT(count(hinted, 4), 60) << "the hint's letters";
  for (int y = kT + 68; y <= kT + 78; ++y) {
    EXPECT_EQ(PixelOf(hinted, kL + 163, y), 8) << "the hint stops short of the vertical groove";
    EXPECT_NE(PixelOf(hinted, kL + 12, y), 4) << "it starts at the name field's left edge";
  }
  EXPECT_EQ(count(named, 4), 0) << "Enter takes the hint away";
  int changed = 0, outside = 0;
  // Starts at row 66, just below the field, because the field's cursor may be on in one shot and
  // off in the other. The area is a little larger than the hint, so a restore that spills over its
  // edges is noticed too.
  for (int y = kT + 66; y <= kT + 79; ++y)
    for (int x = kL + 9; x <= kL + 162; ++x)
      changed += PixelOf(named, x, y) != PixelOf(typing, x, y);
  EXPECT_EQ(changed, 0) << "the grey under the field is as it was";
  for (int y = kT + 60; y <= kT + 90; ++y)
    for (int x = kL; x <= kL + 300; ++x)
      if (y < kT + 68 || y > kT + 78 || x > kL + 160)
        outside += PixelOf(hinted, x, y) != PixelOf(typing, x, y);
  EXPECT_EQ(outside, 0) << "the hint keeps to its line";
  EXPECT_EQ(run.answers.pupilName, "AB");
  EXPECT_EQ(run.answers.currentLevel, 1) << "the press on niveau 5 chose nothing";
}

TEST(StartDialog, AFixedSeriesShowsTheOthersPale) {
  // The shot comes before any key, so the pale texts and the mark on Moyen are there from the
  // first drawing on.
  DialogRun run("shot open\ntype x\nkey Enter\nkey Enter\n", 'M');
  const Pixels& open = run.s.backend.Snapshot("open");
  auto count = [&](int colour, int k) {
    int n = 0;
    // Strips begin 15 rows apart and are 13 rows high, so neighbouring options are not counted:
    // option 3 covers rows 133 to 145.
    const int y0 = kT + 103 + 15 * (k - 1);
    for (int y = y0; y <= y0 + 12; ++y)
      for (int x = kL + 37; x <= kL + 125; ++x) n += PixelOf(open, x, y) == colour;
    return n;
  };
  // Colour 13 has to replace both the text colour and the shortcut colour. Testing for pale pixels
  // alone would let through an option whose first letter still invites its key.
  for (int k : {1, 3}) {
    EXPECT_GT(count(13, k), 0) << "option " << k << " pale";
    EXPECT_EQ(count(15, k), 0) << "option " << k << " has no black text";
    EXPECT_EQ(count(0, k), 0) << "option " << k << " has no shortcut colour";
  }
  EXPECT_GT(count(15, 2), 0) << "Moyen in black";
  EXPECT_GT(count(0, 2), 0) << "its M in white";
  EXPECT_EQ(count(13, 2), 0);
  EXPECT_EQ(PixelOf(open, kL + 26, kT + 122), 2) << "Moyen marked";
  EXPECT_EQ(PixelOf(open, kL + 26, kT + 107), 0) << "Facile not marked";
}

TEST(StartDialog, OkClosesOnlyOnceTheButtonIsReleased) {
  DialogRun run(
      "type ab\nkey Enter\nshot named\nmove 330 315\npress left\nwait 200\nshot held\nrelease "
      "left\n");
  const Pixels& held = run.s.backend.Snapshot("held");
  // The same pixel is 0 in the layout test, where the button is raised.
  EXPECT_EQ(PixelOf(held, kL + 121, kT + 156), 8) << "OK is drawn pressed while held";
  EXPECT_EQ(PixelOf(held, kL + 1, kT + 1), 7) << "the dialog is still open";
  // The script ends with the release, so that alone has to close the dialog; otherwise the
  // constructor above would not have returned.
  EXPECT_EQ(run.answers.pupilName, "AB");
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
}

TEST(StartDialog, WritesItsHitRectanglesIntoTheRegionTable) {
  DialogRun run("type x\nkey Enter\nshot named\nkey Enter\n");
  // The dialog's rectangles are still in the table after it has closed. SetRegions uses the same
  // numbers for the working screen, so it has to run after the dialog and not before.
  const RegionTable& r = run.s.ui.work.regions;
  EXPECT_EQ(r[1], (Rect{178, 198, 309, 220}));
  // Rectangles are 16 high but only 15 apart, so the first two, 251 to 267 and 266 to 282,
  // overlap. Under the strict test a press counts from 252 to 266 in the first and from 267 to 281
  // in the second, so no row belongs to both.
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(r[static_cast<std::size_t>(1 + k)],
              (Rect{190, static_cast<int16_t>(251 + 15 * (k - 1)), 206,
                    static_cast<int16_t>(267 + 15 * (k - 1))}))
        << k;
  // Niveau n has entry 4 + n. Niveau 5 lies at rows 281 to 297, level with Difficile in entry 4.
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(r[static_cast<std::size_t>(4 + n)],
              (Rect{355, static_cast<int16_t>(221 + 15 * (n - 1)), 371,
                    static_cast<int16_t>(237 + 15 * (n - 1))}))
        << n;
  EXPECT_EQ(r[10], (Rect{285, 300, 355, 328}));
  // With 0 as the tracked region the next look at the pointer treats its region as new, the same
  // effect as ForceRegionRefresh.
  EXPECT_EQ(run.s.ui.toolkit.trackedRegion, 0) << "the pointer shape is set again afterwards";
}

TEST(StartDialog, LeavesThePainterStateAsItFoundIt) {
  // DialogRun offers no place to change the painter between the screen and the dialog, so the
  // parts are set up by hand here.
  Screen s("type x\nkey Enter\nshot named\nkey Enter\n");
  Graphics& g = s.ui.g;
  // Values away from the usual defaults, so that a dialog which merely reset the painter, instead
  // of putting the caller's state back, would fail.
  g.SetColor(5);
  g.SetFillStyle(FillStyle::Empty, 9);
  g.SetLineStyle(LineStyle::Dotted);
  g.SetWriteMode(WriteMode::Xor);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  g.SetTextJustify(HorizontalJustify::Right, VerticalJustify::Centre);
  StartDialog(s.ui, 300, 180, "ZERUROZOD", 2, ' ');
  EXPECT_EQ(g.GetColor(), 5);
  EXPECT_EQ(g.GetFillSettings().style, FillStyle::Empty);
  EXPECT_EQ(g.GetFillSettings().colour, 9);
  EXPECT_EQ(g.GetLineSettings().style, LineStyle::Dotted);
  EXPECT_EQ(g.GetWriteMode(), WriteMode::Xor);
  EXPECT_EQ(g.GetTextSettings().font, Font::Small);
  EXPECT_EQ(g.GetTextSettings().horizontal, HorizontalJustify::Right);
  const ViewSettings v = g.GetViewSettings();
  EXPECT_EQ(v.x1, 0);
  EXPECT_EQ(v.y2, 479);
}

TEST(ReadPupilName, WorksInTheCellsOfTheViewport) {
  // Start cell 5, row 10 of a viewport at (100, 50): the first letter's cell is (132, 122)-(139,
  // 129) on the screen; colours 4 on 14.
  Screen s("type ab\nkey Backspace\nshot one\ntype z\nkey Enter\n");
  // Colour 14 is also handed to ReadPupilName as the background, so the block that erases a letter
  // matches what lies around it.
  s.ui.g.SetFillStyle(FillStyle::Solid, 14);
  s.ui.g.Bar(0, 0, 639, 479);
  s.ui.g.SetViewPort(100, 50, 400, 300, Clip::On);
  // Cells count from 1 within the viewport: column 5 begins at 100 + 4 * 8 = 132 and row 10 at 50
  // + 9 * 8 = 122.
  EXPECT_EQ(ReadPupilName(s.ui, 4, 14, 5, 10, 3), "AZ");
  const Pixels& one = s.backend.Snapshot("one");
  int inFirst = 0, inSecond = 0;
  // Stops one row short of the cell's bottom, row 129, where the cursor's underline blinks in the
  // second cell and could be counted as a remnant of B.
  for (int y = 122; y <= 128; ++y)
    for (int x = 132; x <= 147; ++x) (x < 140 ? inFirst : inSecond) += PixelOf(one, x, y) == 4;
  EXPECT_GT(inFirst, 0) << "A drawn in its cell";
  EXPECT_EQ(inSecond, 0) << "B erased with a block of the background colour";
  EXPECT_EQ(s.ui.g.GetViewSettings().x1, 100) << "the viewport stays the caller's";
}

}  // namespace
}  // namespace zr
