// The guides: paging, the windows and pages at their places, the quick reference, the level
// window, the notation page, the "A propos" box and the quit confirmation.
#include "session/guides.h"

#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"
#include "platform/cp850.h"
#include "platform/system_memory.h"
#include "toolkit/key_codes.h"
#include "toolkit/pictures.h"

namespace zr {
namespace {

using test::FirstDifference;
using test::PixelOf;
using test::Pixels;
using test::Screen;

// Runs the guides and small windows on a headless screen fed by a script of keys, clicks and named
// shots, then compares pixels. A GuideRun paints a pattern, copies the screen and keeps the
// script; the call under test uses up the script and returns when an input closes the window, and
// the shots are read by name after that. Text is checked against the same text drawn on a second
// screen, and the copy shows whether the covered area was put back. Page numbers and notation
// lines are also checked directly, without a screen.
RigourCoefficients Coefficients(double failure, double success, double second, double minutes) {
  RigourCoefficients c;
  c.failurePenalty = failure;
  c.successPoints = success;
  c.secondTryDeduction = second;
  c.minutesPerExercise = minutes;
  return c;
}

GuideSettings Settings(int level, int rigour) {
  GuideSettings s;
  s.currentLevel = level;
  s.rigour = rigour;
  // The coefficients stay the same whatever the rigour, so a test that passes rigour 0 sees the
  // effect of the rigour alone.
  s.coefficients = Coefficients(1, 1, 0.5, 2);
  return s;
}

TEST(GuidePaging, InputsMoveThroughThePages) {
  struct Case {
    // A result of 0, or of one more than the page count, lies outside the guide and means that it
    // closes.
    int page, input, expected;
  };
  // With 8 pages, going back from page 1 gives 0 and going forward from page 8 gives 9. Inputs
  // without a meaning of their own, such as 0 and 'x', go forward.
  const Case cases[] = {
      {3, kKeyEsc, 0},  {3, kKeyHome, 1},      {3, kKeyEnd, 8},   {3, kKeyPgUp, 2}, {3, kKeyUp, 2},
      {3, kKeyLeft, 2}, {3, kKeyBackspace, 2}, {3, '-', 2},       {3, 0, 4},        {3, 'x', 4},
      {3, kKeyPgDn, 4}, {3, kKeyRight, 4},     {3, kKeyEnter, 4}, {1, kKeyPgUp, 0}, {8, 0, 9},
      {0, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextGuidePage(c.page, c.input, 8), c.expected) << c.page << " " << c.input;
  EXPECT_EQ(GuidePageCount(Guide::Keyboard, 5), 8);
  EXPECT_EQ(GuidePageCount(Guide::Mouse, 5), 8);
  // The method guide loses one page at rigour 0, where there is no scoring to explain.
  EXPECT_EQ(GuidePageCount(Guide::Method, 5), 7);
  EXPECT_EQ(GuidePageCount(Guide::Method, 0), 6);
  EXPECT_EQ(GuidePageCount(Guide::Levels, 0), 7);
}

TEST(Notation, NumbersAndLines) {
  EXPECT_EQ(NotationNumber(1), "1");
  EXPECT_EQ(NotationNumber(2), "2");
  EXPECT_EQ(NotationNumber(0.5), "0.5");
  EXPECT_EQ(NotationNumber(1.5), "1.5");
  // The whole values 0, 1 and 2 are written without decimals, while 10 keeps its ".0".
  EXPECT_EQ(NotationNumber(10), "10.0");
  EXPECT_EQ(NotationNumber(0), "0");

  // Lines are looked up by their height on the page. The "(none)" answer tells a line that is
  // absent from one that is present but empty.
  auto textAt = [](const std::vector<NotationLine>& lines, int y) {
    for (const NotationLine& l : lines)
      if (l.y == y) return l.text;
    return std::string("(none)");
  };
  const std::vector<NotationLine> r5 = NotationLines(Coefficients(1, 1, 0.5, 2));
  // The notation lines are in the screen's code page, so accented text goes through Cp before the
  // comparison; plain ASCII is the same in both.
  EXPECT_EQ(textAt(r5, 165), Cp("  Note = 10 + 10 x points obtenus divisés").view());
  EXPECT_EQ(textAt(r5, 175), Cp("  par les points d'une séance sans faute.").view());
  EXPECT_EQ(textAt(r5, 185), Cp("  Chaque réussite donne 1 point").view());
  // The deduction for needing a second try (0.5) goes with the first error, and the failure
  // penalty (1) with the second.
  EXPECT_EQ(textAt(r5, 195), "  Une erreur au 1er essai retire 0.5 point");
  EXPECT_EQ(textAt(r5, 205), Cp("  Une erreur au 2ème essai retire 1 point").view());
  EXPECT_EQ(textAt(r5, 225), Cp("  Un temps de 2 min est accordé pour faire").view());
  EXPECT_EQ(textAt(r5, 235), Cp("  un exercice (dix problèmes seront traités").view());
  // Ten exercises at 2 minutes each give the 20 minutes. The later cases give 10 x 1 = 10 and 10 x
  // 1.5 = 15.
  EXPECT_EQ(textAt(r5, 245), Cp("  en 20 min). Si ce temps est doublé,").view());
  EXPECT_EQ(textAt(r5, 255), Cp("  vous ne gagnez que la moitié des points.").view());
  EXPECT_EQ(textAt(r5, 275), "  A partir du niveau 3, l'appel de la");
  EXPECT_EQ(textAt(r5, 285), Cp("  perspective coûte 0.5 point.").view());
  EXPECT_EQ(textAt(r5, 325), "  Il faut 10 exercices au moins pour que la");
  EXPECT_EQ(textAt(r5, 335), "  notation ait un sens.");
  // Thirteen lines are looked up above, so the count shows that the page holds nothing else.
  EXPECT_EQ(r5.size(), 13u);

  // Rigour 9: 2 points lost for a failure, a minute an exercise; 1.5 stays below 2.
  const std::vector<NotationLine> r9 = NotationLines(Coefficients(2, 1, 1.5, 1));
  EXPECT_EQ(textAt(r9, 195), "  Une erreur au 1er essai retire 1.5 point");
  EXPECT_EQ(textAt(r9, 205), Cp("  Une erreur au 2ème essai retire 2 points").view());
  EXPECT_EQ(textAt(r9, 245), Cp("  en 10 min). Si ce temps est doublé,").view());
  const std::vector<NotationLine> r7 = NotationLines(Coefficients(1.5, 1, 1, 1.5));
  EXPECT_EQ(textAt(r7, 245), Cp("  en 15 min). Si ce temps est doublé,").view());
  EXPECT_EQ(textAt(r7, 225), Cp("  Un temps de 1.5 min est accordé pour faire").view());

  // Without a deduction for the second try: its own sentence, and no perspective lines.
  const std::vector<NotationLine> none = NotationLines(Coefficients(1, 1, 0, 2));
  // The sentence takes the place of the deduction at the same height, so the lines below it need
  // not move.
  EXPECT_EQ(textAt(none, 195), Cp("  Une réussite au 2ème essai vaut 0 point").view());
  EXPECT_EQ(textAt(none, 275), "(none)");
  EXPECT_EQ(textAt(none, 285), "(none)");
}

// The page wait empties the keyboard after each input, as the pupil's keys typed ahead are
// dropped: the scripts let 50 ms pass after every input.
std::string Paced(const std::string& script) {
  // Rebuilds the script line by line: "key End\nshot a" becomes "key End\nwait 50\nshot a\n".
  std::string paced;
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find('\n', start);
    // The last line may lack its newline; it then runs to the end of the script, and the next
    // start lies past the end and stops the loop.
    if (end == std::string::npos) end = script.size();
    const std::string line = script.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    paced += line + "\n";
    // A shot is not an input and gets no wait.
    if (line.rfind("shot", 0) != 0) paced += "wait 50\n";
  }
  return paced;
}

// A guide shown over a patterned screen with the tool-button pictures built, answered by a script.
struct GuideRun {
  explicit GuideRun(const std::string& script) : s(Paced(script)) {
    // The mouse guide draws tool buttons from these pictures and records, so both must exist
    // before a guide is shown.
    BuildPictures(s.ui);
    SetToolButtonRecords(s.ui);
    // Over a pattern, an area that is not put back, or put back a pixel off, shows up as a
    // difference; a plain background could hide it.
    test::PaintPattern(s.ui.g);
    // Taken after the pattern is painted, as this is the state the screen must return to.
    before = s.Now();
  }
  // A shot exists once the script has reached its line, so ask for it after the guide has
  // returned.
  const Pixels& Shot(const std::string& name) const { return s.backend.Snapshot(name); }
  Screen s;
  Pixels before;
};

// True when the 8×8 text at (x, y), left and bottom justified, shows on `shot` as it would in
// `colour` over the page colour 3: every pixel of its box matches.
::testing::AssertionResult ShowsText(const Pixels& shot, int x, int y, const std::string& text,
                                     int colour, int background = 3) {
  // The expected pixels come from the same text routine on a fresh screen, so no glyph shapes are
  // stored here.
  Screen ref;
  Graphics& g = ref.ui.g;
  g.SetFillStyle(FillStyle::Solid, background);
  g.Bar(0, 0, 639, 479);
  g.SetColor(colour);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Bottom);
  g.OutTextXY(x, y, text);
  // One byte is one cell of 8 pixels, so accented text must already be in the code page. "1/8" at
  // x 474 covers columns 474 to 497.
  const int width = 8 * static_cast<int>(text.size());
  // With bottom justification y is the last row of the glyph: text at y 145 fills rows 138 to 145.
  for (int py = y - 7; py <= y; ++py)
    for (int px = x; px < x + width; ++px)
      if (PixelOf(shot, px, py) != ref.Pixel(px, py))
        return ::testing::AssertionFailure()
               << "\"" << text << "\" differs at (" << px << ", " << py
               << "): " << PixelOf(shot, px, py) << " instead of " << ref.Pixel(px, py);
  return ::testing::AssertionSuccess();
}

TEST(Guide, WindowFrameAndPageAtTheirPlaces) {
  GuideRun run("shot page\nkey Esc\n");
  ShowGuide(run.s.ui, Guide::Keyboard, Settings(1, 5));
  const Pixels& page = run.Shot("page");
  // The window covers (120, 90) to (520, 390) and its page (142, 132) to (499, 369); the probes
  // take both ends of each. In these colours 15 is the dark ink and 0 the light one.
  struct Probe {
    int x, y, colour;
    const char* what;
  } probes[] = {
      {120, 90, 8, "window outline"},
      {520, 390, 15, "bottom-right edge"},
      {121, 91, 7, "grey body"},
      {142, 96, 9, "title band in colour 9"},
      {130, 102, 0, "close mark"},
      {130, 120, 8, "groove under the title band"},
      {140, 130, 8, "inner frame"},
      {141, 131, 15, "inner frame, one pixel inside"},
      {500, 370, 0, "inner frame's bottom-right edge"},
      {142, 132, 3, "page background"},
      {499, 369, 3, "page background, bottom right"},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(PixelOf(page, p.x, p.y), p.colour) << p.what << " at (" << p.x << ", " << p.y << ")";
  EXPECT_TRUE(ShowsText(page, 146, 145, "TOUCHES CLAVIER", 1));
  EXPECT_TRUE(ShowsText(page, 186, 175, "Backspace", 4));
  EXPECT_TRUE(ShowsText(page, 186, 355, "complet.", 15));
  EXPECT_TRUE(ShowsText(page, 474, 365, "1/8", 15));
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "") << "the covered screen is put back";
  // After closing, the mouse must be visible again and no region may remain tracked from the
  // guide's own window.
  EXPECT_TRUE(run.s.ui.toolkit.mouse.visible);
  EXPECT_EQ(run.s.ui.toolkit.trackedRegion, 0);
}

TEST(Guide, PagingByKeysAndButtons) {
  // Label i belongs to the i-th of the shots "a", "b" and "c", so a case can have three labels at
  // most.
  struct Case {
    const char* what;
    Guide guide;
    int level, rigour;
    const char* script;  // shots named "a", "b", "c" are checked for their labels
    std::vector<std::string> labels;
  };
  // The clicks sit on the border of the active area: (519, 389) and (122, 122) still turn pages,
  // while x 121 is already outside. In the fourth case End gives 8, four steps back give 4, and
  // Enter gives 5.
  const Case cases[] = {
      {"End shows 8/8; one more key closes",
       Guide::Keyboard,
       1,
       5,
       "key End\nshot a\nkey x",
       {"8/8"}},
      {"Page Up on page 1 closes", Guide::Keyboard, 1, 5, "shot a\nkey PgUp", {"1/8"}},
      {"forward by a left click inside, back by a right click; a click outside closes",
       Guide::Mouse,
       1,
       5,
       "click left 300 250\nshot a\nclick left 519 389\nshot b\nclick right 122 122\nshot c\n"
       "click left 121 250",
       {"2/8", "3/8", "2/8"}},
      {"back by Up, Left, Backspace and -; forward by Enter",
       Guide::Keyboard,
       1,
       5,
       "key End\nkey Up\nkey Left\nkey Backspace\nkey -\nshot a\nkey Enter\nshot b\nkey Esc",
       {"4/8", "5/8"}},
      {"the right button outside closes too",
       Guide::Keyboard,
       1,
       5,
       "key Right\nshot a\nclick right 600 400",
       {"2/8"}},
      {"Home from the last page",
       Guide::Method,
       1,
       5,
       "key End\nshot a\nkey Home\nshot b\nkey Esc",
       {"7/7", "1/7"}},
      {"rigour 0: six method pages",
       Guide::Method,
       1,
       0,
       "key End\nshot a\nkey PgUp\nshot b\nkey PgDn\nkey PgDn",
       {"6/6", "5/6"}},
  };
  for (const Case& c : cases) {
    GuideRun run(std::string(c.script) + "\n");
    ShowGuide(run.s.ui, c.guide, Settings(c.level, c.rigour));
    const char* names[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      const Pixels& shot = run.Shot(names[i]);
      // From page 4 on, the mouse guide puts its label two pixels further right. Comparing the
      // first character is enough, as the page numbers have one digit.
      const int x = c.guide == Guide::Mouse && c.labels[i][0] >= '4' ? 476 : 474;
      EXPECT_TRUE(ShowsText(shot, x, 365, c.labels[i], 15)) << c.what << ", shot " << names[i];
    }
    EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "") << c.what;
    // The input that closes the guide must be used up, or the caller would take it as a command.
    EXPECT_FALSE(KeyPressed(run.s.ui)) << c.what;
  }
}

