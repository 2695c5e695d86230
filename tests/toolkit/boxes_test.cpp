// The message and question boxes: geometry, frame, keys, strict mouse tests, and the screen they
// put back.
#include <gtest/gtest.h>

#include "platform/cp850.h"
#include "screen_fixture.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"
#include "toolkit/question_box.h"

namespace zr {
namespace {

using test::FirstDifference;
using test::PixelOf;
using test::Screen;

// Runs the message and question boxes on a scripted headless screen and checks where they stand,
// what they draw, which input closes them and that the covered screen comes back. Geometry is
// checked first by itself. The modal tests then build a BoxRun, whose script must hold the input
// that closes the box, since the call returns only after that; shots named in the script let a
// test look at the box while it was open. Texts and captions are numbered from 1, so the helpers
// that fill them start there.
MessageLines Lines(std::initializer_list<std::string> texts) {
  MessageLines lines;
  int k = 1;
  for (const std::string& t : texts) lines[k++] = t;
  return lines;
}

// Lines are 8 pixels a character. The panel adds 20 to the widest line and the box 30 more, but a
// box is at least 200 wide and 100 high: "abc" gives a panel of 3 * 8 + 20 = 44 in a box of 200.
TEST(BoxGeometry, SizesAndPlacesInsideTheScreen) {
  struct Case {
    const char* what;
    MessageLines lines;
    BoxKind kind;
    int cx, cy;
    BoxGeometry expected;  // n, L, T, W, H, PX, PY, TW, TH
  };
  // The 70 characters count as 60: a panel of 60 * 8 + 20 = 500 and a box of 530, so its left edge
  // is 320 - 265 = 55. The empty second line still takes its row because "b" follows it.
  MessageLines sixtyAndMore = Lines({std::string(70, 'x'), "", "b"});
  MessageLines thirdOnly;
  thirdOnly[3] = "abc";
  const Case cases[] = {
      {"one short line: minimum width, H = 20 + 84",
       Lines({"abc"}),
       BoxKind::Message,
       320,
       240,
       {1, 220, 188, 200, 104, 298, 238, 44, 20}},
      {"question box lines are 11 apart",
       Lines({"abc"}),
       BoxKind::Question,
       320,
       240,
       {1, 220, 188, 200, 105, 298, 238, 44, 21}},
      {"near the top-left corner",
       Lines({"abc"}),
       BoxKind::Message,
       10,
       10,
       {1, 0, 0, 200, 104, 78, 50, 44, 20}},
      {"near the bottom-right corner",
       Lines({"abc"}),
       BoxKind::Message,
       630,
       470,
       {1, 439, 375, 200, 104, 517, 425, 44, 20}},
      {"lines are cut at 60 characters; empty lines before the last count",
       sixtyAndMore,
       BoxKind::Message,
       320,
       240,
       {3, 55, 178, 530, 124, 70, 228, 500, 40}},
      {"blank lines before the first text",
       thirdOnly,
       BoxKind::Message,
       320,
       240,
       {3, 220, 178, 200, 124, 298, 228, 44, 40}},
      {"no line at all: an empty panel",
       MessageLines{},
       BoxKind::Message,
       320,
       240,
       {0, 220, 190, 200, 100, 310, 243, 20, 10}},
  };
  // Compared field by field because the expected values leave out the saved bounds; these are
  // checked in the next test.
  for (const Case& c : cases) {
    const BoxGeometry b = BoxGeometryOf(c.lines, c.kind, c.cx, c.cy);
    const BoxGeometry& e = c.expected;
    EXPECT_EQ(b.lineCount, e.lineCount) << c.what;
    EXPECT_EQ(b.left, e.left) << c.what;
    EXPECT_EQ(b.top, e.top) << c.what;
    EXPECT_EQ(b.width, e.width) << c.what;
    EXPECT_EQ(b.height, e.height) << c.what;
    EXPECT_EQ(b.panelX, e.panelX) << c.what;
    EXPECT_EQ(b.panelY, e.panelY) << c.what;
    EXPECT_EQ(b.panelWidth, e.panelWidth) << c.what;
    EXPECT_EQ(b.panelHeight, e.panelHeight) << c.what;
  }
  // Centred on (630, 470) the box would run past the screen, so it is pushed back until its last
  // column and row are the screen's own, 439 + 200 and 375 + 104.
  const BoxGeometry corner = BoxGeometryOf(Lines({"abc"}), BoxKind::Message, 630, 470);
  EXPECT_EQ(corner.left + corner.width, 639);
  EXPECT_EQ(corner.top + corner.height, 479);
}

// Colour 3 fills the screen first, so a probe just outside the box that still reads 3 shows that
// nothing was drawn there.
TEST(BoxGeometry, FrameOfAOneLineBox) {
  Screen s;
  s.ui.g.SetFillStyle(FillStyle::Solid, 3);
  s.ui.g.Bar(0, 0, 639, 479);
  const BoxGeometry b = BoxGeometryOf(Lines({"abc"}), BoxKind::Message, 320, 240);
  std::vector<uint8_t> saved = OpenBox(s.ui, b, "Titre", 9);
  // R and B are the last column and row of the box, not one past them: a width of 200 covers 201
  // columns. The saved image must include both edges, or closing the box would leave a line
  // behind.
  const int L = b.left, T = b.top, R = L + 200, B = T + 104;
  struct Probe {
    int x, y, colour;
  } probes[] = {
      {L, T, 8},           {R - 1, T, 8},       {R, T, 15},          {R, B, 15},
      {L, B, 15},          {L, B - 1, 8},       {R + 1, B, 3},       {L - 1, T, 3},
      {L + 1, T + 1, 7},   {L + 22, T + 6, 9},  {R - 6, T + 19, 0},  {L + 21, T + 6, 15},
      {L + 6, T + 5, 8},   {L + 12, T + 12, 0}, {L + 9, T + 11, 15}, {L + 18, T + 15, 8},
      {L + 10, T + 30, 8}, {R - 10, T + 31, 0}, {298, 238, 8},       {342, 258, 0},
      {299, 239, 15},      {300, 240, 7},
  };
  // The colours are palette indices, and the fixture turns two of them round: 15 is the black ink
  // and 0 the white paper.
  for (const Probe& p : probes)
    EXPECT_EQ(s.Pixel(p.x, p.y), p.colour) << "(" << p.x << ", " << p.y << ")";
  EXPECT_EQ(saved.size(), Graphics::ImageSize(L, T, R, B));
  const BoxGeometry q = BoxGeometryOf(Lines({"abc"}), BoxKind::Question, 320, 240);
  EXPECT_EQ(q.savedLeft, q.left - 1) << "the focus frames reach one pixel beyond the box";
  EXPECT_EQ(q.savedRight, q.left + q.width + 1);
}

// A box shown over a patterned screen, answered by `script`.
struct BoxRun {
  // The pattern is painted after the pictures are built, so it covers the whole screen whatever
  // was there, and the copy is taken last. A test compares it with the screen after the box has
  // closed.
  explicit BoxRun(const std::string& script) : s(script) {
    BuildBalancePictures(s.ui);
    test::PaintPattern(s.ui.g);
    before = s.Now();
  }
  Screen s;
  test::Pixels before;
};

// The closing key is left in the queue for the caller, unlike in a question box, which uses it up.
// KeyPressed is asserted first so that ReadKeyCode is not called with no key waiting.
TEST(MessageBox, AKeyDismissesAndStaysWaiting) {
  BoxRun run("key x\n");
  MessageBox(run.s.ui, 320, 240, "Message", 2, Lines({"abc"}), MessageAlign::Centred);
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "") << "the covered screen is put back";
  EXPECT_FALSE(run.s.ui.toolkit.mouse.visible);
  EXPECT_EQ(run.s.ui.toolkit.trackedRegion, 0);
  ASSERT_TRUE(KeyPressed(run.s.ui));
  EXPECT_EQ(ReadKeyCode(run.s.ui), 'x');
}

// The click falls on the first pixel inside the button's top-left corner. It must close the box by
// itself, as no key follows, and so none is left waiting.
TEST(MessageBox, TheOkButtonTakesAPressStrictlyInside) {
  // OK spans (290, 268)-(350, 286) for a one-line box centred on the screen.
  BoxRun run("shot open\nclick left 291 269\n");
  MessageBox(run.s.ui, 320, 240, "Message", 2, Lines({"abc"}), MessageAlign::Left);
  EXPECT_FALSE(KeyPressed(run.s.ui));
  const test::Pixels& open = run.s.backend.Snapshot("open");
  EXPECT_EQ(PixelOf(open, 291, 268), 15) << "OK's frame";
  EXPECT_EQ(PixelOf(open, 291, 269), 0) << "OK's highlight";
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
}

// The wait of 1500 ms puts the shot after the rocking, which lasts at least 1200 ms. Of the two
// keys only Enter, code 13, may still be waiting at the end.
TEST(MessageBox, BalanceRocksThenTheLineShowsWithoutDollar) {
  // A key during the rocking is read and dropped; Enter afterwards closes the box.
  BoxRun run("key a\nwait 1500\nshot after\nkey Enter\n");
  const uint64_t start = run.s.backend.TicksMs();
  const MessageLines verdict = Lines({"$C'est Faux.", " ", "Essayez encore.", " "});
  MessageBox(run.s.ui, 320, 240, Cp("Résultat"), 1, verdict, MessageAlign::Centred);
  EXPECT_GE(run.s.backend.TicksMs() - start, 1200u);
  ASSERT_TRUE(KeyPressed(run.s.ui));
  EXPECT_EQ(ReadKeyCode(run.s.ui), 13) << "the key read by the animation was dropped";
  const test::Pixels& after = run.s.backend.Snapshot("after");
  // The balance's place is grey again under the text, and the line is centred without its "$"
  // although the box width was reckoned with it.
  for (int y = 235; y <= 261; ++y)
    for (int x = 301; x <= 335; ++x) {
      const int c = PixelOf(after, x, y);
      ASSERT_TRUE(c == 7 || c == 1) << x << ", " << y << ": " << c;
    }
  const BoxGeometry b = BoxGeometryOf(verdict, BoxKind::Message, 320, 240);
  // Starts beyond the last column, 639, so that finding no text pixel at all fails the upper bound
  // below.
  int leftmostText = 999;
  // Scans the eight rows of the first text line for the text colour, 1, starting inside the
  // panel's two-pixel border.
  for (int x = b.panelX + 2; x < b.panelX + b.panelWidth; ++x)
    for (int y = b.panelY + 10; y < b.panelY + 18; ++y)
      if (PixelOf(after, x, y) == 1) leftmostText = std::min(leftmostText, x);
  // Without the "$" the line has 11 characters, 88 pixels, so it starts 44 left of the panel's
  // middle; the two pixels of play allow for blank columns at the left of the C. Centred with the
  // "$" it would start at 48 and fail.
  EXPECT_GE(leftmostText, b.panelX + b.panelWidth / 2 - 44);
  EXPECT_LE(leftmostText, b.panelX + b.panelWidth / 2 - 42);
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
}

// The limit of 700 ms lies well under the 1200 ms of a full rocking. Esc only ends the animation:
// it neither closes the box nor stays in the queue, so Enter is the key found afterwards.
TEST(MessageBox, EscCutsTheBalanceShort) {
  BoxRun run("key Esc\nkey Enter\n");
  const uint64_t start = run.s.backend.TicksMs();
  MessageBox(run.s.ui, 320, 240, Cp("Résultat"), 1, Lines({"$", "C'est Exact.", " ", " "}),
             MessageAlign::Centred);
  EXPECT_LT(run.s.backend.TicksMs() - start, 700u);
  ASSERT_TRUE(KeyPressed(run.s.ui));
  EXPECT_EQ(ReadKeyCode(run.s.ui), 13);
}

ButtonCaptions OuiNon() {
  ButtonCaptions c;
  c[1] = "Oui";
  c[2] = "Non";
  return c;
}

// The parameter is both input and result: its first value chooses the button that has the focus,
// true for the first, and QuestionBox overwrites it with the reply.
bool Ask(BoxRun& run, bool answer) {
  QuestionBox(run.s.ui, 320, 240, "Question", 3, Lines({"Quitter ?"}), OuiNon(), answer);
  return answer;
}

// Tab changes to the other button, while Left and Right go to the first and the second whichever
// has the focus. Enter takes the focused button, Esc answers false even from true, and keys
// without a meaning, such as x and F1, leave the box open.
TEST(QuestionBox, Keys) {
  struct Case {
    bool initial;
    const char* script;
    bool expected;
  };
  const Case cases[] = {
      {false, "key o", true},
      {false, "type O", true},
      {true, "key n", false},
      {true, "type N", false},
      {true, "key Enter", true},
      {false, "key Enter", false},
      {true, "key Esc", false},
      {true, "key x\nkey F1\nkey Enter", true},
      {false, "key Tab\nkey Enter", true},
      {true, "key Tab\nkey Enter", false},
      {true, "key Tab\nkey Tab\nkey Enter", true},
      {false, "key Right\nkey Enter", false},
      {true, "key Right\nkey Enter", false},
      {false, "key Left\nkey Enter", true},
      {true, "key Left\nkey Enter", true},
  };
  for (const Case& c : cases) {
    BoxRun run(std::string(c.script) + "\n");
    EXPECT_EQ(Ask(run, c.initial), c.expected) << c.script << " from " << c.initial;
    EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "") << c.script;
    // The pointer was hidden when the box opened and is left shown, where a message box leaves it
    // hidden.
    EXPECT_TRUE(run.s.ui.toolkit.mouse.visible);
    EXPECT_FALSE(KeyPressed(run.s.ui));
  }
}

