// Every drawing entry point of the toolkit and render layers, called with an unusual painter
// state in force, gives that state back, apart from the few settings a routine leaves on purpose.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/arena.h"
#include "render/form_names.h"
#include "render/grid.h"
#include "render/preparation_box.h"
#include "render/primitives.h"
#include "render/views.h"
#include "render_fixture.h"
#include "toolkit/box_frame.h"
#include "toolkit/input.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"
#include "toolkit/question_box.h"
#include "toolkit/widgets.h"
#include "workscreen/sprites.h"

namespace zr {
namespace {

// Every part differs from the defaults and from what the routines set for themselves.
PainterState Unusual() {
  // The test builds this value twice, once to put in force and once as the base of what it
  // expects, so both start equal and a difference afterwards comes from the call or from a
  // declared exception.
  PainterState s;
  s.colour = 6;
  s.background = 3;
  s.writeMode = WriteMode::Xor;
  // The style is already User, so for routines that leave a User line only the pattern tells.
  // After DrawHiddenLine the expected line goes from {User, 0x1234} to {User, kHiddenPattern}.
  s.line = {LineStyle::User, 0x1234};
  s.fill = {FillStyle::Empty, 5};
  // Neither the full screen nor clipped. A routine that ends by setting the full screen therefore
  // shows up as a changed viewport, and such routines need FullScreenView in their table row.
  s.view = {20, 30, 600, 450, Clip::Off};
  s.text = {Font::Small, TextDirection::Horizontal, 6, HorizontalJustify::Right,
            VerticalJustify::Bottom};
  return s;
}

// A screen with what the drawings need already built: pictures, tool buttons, taquets and their
// buffers, an exercise with 20 one-stroke cards and a drawing whose views hold a stroke each.
struct Stage {
  // The script goes to the screen before anything is built. The steps below run with the screen's
  // own painter state, and the test sets the unusual one only when the whole stage stands.
  explicit Stage(const std::string& script) : s(script) {
    BuildPictures(s.ui);
    SetToolButtonRecords(s.ui);
    // The taquets take their buffers from this stage's arena, so the arena has to live as long as
    // the screen that uses them; both are members here. A second set-up on the same stage empties
    // the arena first.
    SetUpTaquets(s.ui, arena, 1, kLit);
    test::SetSimpleGroups(ex, 20);
    // Views 1 to 3 get the same two strokes: a contour line from x -30 to 30 in group 1, and a
    // hidden circle of radius 20 in group 2. DrawView and DrawDrawing thus meet both a line and a
    // circle, and a patterned style as well as a solid one.
    for (int v = 1; v <= 3; ++v) {
      ex.pupilDrawing.view(v).slot(1) = test::Stroke({kLineContour, -30, 0, 30, 0, 0, 0, 0, 1});
      ex.pupilDrawing.view(v).slot(2) = test::Stroke({kCircleHidden, 0, 0, 20, 0, 0, 0, 0, 2});
    }
  }
  static constexpr TaquetColours kLit = {0, 1, 7, 1, 7};
  test::RenderScreen s;
  ExerciseArena arena;
  Exercise ex;
};

// The text goes in at index 1, where these tests start their message lines; callers that need a
// second line fill index 2 themselves.
MessageLines OneLine(const std::string& text) {
  MessageLines lines;
  lines[1] = text;
  return lines;
}

// Works on the expected state, not on the screen: it replaces the viewport with the default one
// and leaves the other parts unusual, so a box routine still has to give back its colours, line,
// fill and text.
void FullScreenView(PainterState& s) {
  s.view = ViewSettings{};
}

// One row of the table. To cover a new drawing routine, add a row; the loop at the end needs no
// change.
struct EntryPoint {
  const char* name;
  // Empty for routines that do not wait. A modal routine needs steps that bring it to its end, or
  // the call has nothing to close it.
  std::string script;                                // the input a modal routine waits for
  std::function<void(Stage&)> call;                  // the call, state already set
  // Left as {} when the routine must give back everything. Otherwise it edits the expected state,
  // and the parts it does not touch are still compared with the unusual values.
  std::function<void(PainterState&)> leftOnPurpose;  // what it changes on purpose, if anything
};

TEST(PainterState, EveryDrawingEntryPointGivesItBack) {
  // Makes a leftOnPurpose function for a given line setting. The inner lambda captures by copy
  // because style and pattern are parameters, gone once the outer one returns.
  const auto line = [](LineStyle style, uint16_t pattern) {
    return [=](PainterState& s) { s.line = {style, pattern}; };
  };
  const auto solidLine = line(LineStyle::Solid, kSolidPattern);
  const IconButton icon{10, 10, 25, 25, 2, 2, {}};
  // The lambdas only describe the calls; nothing is drawn until the loop below runs them. The one
  // that captures by reference uses icon, which outlives the loop.
  const EntryPoint entries[] = {
      // Toolkit: widgets.
      {"DrawButton raised",
       "",
       [](Stage& t) { DrawButton(t.s.ui, 10, 10, 60, 18, "OK", ButtonState::Raised); },
       {}},
      {"DrawButton pressed",
       "",
       [](Stage& t) { DrawButton(t.s.ui, 10, 10, 90, 40, "OK", ButtonState::Pressed); },
       {}},
      {"DrawButtonFrame", "", [](Stage& t) { DrawButtonFrame(t.s.ui, 10, 10, 90, 18); }, {}},
      {"DrawIconButton",
       "",
       [&](Stage& t) {
         // The shared icon has no image, since pictures belong to a stage and each row gets a new
         // one. The copy takes its image from the stage at hand.
         IconButton b = icon;
         b.image = t.s.ui.work.icons[0];
         DrawIconButton(t.s.ui, b, ButtonState::Raised);
       },
       {}},
      {"DrawToolButton",
       "",
       [](Stage& t) { DrawToolButton(t.s.ui, ToolButton::Check, ButtonState::Pressed); },
       {}},
      {"DrawPlate", "", [](Stage& t) { DrawPlate(t.s.ui, 540, -1, 99, 17, "F1"); }, {}},
      {"DrawStrip", "", [](Stage& t) { DrawStrip(t.s.ui, 0, 16, 425, 17); }, {}},
      {"DrawRaisedPanel", "", [](Stage& t) { DrawRaisedPanel(t.s.ui, 4, 23, 300, 15); }, {}},
      {"DrawLabel",
       "",
       [](Stage& t) { DrawLabel(t.s.ui, 323, 22, 86, 17, "Niveau 1/7", 15, true); },
       {}},
      {"DrawTextStrip",
       "",
       [](Stage& t) { DrawTextStrip(t.s.ui, 5, 24, 80, 13, "Info", 7, 8, 4, 1); },
       {}},
      {"DrawInsetBox", "", [](Stage& t) { DrawInsetBox(t.s.ui, 50, 50, 40, 12, true); }, {}},
      {"SetInsetMark", "", [](Stage& t) { SetInsetMark(t.s.ui, 50, 50, 6, 6, true); }, {}},
      {"DrawScreenFrame", "", [](Stage& t) { DrawScreenFrame(t.s.ui, "ZERUROZOD", 1); },
       [](PainterState& s) {
         // Two parts are left changed here, the viewport and the fill; the line, text and colours
         // must still come back.
         FullScreenView(s);
         s.fill = {FillStyle::Solid, 7};
       }},
      {"DrawHGroove", "", [](Stage& t) { DrawHGroove(t.s.ui, 0, 45, 425); }, {}},
      {"DrawVGroove", "", [](Stage& t) { DrawVGroove(t.s.ui, 426, 17, 462); }, {}},
      {"DrawWell", "", [](Stage& t) { DrawWell(t.s.ui, 432, 51, 202, 202); }, {}},
      // Toolkit: boxes.
      {"OpenBox then CloseBox", "",
       [](Stage& t) {
         // Opening and closing share one geometry, and the bytes OpenBox returns are handed to
         // CloseBox. The state is read after both, so the pair is checked as a single call.
         const BoxGeometry b = BoxGeometryOf(OneLine("abc"), BoxKind::Message, 320, 240);
         std::vector<uint8_t> saved = OpenBox(t.s.ui, b, "Titre", 9);
         CloseBox(t.s.ui, b, saved);
       },
       FullScreenView},
      {"WriteBoxLines",
       "",
       [](Stage& t) {
         // Called on its own with no box open. Unlike the open and close pair, it must also give
         // back the caller's viewport, hence the empty exception.
         const BoxGeometry b = BoxGeometryOf(OneLine("abc"), BoxKind::Message, 320, 240);
         WriteBoxLines(t.s.ui, b, OneLine("abc"), 4, MessageAlign::Left);
       },
       {}},
      {"MessageBox", "key x\n",
       [](Stage& t) {
         MessageBox(t.s.ui, 320, 240, "Message", 2, OneLine("abc"), MessageAlign::Centred);
       },
       FullScreenView},
      {"MessageBox with the balance", "wait 2000\nkey Enter\n",
       [](Stage& t) {
         MessageLines lines = OneLine("$");
         lines[2] = "C'est Exact.";
         MessageBox(t.s.ui, 320, 240, "Verdict", 1, lines, MessageAlign::Centred);
       },
       FullScreenView},
      {"QuestionBox", "key Tab\nkey Enter\n",
       [](Stage& t) {
         // The script's Tab and Enter answer the question. Which answer results is not checked
         // here, only the painter state.
         ButtonCaptions captions;
         captions[1] = "Oui";
         captions[2] = "Non";
         bool answer = true;
         QuestionBox(t.s.ui, 320, 240, "Question", 3, OneLine("Quitter ?"), captions, answer);
       },
       FullScreenView},
      // Toolkit: characters, pictures and sprites.
      {"OutCharAt", "", [](Stage& t) { OutCharAt(t.s.ui, 3, 10, 'A'); }, {}},
      {"BlinkCursor", "wait 700\nkey a\n", [](Stage& t) { BlinkCursor(t.s.ui, 15, 0, 3, 8); }, {}},
      {"BuildPictures", "", [](Stage& t) { BuildPictures(t.s.ui); }, {}},
      {"SetUpTaquets",
       "",
       [](Stage& t) {
         // The stage has already set up its taquets from this arena, so it is emptied before the
         // second set-up allocates again.
         t.arena.Empty();
         SetUpTaquets(t.s.ui, t.arena, 2, Stage::kLit);
       },
       {}},
      {"DrawTopTaquet, EraseTopTaquet",
       "",
       [](Stage& t) {
         DrawTopTaquet(t.s.ui, 150, 1, 1);
         EraseTopTaquet(t.s.ui, 150, 1);
       },
       {}},
      {"DrawLeftTaquet, EraseLeftTaquet",
       "",
       [](Stage& t) {
         DrawLeftTaquet(t.s.ui, 200, 2, 1);
         EraseLeftTaquet(t.s.ui, 200, 2);
       },
       {}},
      {"DrawTaquets, EraseTaquets",
       "",
       [](Stage& t) {
         DrawTaquets(t.s.ui, 106, 159, 320, 373, Stage::kLit);
         EraseTaquets(t.s.ui, 106, 159, 320, 373);
       },
       {}},
      {"front lines one by one",
       "",
       [](Stage& t) {
         DrawFrontColumnLine(t.s.ui, 106);
         DrawFrontRowLine(t.s.ui, 159);
         EraseFrontColumnLine(t.s.ui, 106);
         EraseFrontRowLine(t.s.ui, 159);
       },
       {}},
      {"DrawFrontLines", "", [](Stage& t) { DrawFrontLines(t.s.ui, 106, 159); }, {}},
      {"DrawOtherLines, EraseOtherLines",
       "",
       [](Stage& t) {
         DrawOtherLines(t.s.ui, 320, 1);
         EraseOtherLines(t.s.ui, 320, 1);
       },
       {}},
      {"DrawMitreLine, EraseMitreLine",
       "",
       [](Stage& t) {
         DrawMitreLine(t.s.ui, 3);
         EraseMitreLine(t.s.ui, 3);
       },
       {}},
      {"DrawAllLines, EraseAllLines",
       "",
       [](Stage& t) {
         DrawAllLines(t.s.ui, 106, 159, 320, 4);
         EraseAllLines(t.s.ui, 106, 159, 320, 4, WithMitre::Yes);
       },
       {}},
      {"DrawCrosses, EraseCrosses",
       "",
       [](Stage& t) {
         // Covers both overloads: first with six coordinates given, then with the crosses record
         // held in the work area's sprites.
         DrawCrosses(t.s.ui, 106, 159, 320, 159, 106, 373);
         EraseCrosses(t.s.ui, 106, 159, 320, 159, 106, 373);
         DrawCrosses(t.s.ui, t.s.ui.work.sprites.crosses);
         EraseCrosses(t.s.ui, t.s.ui.work.sprites.crosses);
       },
       {}},
      // Render: the primitives leave their own line style.
      {"DrawContourLine", "", [](Stage& t) { DrawContourLine(t.s.ui, t.s.rs, 0, 0, 30, 10); },
       solidLine},
      {"DrawThinLine", "", [](Stage& t) { DrawThinLine(t.s.ui, t.s.rs, 0, 0, 30, 10); }, solidLine},
      {"DrawHiddenLine", "", [](Stage& t) { DrawHiddenLine(t.s.ui, t.s.rs, 0, 0, 30, 0); },
       line(LineStyle::User, kHiddenPattern)},
      {"DrawAxisLine", "", [](Stage& t) { DrawAxisLine(t.s.ui, t.s.rs, 0, 0, 0, 30); },
       line(LineStyle::User, kAxisPattern)},
      {"DrawContourCircle", "",
       [](Stage& t) {
         // Set so that the row checks the circle with thick contours; the line setting left behind
         // must be solid all the same.
         t.s.rs.thickContours = true;
         DrawContourCircle(t.s.ui, t.s.rs, 0, 0, 20);
       },
       solidLine},
      {"DrawThinCircle", "", [](Stage& t) { DrawThinCircle(t.s.ui, t.s.rs, 0, 0, 20); }, solidLine},
      {"DrawArc, every style", "",
       [](Stage& t) {
         // Axis comes last, yet the row expects a solid line. An arc therefore does not leave its
         // pattern in force, whereas DrawAxisLine leaves kAxisPattern.
         for (ArcStyle style :
              {ArcStyle::Contour, ArcStyle::Thin, ArcStyle::Hidden, ArcStyle::Axis})
           DrawArc(t.s.ui, t.s.rs, 0, 0, 10, 200, 40, style);
       },
       solidLine},
      {"DrawStroke", "", [](Stage& t) { DrawStroke(t.s.ui, t.s.rs, kLineAxis, 0, 0, 30, 30, 0); },
       line(LineStyle::User, kAxisPattern)},
      {"DrawEntity", "",
       [](Stage& t) {
         DrawEntity(t.s.ui, t.s.rs, test::Stroke({kLineHidden, 0, 0, 40, 0, 0, 0, 0, 1}));
       },
       line(LineStyle::User, kHiddenPattern)},
      // Render: views, grid, preparation box, form names.
      {"ClearDrawingArea", "", [](Stage& t) { ClearDrawingArea(t.s.ui, 11); },
       [](PainterState& s) {
         // What stays is colour 0, not the 11 passed in. The style equals the unusual one, so the
         // change from 5 to 0 is the only trace.
         s.fill = {FillStyle::Empty, 0};
       }},
      {"DrawView",
       "",
       [](Stage& t) {
         t.s.rs.dimmed = true;
         DrawView(t.s.ui, t.s.rs, t.ex.pupilDrawing.view(2), t.ex.proposedEntities, 2, 2);
       },
       {}},
      {"DrawDrawing",
       "",
       [](Stage& t) { DrawDrawing(t.s.ui, t.s.rs, t.ex.pupilDrawing, t.ex.proposedEntities, 3); },
       {}},
      {"DrawGridCell with a card", "",
       [](Stage& t) {
         // With a card the cell leaves a solid line; the row without a card expects the line
         // untouched. DrawGrid and SelectGridCell, further down, must give the line back even
         // though they deal with cards.
         DrawGridCell(t.s.ui, t.s.rs, t.ex, WorkSettings{}, 0, 18, CellFill::Inside);
       },
       solidLine},
      {"DrawGridCell without a card",
       "",
       [](Stage& t) { DrawGridCell(t.s.ui, t.s.rs, t.ex, WorkSettings{}, 1, 25, CellFill::Whole); },
       {}},
      {"DrawSuiteCell", "", [](Stage& t) { DrawSuiteCell(t.s.ui, t.ex); }, {}},
      {"DrawGrid", "", [](Stage& t) { DrawGrid(t.s.ui, t.s.rs, t.ex, WorkSettings{}, 0); }, {}},
      {"SelectGridCell",
       "",
       [](Stage& t) { SelectGridCell(t.s.ui, t.s.rs, t.ex, WorkSettings{}, 0, 20); },
       {}},
      {"SelectGridCell on Suite",
       "",
       [](Stage& t) { SelectGridCell(t.s.ui, t.s.rs, t.ex, WorkSettings{}, 0, kSuiteCell); },
       {}},
      {"DrawPreparationBox with its cross and name",
       "",
       [](Stage& t) {
         DrawPreparationBox(t.s.ui, t.s.rs, t.ex.proposedEntities, WorkSettings{}, 3,
                            NameLabel::Show);
       },
       {}},
      {"DrawPreparationBox, cross first",
       "",
       [](Stage& t) {
         // Level 6 draws the cross before the strokes, the other order from the row above, so the
         // state is checked with either of them drawn last.
         DrawPreparationBox(t.s.ui, t.s.rs, t.ex.proposedEntities, WorkSettings{false, 6, true}, 3,
                            NameLabel::Omit);
       },
       {}},
      {"ClearPreparationBox", "", [](Stage& t) { ClearPreparationBox(t.s.ui, t.s.rs); }, {}},
      {"ShowFormName",
       "",
       [](Stage& t) { ShowFormName(t.s.ui, t.ex.proposedEntities, true, 2); },
       {}},
      {"ShowFormName with the names off", "",
       [](Stage& t) { ShowFormName(t.s.ui, t.ex.proposedEntities, false, 2); },
       [](PainterState& s) {
         s.fill = {FillStyle::Solid, 0};
       }},
  };
  for (const EntryPoint& e : entries) {
    // A new stage for each row, so that a flag such as dimmed, an emptied arena or unread script
    // steps cannot reach the next row.
    Stage t(e.script);
    // Has to come after the stage is built and directly before the call, because building draws
    // too and needs its own settings.
    t.s.ui.g.SetPainterState(Unusual());
    PainterState expected = Unusual();
    // Calling an empty std::function throws std::bad_function_call, so rows with {} skip this step
    // and expect the unusual state whole.
    if (e.leftOnPurpose) e.leftOnPurpose(expected);
    e.call(t);
    const PainterState after = t.s.ui.g.GetPainterState();
    // The parts are compared one by one with EXPECT, so a failure names both the routine and the
    // part, and the remaining parts and rows still run.
    EXPECT_EQ(after.colour, expected.colour) << e.name;
    EXPECT_EQ(after.background, expected.background) << e.name;
    EXPECT_EQ(after.writeMode, expected.writeMode) << e.name;
    EXPECT_EQ(after.line, expected.line) << e.name << ": line style " << int(after.line.style);
    EXPECT_EQ(after.fill, expected.fill) << e.name << ": fill colour " << int(after.fill.colour);
    EXPECT_EQ(after.view, expected.view) << e.name << ": viewport from " << after.view.x1;
    EXPECT_EQ(after.text, expected.text) << e.name << ": text size " << after.text.size;
  }
}

}  // namespace
}  // namespace zr