// Every page, shot under its guide's name and number (written out with ZR_TEST_SHOTS, to be
// looked at): the background, the title in colour 1 at its place, the label n/N.
TEST(Guide, EveryPageHasItsBackgroundTitleAndLabel) {
  struct Walk {
    Guide guide;
    const char* name;
    int pages;
  } walks[] = {{Guide::Keyboard, "keyboard", 8},
               {Guide::Mouse, "mouse", 8},
               {Guide::Method, "method", 7},
               {Guide::Levels, "level", 7}};
  for (const Walk& w : walks) {
    std::string script;
    // Each page is shot before Page Down leaves it, and the Page Down on the last page closes the
    // guide, so no Esc is needed.
    for (int p = 1; p <= w.pages; ++p)
      script += "shot " + std::string(w.name) + "-" + std::to_string(p) + "\nkey PgDn\n";
    GuideRun run(script);
    // Level 1 makes the levels guide start at its first page, and rigour 5 gives the method guide
    // its seventh.
    ShowGuide(run.s.ui, w.guide, Settings(1, 5));
    const bool level = w.guide == Guide::Levels;
    for (int p = 1; p <= w.pages; ++p) {
      const Pixels& shot = run.Shot(std::string(w.name) + "-" + std::to_string(p));
      const std::string label = std::to_string(p) + "/" + std::to_string(w.pages);
      const int labelX = level ? 472 : w.guide == Guide::Mouse && p >= 4 ? 476 : 474;
      // The level window is lower than the others, so its label and title have places of their
      // own.
      EXPECT_TRUE(ShowsText(shot, labelX, level ? 292 : 365, label, 15)) << w.name << " " << p;
      int title = 0;
      const int titleX = level ? 148 : 146, titleY = level ? 220 : 145;
      // Counts the pixels of colour 1 in the cell of the title's first letter. This proves that a
      // title is there without repeating its wording for each page.
      for (int y = titleY - 7; y <= titleY; ++y)
        for (int x = titleX; x < titleX + 8; ++x) title += PixelOf(shot, x, y) == 1;
      EXPECT_GT(title, 0) << w.name << " " << p << ": the title's first letter";
      EXPECT_EQ(PixelOf(shot, 142, level ? 207 : 132), 3) << w.name << " " << p;
    }
    EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "") << w.name;
  }
}