// The first shot comes before Tab, with the focus on the second button, because the question
// starts from false. The second button's frame runs from x 329 to 421, and the first one's left
// side is at 219, outside the box: that column must show the old screen again whenever the focus
// is elsewhere.
TEST(QuestionBox, FocusFrameFollowsTheSelection) {
  // Buttons at (220, 269) and (330, 269), 90×18: the first on the box's left border (x 220), the
  // focus frames one pixel beyond it on either side. -1: the screen under the box.
  BoxRun run("shot second\nkey Tab\nshot first\nkey Enter\n");
  EXPECT_TRUE(Ask(run, false));
  const test::Pixels& second = run.s.backend.Snapshot("second");
  const test::Pixels& first = run.s.backend.Snapshot("first");
  struct Probe {
    int x, y, inSecond, inFirst;
  } probes[] = {
      {329, 275, 15, 7},  {421, 275, 15, 7}, {330, 269, 15, 7}, {330, 268, 15, 7},
      {219, 275, -1, 15}, {220, 287, 8, 15}, {220, 288, 8, 15}, {221, 269, 15, 15},
  };
  for (const Probe& p : probes) {
    const int inSecond = p.inSecond < 0 ? PixelOf(run.before, p.x, p.y) : p.inSecond;
    EXPECT_EQ(PixelOf(second, p.x, p.y), inSecond) << "(" << p.x << ", " << p.y << ")";
    EXPECT_EQ(PixelOf(first, p.x, p.y), p.inFirst) << "(" << p.x << ", " << p.y << ")";
  }
}

// A click that misses must leave the box open, so those scripts add Enter, which gives the
// starting answer, false. Had the border of the first button counted, the result would be true.
// The two clicks that hit have no Enter after them and must close the box alone.
TEST(QuestionBox, MouseTestsAreStrict) {
  struct Case {
    const char* script;
    bool expected;
  };
  const Case cases[] = {
      {"click left 221 270", true},              // just inside the first button
      {"click left 331 286", false},             // just inside the second
      {"click left 220 275\nkey Enter", false},  // on the first one's border: nothing
      {"click left 265 287\nkey Enter", false},  // on its bottom border
      {"click left 325 275\nkey Enter", false},  // between the buttons
      {"click left 320 240\nkey Enter", false},  // on the text
  };
  for (const Case& c : cases) {
    BoxRun run(std::string(c.script) + "\n");
    EXPECT_EQ(Ask(run, false), c.expected) << c.script;
    EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "") << c.script;
  }
}

}  // namespace
}  // namespace zr
