// The menu bar: its hit test, the keys and the mouse through the menus, the codes they leave,
// the titles and drop-downs at their pixels, and the screen put back afterwards.
#include "workscreen/menu_bar.h"

#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"
#include "platform/cp850.h"
#include "toolkit/widgets.h"
#include "workscreen/regions.h"

namespace zr {
namespace {

using test::FirstDifference;
using test::PixelOf;
using test::Pixels;
using test::Screen;

// Menus and entries are both counted from 1, so menus[2].entries[1] is the first entry of Config.
// The two flags are the tooltips setting and the form names setting, in that order, and each
// decides the prefix of one Config entry.
TEST(MenuTable, TextsFollowTheSettings) {
  const MenuTable on = BuildMenuTable(true, true);
  // The mark and its space take two characters, as the two blanks of an unmarked entry do, so the
  // shortcut letter stays third either way. The space also ends the hex escape: a letter from A to
  // F straight after it would be read as part of the number.
  EXPECT_EQ(on.menus[2].entries[1].text, "\xFB Info-bulles");
  EXPECT_EQ(on.menus[2].entries[2].text, "\xFB Nom formes");
  const MenuTable off = BuildMenuTable(false, true);
  EXPECT_EQ(off.menus[2].entries[1].text, "  Info-bulles");
  EXPECT_EQ(off.menus[2].entries[2].text, "\xFB Nom formes");
  EXPECT_EQ(BuildMenuTable(true, false).menus[2].entries[2].text, "  Nom formes");
  EXPECT_EQ(on.menus[1].entries[3].text, std::string(Cp("Difficulté")));
  // A separator is an entry of its own with the text "~": it takes a place in the numbering and
  // counts among the six entries of Info.
  EXPECT_EQ(on.menus[1].entries[5].text, "~");
  EXPECT_EQ(on.menus[3].entries[3].text, "Mode d'emploi");
  // The places after a menu's last entry hold empty texts: Config has two entries, so its third is
  // empty, and Guide has four, so its fifth is.
  EXPECT_EQ(on.menus[2].entries[3].text, "");
  EXPECT_EQ(on.menus[3].entries[5].text, "");
  for (int m = 1; m <= 3; ++m)
    for (int j = 1; j <= 6; ++j)
      EXPECT_EQ(on.menus[m].entries[j].highlighted, j == 1) << m << ", " << j;
  EXPECT_EQ(MenuEntryCount(1), 6);
  EXPECT_EQ(MenuEntryCount(2), 2);
  EXPECT_EQ(MenuEntryCount(3), 4);
  EXPECT_EQ(MenuEntryCount(0), 0);
}

// One number tells titles from entries: 1 to 3 is a title, entry j gives j + 3, and 0 is a miss or
// a separator. Difficulte, the third entry of Info, therefore gives 6 and Quitter, the sixth,
// gives 9.
TEST(MenuTable, HitTestOverTitlesAndEntries) {
  struct Case {
    int menu, x, y, hit;
    const char* what;
  };
  // Entries start 13 rows apart from row 39, so entry j starts at 39 + 13 * (j - 1): the third at
  // 65, the sixth at 104. The menu number picks whose entries are tested, while the titles are hit
  // whichever menu is given.
  const Case cases[] = {
      {1, 5, 24, 1, "Info's top-left corner"},
      {1, 65, 38, 1, "Info's bottom-right corner, one row below its strip"},
      {1, 65, 39, 4, "the first entry's top row"},
      {1, 66, 30, 2, "Config starts at 66"},
      {1, 141, 30, 2, "Config ends at 141"},
      {1, 142, 30, 3, "Guide starts at 142"},
      {1, 202, 38, 3, "Guide ends at 202"},
      {1, 203, 30, 0, "past Guide"},
      {1, 4, 23, 0, "above the titles"},
      {1, 4, 39, 4, "Info's drop-down, left column"},
      {1, 92, 51, 4, "Info's drop-down, right column"},
      {1, 93, 45, 0, "right of the drop-down"},
      {1, 50, 52, 0, "the shared row goes to the later entry: a separator"},
      {1, 50, 60, 0, "separator"},
      {1, 50, 65, 6, "Difficulte"},
      {1, 50, 80, 7, "A propos"},
      {1, 50, 95, 0, "second separator"},
      {1, 50, 117, 9, "Quitter's last row"},
      {1, 50, 118, 0, "the face's last two rows belong to no entry"},
      {2, 100, 45, 4, "Info-bulles"},
      {2, 178, 60, 5, "Nom formes"},
      {2, 150, 65, 0, "past the two entries of Config"},
      {2, 50, 45, 0, "Info's entries are not Config's"},
      {3, 200, 90, 7, "Niveaux"},
      {3, 200, 91, 0, "past the four entries of Guide"},
      {3, 141, 39, 4, "Clavier"},
      {0, 30, 30, 1, "no menu: titles only"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MenuHitAt(c.menu, c.x, c.y), c.hit)
        << c.what << ": menu " << c.menu << " at (" << c.x << ", " << c.y << ")";
  EXPECT_EQ(MenuTitleAt(65, 37), 1);
  EXPECT_EQ(MenuTitleAt(65, 38), 0) << "the screen region stops one row above the hit rectangle";
  EXPECT_EQ(MenuTitleAt(141, 30), 2);
  EXPECT_EQ(MenuTitleAt(142, 30), 3);
}

TEST(MenuTable, TheScreenRegionsAreTheTitles) {
  Screen s;
  SetRegions(s.ui, 1);
  // The three titles take places 35 to 37 of the working screen's region table, so that table and
  // kMenuTitles must change together.
  for (int m = 1; m <= 3; ++m)
    EXPECT_EQ(s.ui.work.regions[static_cast<std::size_t>(34 + m)], kMenuTitles[m].region);
}

enum class Backdrop { Pattern, WorkScreen };

// The menu bar over a patterned screen (where a pixel left behind shows) or over the working
// screen (to be looked at), driven by `script`.
struct MenuRun {
  // The titles are drawn with none selected before `before` is taken, so a run passes
  // ExpectPutBack only if it also leaves the titles unselected.
  explicit MenuRun(const std::string& script, Backdrop backdrop = Backdrop::Pattern) : s(script) {
    if (backdrop == Backdrop::Pattern) test::PaintPattern(s.ui.g);
    if (backdrop == Backdrop::WorkScreen) test::DrawWorkScreenLook(s.ui);
    DrawMenuTitles(s.ui, 0);
    MouseShow(s.ui, false);
    SetRegions(s.ui, 1);
    before = s.Now();
  }
  // As the tracker does: the loop starts once Alt is held.
  Command AfterAlt() {
    // The wait has no limit of its own: a script given to AfterAlt must hold Alt down at some
    // point.
    while (!AltDown(s.ui)) {
    }
    return Run();
  }
  // As the exercise loop does: the loop starts once a button is down.
  Command AfterPress() {
    while (!MouseAnyDown(s.ui)) {
    }
    return Run();
  }
  // The choice is not a return value of the loop: it is left in the working screen's
  // pendingCommand, which is Command::None when nothing was chosen.
  Command Run() {
    RunMenuBar(s.ui, context);
    return s.ui.work.pendingCommand;
  }
  // The name is the one given to a "shot" step of the script, which keeps the screen as it was in
  // the middle of the loop.
  const Pixels& Shot(const std::string& name) const { return s.backend.Snapshot(name); }

  Screen s;
  TrackerContext context;
  Pixels before;
};

// What any run leaves behind besides its code.
void ExpectPutBack(MenuRun& run, const std::string& what) {
  // FirstDifference gives an empty text when the two screens are equal, otherwise the failure
  // shows where they part.
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "") << what;
  EXPECT_TRUE(run.s.platform.mouse.Visible()) << what;
  EXPECT_EQ(run.s.ui.toolkit.trackedRegion, 0) << what;
  // No key may be left waiting, so the scripts checked here must end with the step that ends the
  // loop.
  EXPECT_FALSE(KeyPressed(run.s.ui)) << what;
}

TEST(MenuBar, KeysChooseEntries) {
  struct Case {
    const char* what;
    const char* keys;  // after Alt was pressed and released
    Command code;
  };
  // A letter opens a menu while the bar is closed but chooses an entry once one is open, hence C
  // means Config first and Clavier inside Guide. In "the entry left behind does not stay current",
  // Down opens Info on Temps, Down moves to Difficulte, Right and Left go to Config and back, and
  // Enter then gives Temps: each opening starts on the first entry.
  const Case cases[] = {
      {"Enter opens Info on Temps, Enter again chooses it", "key Enter\nkey Enter\n",
       Command::SessionTime},
      {"Down opens, Down again skips the separator", "key Down\nkey Down\nkey Enter\n",
       Command::Difficulty},
      {"Up from Temps wraps to Quitter", "key Down\nkey Up\nkey Enter\n", Command::Quit},
      {"Down from Quitter wraps to Temps", "key Down\nkey Up\nkey Down\nkey Enter\n",
       Command::SessionTime},
      {"Up from Difficulte skips the separator",
       "key Down\nkey Down\nkey Down\nkey Up\nkey Enter\n", Command::Difficulty},
      {"G opens Guide, N chooses Niveaux", "key G\nkey N\n", Command::LevelsGuide},
      {"small letters count", "key g\nkey s\n", Command::MouseGuide},
      {"A and F do nothing in Info, G is A propos", "key Down\nkey A\nkey F\nkey G\n",
       Command::About},
      {"T, D and Q in Info", "key I\nkey D\n", Command::Difficulty},
      {"Q in Info", "key Enter\nkey q\n", Command::Quit},
      {"I in Info does nothing; T is Temps", "key I\nkey I\nkey T\n", Command::SessionTime},
      {"C opens Config; I there is Info-bulles", "key C\nkey I\n", Command::ToggleTooltips},
      {"N in Config", "key C\nkey N\n", Command::ToggleFormNames},
      {"C in the open Guide is Clavier", "key G\nkey C\n", Command::KeyboardGuide},
      {"M in Guide", "key G\nkey M\n", Command::MethodGuide},
      {"N in Info does nothing", "key Enter\nkey N\nkey Enter\n", Command::SessionTime},
      {"Right with the bar closed, then Enter", "key Right\nkey Enter\nkey Enter\n",
       Command::ToggleTooltips},
      {"Left from Info wraps to Guide", "key Left\nkey Down\nkey Up\nkey Enter\n",
       Command::LevelsGuide},
      {"Right from Guide wraps to Info", "key G\nkey Right\nkey Enter\n", Command::SessionTime},
      {"Right in an open menu opens the next on its first entry",
       "key Down\nkey Down\nkey Right\nkey Down\nkey Enter\n", Command::ToggleFormNames},
      {"the entry left behind does not stay current",
       "key Down\nkey Down\nkey Right\nkey Left\nkey Enter\n", Command::SessionTime},
      {"Down in Config wraps after two", "key C\nkey Down\nkey Down\nkey Enter\n",
       Command::ToggleTooltips},
      {"Esc with the bar closed", "key Esc\n", Command::None},
      {"Esc with a menu open", "key Down\nkey Esc\n", Command::None},
      {"other keys are ignored", "key x\nkey Home\nkey 5\nkey Esc\n", Command::None},
      {"Alt held again ends the loop", "key Down\ndown Alt\nup Alt\n", Command::None},
  };
  for (const Case& c : cases) {
    MenuRun run(std::string("down Alt\nup Alt\n") + c.keys);
    EXPECT_EQ(static_cast<int>(run.AfterAlt()), static_cast<int>(c.code)) << c.what;
    // The hold is expected after every way out by the keyboard, Esc and a second Alt included, and
    // not just after a choice.
    EXPECT_TRUE(run.s.ui.work.tooltipsHeld) << c.what;
    ExpectPutBack(run, c.what);
  }
}

TEST(MenuBar, KeysStopAtTheirChoice) {
  // The loop takes no key past the one that chose; the next stays for the exercise loop.
  MenuRun run("down Alt\nup Alt\nkey G\nkey N\nkey x\n");
  EXPECT_EQ(run.AfterAlt(), Command::LevelsGuide);
  // The x may not have come yet when the loop returns, so it is waited for. Had the menu loop
  // swallowed it, this wait would find nothing.
  while (!KeyPressed(run.s.ui)) {
  }
  EXPECT_EQ(ReadKeyCode(run.s.ui), 'x');
}

TEST(MenuBar, TheMouseFollowsTheHeldButton) {
  struct Case {
    const char* what;
    const char* script;  // the loop starts when the first press is seen
    Command code;
    // Cases that leave this out expect true; the release outside while Config is open is the one
    // that expects false.
    bool held = true;  // the tooltips stay held for the exercise loop
  };
  // In the first case row 45 lies in entry 1 (rows 39 to 51) and row 58 in entry 2 (52 to 64), so
  // the release falls on Nom formes. A release on a title keeps its menu open and the loop
  // running, which is why those scripts need a further key or click; a release on a separator or
  // outside ends the loop with no command.
  const Case cases[] = {
      {"press on Config, drag to Nom formes, release",
       "move 100 30\npress left\nmove 110 45\nmove 120 58\nrelease left\n",
       Command::ToggleFormNames},
      {"released outside in Info", "move 30 30\npress left\nmove 300 300\nrelease left\n",
       Command::None},
      {"released outside in Guide", "move 160 30\npress left\nmove 300 300\nrelease left\n",
       Command::None},
      {"released outside in Config", "move 100 30\npress left\nmove 300 300\nrelease left\n",
       Command::None, false},
      {"released on a separator", "move 30 30\npress left\nmove 30 58\nrelease left\n",
       Command::None},
      {"dragged over Guide and released there: Guide stays open on Clavier",
       "move 30 30\npress left\nmove 100 30\nmove 170 30\nrelease left\nkey Enter\n",
       Command::KeyboardGuide},
      {"released on its title, Info stays open; a click on A propos",
       "move 30 30\npress left\nrelease left\nclick left 40 80\n", Command::About},
      {"down to Quitter, back up to the title, released: Temps is current again",
       "move 30 30\npress left\nmove 30 110\nmove 30 30\nrelease left\nkey Enter\n",
       Command::SessionTime},
      {"over an entry, then off the menu and back: the entry is chosen",
       "move 170 30\npress left\nmove 170 70\nmove 300 70\nmove 170 70\nrelease left\n",
       Command::MethodGuide},
  };
  for (const Case& c : cases) {
    MenuRun run(c.script);
    EXPECT_EQ(static_cast<int>(run.AfterPress()), static_cast<int>(c.code)) << c.what;
    EXPECT_EQ(run.s.ui.work.tooltipsHeld, c.held) << c.what;
    ExpectPutBack(run, c.what);
  }
}

TEST(MenuBar, AClickOnAnEntryPlaceOfTheClosedInfoMenuChoosesIt) {
  // Info is the current menu as soon as the loop starts, even with no drop-down drawn, and the hit
  // test goes by the current menu: row 70 is in its third entry, which starts at 65.
  MenuRun run("down Alt\nup Alt\nclick left 40 70\n");
  EXPECT_EQ(run.AfterAlt(), Command::Difficulty);
  ExpectPutBack(run, "click");
}

// The pixels of one character cell of a strip: how many show each colour.
std::array<int, 16> CellColours(const Pixels& p, int x, int y) {
  // The counts start at zero and add up to 64, one for each pixel of the 8 by 8 cell. Colours must
  // lie in 0 to 15 to index the array.
  std::array<int, 16> n{};
  for (int dy = 0; dy < 8; ++dy)
    for (int dx = 0; dx < 8; ++dx) ++n[static_cast<std::size_t>(PixelOf(p, x + dx, y + dy))];
  return n;
}

TEST(MenuBar, TitlesDrawnNormalAndSelected) {
  Screen s;
  test::PaintPattern(s.ui.g);
  test::SetOddPainter(s.ui.g);
  // The painter's state is taken as text before the drawing and compared after it: the menu code
  // must hand back the drawing settings it found.
  const std::string painter = test::PainterText(s.ui.g);
  DrawMenuTitles(s.ui, 0);
  EXPECT_EQ(test::PainterText(s.ui.g), painter);
  EXPECT_TRUE(s.platform.mouse.Visible());
  Pixels p = s.Now();
  // Strips x..x+w, 24..37, text rows 27..34 from x + 6.
  struct Probe {
    int x, y, colour;
  };
  for (const Probe& q : {Probe{5, 24, 7}, Probe{65, 37, 7}, Probe{66, 24, 7}, Probe{140, 37, 7},
                         Probe{141, 24, 7}, Probe{201, 37, 7}})
    EXPECT_EQ(PixelOf(p, q.x, q.y), q.colour) << q.x << ", " << q.y;
  EXPECT_NE(PixelOf(p, 202, 37), 7) << "Guide's strip ends at 201";
  EXPECT_NE(PixelOf(p, 5, 38), 7) << "the strips are 14 rows high";
  // With no title selected the shortcut letter looks like the others, all in colour 8. The count
  // needs only to pass a threshold, so the test does not depend on the exact shape of the letter.
  EXPECT_GT(CellColours(p, 11, 27)[8], 5) << "I in colour 8";
  EXPECT_EQ(CellColours(p, 11, 27)[0], 0);

  // Selecting one title changes the others too: their shortcut letters go from colour 8 to 0, as
  // the keys now count.
  DrawMenuTitles(s.ui, 2);
  p = s.Now();
  EXPECT_EQ(PixelOf(p, 66, 24), 1);
  EXPECT_EQ(PixelOf(p, 140, 37), 1);
  EXPECT_EQ(PixelOf(p, 65, 24), 7);
  EXPECT_EQ(PixelOf(p, 141, 24), 7);
  const auto configC = CellColours(p, 72, 27), configO = CellColours(p, 80, 27);
  EXPECT_GT(configC[7], 5) << "the shortcut letter of the selected title in colour 7";
  EXPECT_EQ(configC[0], 0);
  EXPECT_GT(configO[0], 5) << "its other letters in colour 0";
  const auto infoI = CellColours(p, 11, 27), infoN = CellColours(p, 19, 27);
  EXPECT_GT(infoI[0], 5) << "the shortcut letter of another title in colour 0";
  EXPECT_EQ(infoI[8], 0);
  EXPECT_GT(infoN[8], 5) << "its other letters in colour 8";
  s.Look("menu_titles_config");
}

TEST(MenuBar, DropDownsAtTheirPixelsAndPutBack) {
  struct Case {
    int menu, x, y, w, h;
  };
  // The heights are 13 rows for each entry and 2 more: 6 * 13 + 2 = 80 for Info, 28 for Config's
  // two entries and 54 for Guide's four.
  for (const Case& c :
       {Case{1, 4, 39, 88, 80}, Case{2, 66, 39, 112, 28}, Case{3, 141, 39, 112, 54}}) {
    Screen s;
    test::PaintPattern(s.ui.g);
    const Pixels before = s.Now();
    test::SetOddPainter(s.ui.g);
    const std::string painter = test::PainterText(s.ui.g);
    MenuLoop loop;
    loop.table = BuildMenuTable(true, false);
    loop.menu = c.menu;
    DrawMenuTitles(s.ui, c.menu);
    OpenDropDown(s.ui, loop);
    EXPECT_TRUE(loop.open);
    EXPECT_EQ(test::PainterText(s.ui.g), painter);
    const Pixels p = s.Now();
    s.Look("menu_open_" + std::to_string(c.menu));
    // r and b are the last column and row of the face, not one past them: for Info 4 + 88 = 92 and
    // 39 + 80 = 119.
    const int x = c.x, y = c.y, w = c.w, h = c.h, r = x + w, b = y + h;
    struct Probe {
      int x, y, colour;
    };
    // From the outside in: the shadow two pixels out, the frame one pixel out, then the face. The
    // first entry is highlighted in colour 1 over rows y to y + 12, and colour 7 begins at y + 13
    // with the second.
    const Probe probes[] = {
        {x - 1, y - 1, 0},  {r + 1, y - 1, 0},  {x - 1, b, 0},       {r + 1, y, 8},
        {r + 1, b + 1, 8},  {x - 1, b + 1, 8},  {r + 2, y + 11, 15}, {r + 2, b + 2, 15},
        {x - 1, b + 2, 15}, {x - 2, y + 11, 7}, {x - 2, b + 2, 7},   {x, y, 1},
        {r, y + 12, 1},     {x, y + 13, 7},     {r, b, 7},
    };
    for (const Probe& q : probes)
      EXPECT_EQ(PixelOf(p, q.x, q.y), q.colour)
          << "menu " << c.menu << " (" << q.x << ", " << q.y << ")";
    EXPECT_EQ(PixelOf(p, r + 2, y + 10), PixelOf(before, r + 2, y + 10))
        << "the shadow starts lower";
    EXPECT_EQ(PixelOf(p, x - 2, y + 10), PixelOf(before, x - 2, y + 10));
    EXPECT_EQ(PixelOf(p, r + 3, b + 2), PixelOf(before, r + 3, b + 2));

    // The highlight moves to entry 2 and back.
    loop.table.menus[c.menu].entries[1].highlighted = false;
    DrawMenuEntry(s.ui, loop);
    EXPECT_EQ(PixelOf(s.Now(), x, y), 7);
    EXPECT_EQ(test::PainterText(s.ui.g), painter);

    CloseDropDown(s.ui, loop);
    EXPECT_FALSE(loop.open);
    // Closing also makes the first entry the highlighted one again, undoing the change made above,
    // so that the next opening starts there.
    EXPECT_TRUE(loop.table.menus[c.menu].entries[1].highlighted);
    EXPECT_EQ(test::PainterText(s.ui.g), painter);
    DrawMenuTitles(s.ui, 0);
    s.ui.g.SetViewPort(0, 0, 639, 479, Clip::On);
    const Pixels after = s.Now();
    // The area covers the frame and the shadow on all sides. It starts at row 38, just below the
    // title strips, which end at 37 and are still drawn.
    for (int yy = y - 1; yy <= b + 2; ++yy)
      for (int xx = x - 2; xx <= r + 2; ++xx)
        ASSERT_EQ(PixelOf(after, xx, yy), PixelOf(before, xx, yy))
            << "menu " << c.menu << " left (" << xx << ", " << yy << ")";
  }
}

TEST(MenuBar, EntriesSeparatorsAndCheckMarks) {
  Screen s;
  test::PaintPattern(s.ui.g);
  // A new MenuLoop starts on Info, so no menu is set before this first opening.
  MenuLoop loop;
  loop.table = BuildMenuTable(true, false);
  OpenDropDown(s.ui, loop);
  Pixels p = s.Now();
  // Info: a groove across the separator rows 52..64 at 57 and 58.
  EXPECT_EQ(PixelOf(p, 4, 57), 8);
  EXPECT_EQ(PixelOf(p, 92, 57), 8);
  EXPECT_EQ(PixelOf(p, 4, 58), 0);
  EXPECT_EQ(PixelOf(p, 50, 56), 7);
  EXPECT_EQ(PixelOf(p, 4, 96), 8) << "the second separator";
  // "Temps" highlighted: T in colour 7 at x + 6, the rest in colour 0.
  EXPECT_GT(CellColours(p, 10, 42)[7], 5);
  EXPECT_GT(CellColours(p, 18, 42)[0], 5);
  // "Difficulté" plain: D in colour 0, the rest in colour 8.
  EXPECT_GT(CellColours(p, 10, 68)[0], 5);
  EXPECT_GT(CellColours(p, 18, 68)[8], 5);
  CloseDropDown(s.ui, loop);

  // Config: the check mark and the blank before it leave the shortcut at the third character.
  loop.menu = 2;
  OpenDropDown(s.ui, loop);
  p = s.Now();
  s.Look("menu_config_marks");
  // Text starts 6 columns into the face and 3 rows into its entry: 66 + 6 = 72, with rows 39 + 3 =
  // 42 and 52 + 3 = 55. The third character is two cells further, at 72 + 16 = 88.
  const auto mark = CellColours(p, 72, 42), blank = CellColours(p, 72, 55);
  EXPECT_GT(mark[0], 3) << "the check mark of Info-bulles, highlighted";
  EXPECT_EQ(blank[8] + blank[0], 0) << "no mark before Nom formes";
  EXPECT_GT(CellColours(p, 88, 42)[7], 3) << "the I of Info-bulles is its shortcut";
  EXPECT_GT(CellColours(p, 88, 55)[0], 3) << "the N of Nom formes is its shortcut";
  EXPECT_GT(CellColours(p, 96, 55)[8], 3);
  CloseDropDown(s.ui, loop);
}

TEST(MenuBar, TheConfigMenuShowsTheSettings) {
  // Tooltips on (suspended while the menu runs) and form names off.
  MenuRun run("down Alt\nup Alt\nkey C\nshot config\nkey Esc\n");
  run.context.formNamesOn = false;
  EXPECT_EQ(run.AfterAlt(), Command::None);
  const Pixels& p = run.Shot("config");
  // The mark shows although the tooltips are suspended while the picture is taken, so the menu
  // must go by the setting from before the suspension.
  EXPECT_GT(CellColours(p, 72, 42)[0], 3) << "Info-bulles marked";
  EXPECT_EQ(CellColours(p, 72, 55)[8], 0) << "Nom formes not marked";
  EXPECT_TRUE(run.s.ui.work.tooltips.on) << "resumed";
  EXPECT_FALSE(run.s.ui.work.tooltips.saved);

  MenuRun off("down Alt\nup Alt\nkey C\nshot config\nkey Esc\n");
  // Tooltips that were off before the menu must still be off after it: resuming may not turn them
  // on.
  off.s.ui.work.tooltips = TooltipState{false, false};
  EXPECT_EQ(off.AfterAlt(), Command::None);
  EXPECT_EQ(CellColours(off.Shot("config"), 72, 42)[0], 0) << "Info-bulles not marked";
  EXPECT_GT(CellColours(off.Shot("config"), 72, 55)[8], 3) << "Nom formes marked";
  EXPECT_FALSE(off.s.ui.work.tooltips.on);
}

TEST(MenuBar, ShotsOfEachMenuWhileTheLoopRuns) {
  // Each shot follows one step: the bar alone, Info on Temps, Info on Difficulte (row 65), Config
  // on its first entry, and Guide after Right and Down, on its second entry at 39 + 13 = 52.
  MenuRun run(
      "down Alt\nup Alt\nshot bar\nkey Down\nshot info\nkey Down\nshot info_second\nkey Right\n"
      "shot config\nkey Right\nkey Down\nshot guide\nkey Esc\n",
      Backdrop::WorkScreen);
  EXPECT_EQ(run.AfterAlt(), Command::None);
  const Pixels& bar = run.Shot("bar");
  EXPECT_EQ(PixelOf(bar, 5, 24), 1) << "Info selected";
  EXPECT_EQ(PixelOf(bar, 50, 45), PixelOf(run.before, 50, 45)) << "no drop-down yet";
  const Pixels& info = run.Shot("info");
  EXPECT_EQ(PixelOf(info, 4, 39), 1) << "Temps highlighted";
  const Pixels& second = run.Shot("info_second");
  EXPECT_EQ(PixelOf(second, 4, 39), 7);
  EXPECT_EQ(PixelOf(second, 4, 65), 1) << "Difficulte highlighted";
  const Pixels& config = run.Shot("config");
  EXPECT_EQ(PixelOf(config, 66, 24), 1);
  EXPECT_EQ(PixelOf(config, 66, 39), 1);
  // The point lies inside Info's face (columns 4 to 92) but left of Config's drop-down, which
  // starts at 66, so only a proper restore brings back its old colour.
  EXPECT_EQ(PixelOf(config, 50, 100), PixelOf(run.before, 50, 100)) << "Info's drop-down is gone";
  const Pixels& guide = run.Shot("guide");
  EXPECT_EQ(PixelOf(guide, 141, 52), 1) << "Souris highlighted";
  EXPECT_EQ(PixelOf(guide, 141, 39), 7);
}

}  // namespace
}  // namespace zr