TEST(Guide, LevelsGuideStartsAtTheCurrentLevel) {
  GuideRun run("shot a\nkey End\nshot b\nkey Home\nshot c\nkey Esc\n");
  // The levels guide opens on the page of the pupil's level, here 4, whereas Home goes to page 1.
  ShowGuide(run.s.ui, Guide::Levels, Settings(4, 5));
  struct Expect {
    const char* shot;
    int level;
  } expects[] = {{"a", 4}, {"b", 7}, {"c", 1}};
  for (const Expect& e : expects) {
    const Pixels& shot = run.Shot(e.shot);
    EXPECT_TRUE(ShowsText(shot, 148, 220, "NIVEAU " + std::to_string(e.level), 1)) << e.shot;
    EXPECT_TRUE(ShowsText(shot, 472, 292, std::to_string(e.level) + "/7", 15)) << e.shot;
    EXPECT_EQ(PixelOf(shot, 142, 207), 3);
    EXPECT_EQ(PixelOf(shot, 499, 294), 3);
    EXPECT_EQ(PixelOf(shot, 140, 205), 8) << "inner frame of the 400 × 150 window";
    EXPECT_EQ(PixelOf(shot, 120, 165), 8) << "window outline";
  }
  // One sentence from each body shows that the text changes with the level, not just the title and
  // the label.
  EXPECT_TRUE(ShowsText(run.Shot("a"), 185, 240, Cp("Certaines vues sont incomplètes et"), 15));
  EXPECT_TRUE(ShowsText(run.Shot("b"), 185, 280, "Heureusement, toutes sont utiles !", 15));
  EXPECT_TRUE(ShowsText(run.Shot("c"), 185, 270, Cp("proposées."), 15));
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
}

TEST(Guide, ClicksJustInsideTheLevelWindowPage) {
  // The inside of the 400 × 150 window runs from y 197 to 304: a click at 305 closes.
  GuideRun run("click left 122 197\nshot a\nclick left 519 304\nshot b\nclick left 300 305\n");
  // Both corner clicks turn the page, giving 2/7 and 3/7. If row 305 counted as inside as well,
  // the guide would still be open when the script ends.
  ShowGuide(run.s.ui, Guide::Levels, Settings(1, 5));
  EXPECT_TRUE(ShowsText(run.Shot("a"), 472, 292, "2/7", 15));
  EXPECT_TRUE(ShowsText(run.Shot("b"), 472, 292, "3/7", 15));
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
}

TEST(Guide, MethodGuideWithoutScoring) {
  // End shows page 6 of 6 and Page Up page 5. The scored guide has one page more, so it takes two
  // Page Ups from 7 to reach the same page.
  GuideRun run("key End\nkey PgUp\nshot unscored\nkey Esc\n");
  ShowGuide(run.s.ui, Guide::Method, Settings(1, 0));
  GuideRun scored(
      "key End\nkey PgUp\nkey PgUp\nshot scored\nkey Right\nkey Right\nshot notation\n"
      "key Esc\n");
  ShowGuide(scored.s.ui, Guide::Method, Settings(1, 5));
  // Counts the pixels in text colour 15 over the full width of the page between two rows.
  auto blackIn = [](const Pixels& p, int y1, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = 142; x <= 499; ++x) n += PixelOf(p, x, y) == 15;
    return n;
  };
  const Pixels& unscored = run.Shot("unscored");
  EXPECT_TRUE(ShowsText(unscored, 146, 145, "NIVEAUX", 1));
  EXPECT_TRUE(ShowsText(unscored, 474, 365, "5/6", 15));
  // Rows 268 to 285 are those of two text lines with their bottoms at 275 and 285; the scored page
  // has its perspective text there.
  EXPECT_EQ(blackIn(unscored, 268, 285), 0) << "no perspective lines at rigour 0";
  const Pixels& withScore = scored.Shot("scored");
  EXPECT_TRUE(ShowsText(withScore, 474, 365, "5/7", 15));
  EXPECT_TRUE(ShowsText(withScore, 146, 275, "  A partir du niveau 3, l'usage de la", 15));
  const Pixels& notation = scored.Shot("notation");
  EXPECT_TRUE(ShowsText(notation, 146, 145, "NOTATION", 1));
  EXPECT_TRUE(ShowsText(notation, 146, 195, "  Une erreur au 1er essai retire 0.5 point", 15));
  EXPECT_TRUE(ShowsText(notation, 474, 365, "7/7", 15));
}

TEST(Guide, KeyPicturesAreAShadowAndAWhiteTopOnePixelUpLeft) {
  GuideRun run("key Right\nkey Right\nshot keys\nkey Esc\n");
  ShowGuide(run.s.ui, Guide::Keyboard, Settings(1, 5));
  const Pixels& keys = run.Shot("keys");
  // The arrow cross around (162, 232): its left arm runs from x 146 to 158 on row 232.
  for (int x = 147; x <= 157; ++x) {
    // The shadow lies on row 232 and the key top one row higher and one column to the left, hence
    // the pair (x, 232) and (x - 1, 231).
    EXPECT_EQ(PixelOf(keys, x, 232), 8) << "shadow at " << x;
    EXPECT_EQ(PixelOf(keys, x - 1, 231), 0) << "key top at " << x - 1;
  }
  EXPECT_EQ(PixelOf(keys, 162, 242), 8) << "the down arrow's tip";
  EXPECT_EQ(PixelOf(keys, 161, 213), 0) << "the up arrow's tip, key top";
  EXPECT_EQ(PixelOf(keys, 162, 228), 3) << "the gap between the up and down arrows";
  // "ALT" and "ESC" in the small font: grey and white pixels in their column.
  auto count = [&](int colour, int y1, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = 142; x < 186; ++x) n += PixelOf(keys, x, y) == colour;
    return n;
  };
  // The small font is not compared glyph by glyph; more than ten pixels of each colour show that
  // both the shadow and the top were drawn.
  EXPECT_GT(count(8, 170, 185), 10);
  EXPECT_GT(count(0, 170, 185), 10);
  EXPECT_GT(count(0, 320, 335), 10);
  EXPECT_TRUE(ShowsText(keys, 194, 325, "Echapp.", 4));
}

TEST(Guide, KeyboardPageFourDrawsItsTaquetsWithoutTouchingTheExercisesBuffers) {
  GuideRun run("key End\nkey PgUp\nkey PgUp\nkey PgUp\nkey PgUp\nshot taquets\nkey Esc\n");
  // Buffers of the size of a 9 x 10 image, filled with one byte value, stand for an exercise's
  // saved backgrounds; any write by the guide would alter them.
  std::vector<uint8_t> background(Graphics::ImageSize(0, 0, 8, 9), 0xAB);
  SpriteState& sprites = run.s.ui.work.sprites;
  sprites.taquetBackground[1] = background;
  sprites.taquetBackground[2] = background;
  ShowGuide(run.s.ui, Guide::Keyboard, Settings(1, 5));
  // Nothing here sets this flag, so it has to be true when the guide returns.
  EXPECT_TRUE(sprites.saveTaquetBackground);
  // An assertion stops at the first altered byte instead of reporting each one.
  for (uint8_t b : sprites.taquetBackground[1]) ASSERT_EQ(b, 0xAB);
  for (uint8_t b : sprites.taquetBackground[2]) ASSERT_EQ(b, 0xAB);
  const Pixels& shot = run.Shot("taquets");
  EXPECT_TRUE(ShowsText(shot, 474, 365, "4/8", 15));
  // The top taquet at x 80 of the viewport at (350, 98): screen x 430, rows 143..152.
  EXPECT_EQ(PixelOf(shot, 426, 143), 0) << "its light top-left edge";
  EXPECT_EQ(PixelOf(shot, 430, 152), 8) << "its tip";
  EXPECT_EQ(PixelOf(shot, 430, 148), 7) << "its fill";
  // The left taquet at y 40 of the viewport at (450, 107): screen rows 143..155 from x 450.
  EXPECT_EQ(PixelOf(shot, 450, 143), 0);
  // The tip is on row 107 + 40 = 147, halfway down the taquet, and 9 columns in from its left
  // edge.
  EXPECT_EQ(PixelOf(shot, 459, 147), 8) << "its tip";
  // The three points of the cross lie 6 pixels to the left of, above and below (479, 147).
  EXPECT_EQ(PixelOf(shot, 473, 147), 12) << "the red cross";
  EXPECT_EQ(PixelOf(shot, 479, 141), 12);
  EXPECT_EQ(PixelOf(shot, 479, 153), 12);
  EXPECT_TRUE(ShowsText(shot, 166, 345, "Autre touche pour reprendre le travail.", 4));
}

TEST(Guide, MousePagesWithButtonsAndTheMenuBar) {
  GuideRun run(
      "key Right\nshot buttons\nkey Right\nshot others\nkey Right\nshot menu\n"
      "key Right\nshot taquets\nkey Esc\n");
  // Copied before the guide runs, because the guide shows the same buttons at other places and
  // must not move the real ones.
  const ToolButtonRecords records = run.s.ui.work.toolButtons;
  ShowGuide(run.s.ui, Guide::Mouse, Settings(1, 5));
  const Pixels& buttons = run.Shot("buttons");
  // The four buttons stand 50 rows apart; a dark frame with a light row just inside it is the
  // raised look.
  for (int y : {166, 216, 266, 316}) {
    EXPECT_EQ(PixelOf(buttons, 151, y), 15) << "a button's frame at row " << y;
    EXPECT_EQ(PixelOf(buttons, 151, y + 1), 0) << "raised";
  }
  // The pictures are the buttons' own: undo last at (150, 166), the check at (150, 316).
  Screen ref;
  BuildPictures(ref.ui);
  SetToolButtonRecords(ref.ui);
  for (auto [button, y, shot] : {std::tuple{ToolButton::UndoLast, 166, "buttons"},
                                 std::tuple{ToolButton::CleanDraft, 316, "buttons"},
                                 std::tuple{ToolButton::ProjectionLines, 166, "others"},
                                 std::tuple{ToolButton::Check, 316, "others"}}) {
    // A copy of the record is moved to the guide's place, so the reference screen's own records
    // stay as they were built.
    IconButton b = ref.ui.work.toolButtons[static_cast<std::size_t>(button)];
    b.x = 150;
    b.y = static_cast<uint16_t>(y);
    DrawIconButton(ref.ui, b, ButtonState::Raised);
    // Compares the 24 x 24 pixels inside the frame, rows y + 1 to y + 24.
    for (int py = y + 1; py < y + 25; ++py)  // the corners are open: the page shows there
      for (int px = 151; px < 175; ++px)
        ASSERT_EQ(PixelOf(run.Shot(shot), px, py), ref.Pixel(px, py))
            << shot << " " << px << ", " << py;
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(run.s.ui.work.toolButtons[i].x, records[i].x) << "records keep their places";
    EXPECT_EQ(run.s.ui.work.toolButtons[i].y, records[i].y);
  }
  const Pixels& menu = run.Shot("menu");
  EXPECT_EQ(PixelOf(menu, 150, 170), 15) << "the panel's dark left edge";
  EXPECT_EQ(PixelOf(menu, 470, 181), 0) << "its light corner";
  EXPECT_TRUE(ShowsText(menu, 156, 215, "Cliquer sur une de ces zones", 15));
  EXPECT_TRUE(ShowsText(menu, 476, 365, "4/8", 15));
  const Pixels& taquets = run.Shot("taquets");
  // The cross again, 6 pixels to the left of and above its centre at (391, 217).
  EXPECT_EQ(PixelOf(taquets, 385, 217), 12);
  EXPECT_EQ(PixelOf(taquets, 391, 211), 12);
  // Same drawing as in the keyboard guide, moved: 210 + 80 - 4 = 286, and row 160 is 45 below the
  // viewport's top, as 143 is below 98.
  EXPECT_EQ(PixelOf(taquets, 286, 160), 0) << "top taquet at 80 from (210, 115)";
  EXPECT_EQ(PixelOf(taquets, 330, 160), 0) << "left taquet at 40 from (330, 124)";
}

TEST(Guide, LeavesThePainterStateAsItFoundIt) {
  GuideRun run("key End\nkey PgUp\nkey PgUp\nkey PgUp\nkey PgUp\nkey Esc\n");
  Graphics& g = run.s.ui.g;
  // Set after the GuideRun has painted its pattern, so the guide alone runs under this state.
  g.SetColor(5);
  g.SetFillStyle(FillStyle::Empty, 9);
  g.SetLineStyle(LineStyle::Dotted);
  g.SetWriteMode(WriteMode::Xor);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  // In this viewport a guide that did not set its own would be drawn 10 pixels right and 20 down.
  g.SetViewPort(10, 20, 300, 400, Clip::Off);
  ShowGuide(run.s.ui, Guide::Keyboard, Settings(1, 5));
  EXPECT_EQ(g.GetColor(), 5);
  EXPECT_EQ(g.GetFillSettings().style, FillStyle::Empty);
  EXPECT_EQ(g.GetFillSettings().colour, 9);
  EXPECT_EQ(g.GetLineSettings().style, LineStyle::Dotted);
  EXPECT_EQ(g.GetWriteMode(), WriteMode::Xor);
  EXPECT_EQ(g.GetTextSettings().font, Font::Small);
  EXPECT_EQ(g.GetViewSettings().x1, 10);
  EXPECT_EQ(g.GetViewSettings().clip, Clip::Off);
  // Back to the full screen and plain copying before the whole screen is compared.
  g.SetViewPort(0, 0, 639, 479, Clip::On);
  g.SetWriteMode(WriteMode::Copy);
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
}

TEST(QuickKeys, OnlyAKeyClosesIt) {
  // One click falls inside the window and one outside. Neither may close it, or the second shot
  // would show the bare pattern.
  GuideRun run("shot quick\nclick left 300 200\nclick left 10 10\nshot still\nkey a\n");
  ShowQuickKeys(run.s.ui);
  const Pixels& open = run.Shot("quick");
  EXPECT_EQ(PixelOf(open, 210, 80), 8) << "window outline";
  EXPECT_EQ(PixelOf(open, 232, 122), 3);
  EXPECT_EQ(PixelOf(open, 409, 379), 3);
  EXPECT_EQ(PixelOf(open, 230, 120), 8) << "inner frame";
  EXPECT_TRUE(ShowsText(open, 236, 135, "F  taquet vue Face", 15));
  EXPECT_TRUE(ShowsText(open, 236, 369, Cp("ALT  menus déroulants"), 15));
  EXPECT_TRUE(ShowsText(open, 236, 351, "Q  Quitter", 15));
  EXPECT_TRUE(ShowsText(open, 236, 333, Cp("D  Différences"), 15));
  EXPECT_EQ(FirstDifference(open, run.Shot("still")), "") << "clicks do nothing";
  // The "<" of "<  Défaire" (y 261) is lengthened by two horizontal bars one row higher.
  int bar = 0;
  // The "<" has 8 columns, 236 to 243, and blanks follow it, so 10 dark pixels among these 12
  // columns cannot come from the glyph alone.
  for (int x = 236; x <= 247; ++x) bar += PixelOf(open, x, 256) == 15;
  EXPECT_GE(bar, 10);
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
  EXPECT_FALSE(KeyPressed(run.s.ui));
}

TEST(LevelWindow, ShowsTheLevelAndPutsTheScreenBack) {
  // Unlike the quick reference, this window closes on a click, even one far outside it.
  GuideRun run("shot level-window\nclick left 10 10\n");
  ShowLevelWindow(run.s.ui, 6);
  const Pixels& open = run.Shot("level-window");
  EXPECT_TRUE(ShowsText(open, 148, 220, "NIVEAU 6", 1));
  EXPECT_TRUE(ShowsText(open, 185, 270, Cp("à des traits uniques."), 15));
  EXPECT_TRUE(ShowsText(open, 472, 292, "6/7", 15));
  EXPECT_EQ(PixelOf(open, 142, 171), 9) << "title band";
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
}

TEST(About, LinesAndBox) {
  const MessageLines lines = AboutLines(5);
  EXPECT_EQ(lines[1], "ZERUROZOD");
  // The number is padded to three places and grows when it needs more, as 123456 does, without
  // being cut.
  EXPECT_EQ(lines[8], "  5ko libres             ");
  EXPECT_EQ(AboutLines(123456)[8], "123456ko libres             ");
  EXPECT_FALSE(lines[3].empty());
  EXPECT_FALSE(lines[4].empty());
  EXPECT_FALSE(lines[6].empty());
  EXPECT_TRUE(lines[2].empty() && lines[5].empty() && lines[7].empty());
  GuideRun run("shot about\nkey Enter\n");
  ShowAbout(run.s.ui);
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
  const Pixels& open = run.Shot("about");
  // The box takes its size from its lines, so its place is worked out from the same lines instead
  // of being fixed.
  const BoxGeometry b = BoxGeometryOf(AboutLines(AvailableMemoryKiB()), BoxKind::Message, 320, 240);
  EXPECT_EQ(PixelOf(open, b.left + 22, b.top + 6), 14) << "title band in yellow";
}

TEST(ConfirmQuit, Answers) {
  struct Case {
    int level;
    bool endOfSession;
    const char* script;
    bool expected;
  };
  // Enter gives the default answer, which is no during a session and yes at its end; Esc means no
  // even then.
  const Case cases[] = {
      {3, false, "key o", true},      {3, false, "key n", false},
      {3, false, "key Enter", false}, {3, true, "key Enter", true},
      {5, true, "key Esc", false},    {1, false, "click left 265 300", true},
  };
  for (const Case& c : cases) {
    GuideRun run(std::string("shot open\n") + c.script + "\n");
    const uint64_t start = run.s.backend.TicksMs();
    EXPECT_EQ(ConfirmQuit(run.s.ui, c.level, c.endOfSession), c.expected) << c.script;
    // The one wait of 50 ms that Paced adds after the answer cannot reach 100 by itself.
    EXPECT_GE(run.s.backend.TicksMs() - start, 100u) << "the beep";
    EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "") << c.script;
    const Pixels& open = run.Shot("open");
    EXPECT_EQ(PixelOf(open, 229, 172), 4) << "the title band in red";
    // (640 - 226) / 2 gives 207, and (480 - 149) / 2 = 165.5 is rounded up to 166.
    EXPECT_EQ(PixelOf(open, 207, 166), 8) << "the box of 226 × 149 centred on the screen";
  }
}

TEST(ConfirmQuit, ThePuzzleLevelsEndWithoutAQuestion) {
  // Both values of the end-of-session flag must give yes, as the level alone decides here.
  for (int level : {6, 7}) {
    for (bool end : {false, true}) {
      GuideRun run("");  // no input: a question would end the script
      EXPECT_TRUE(ConfirmQuit(run.s.ui, level, end));
      EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
    }
  }
}

}  // namespace
}  // namespace zr
