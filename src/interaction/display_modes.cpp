// "Mise au net", the correspondence lines and the tooltips switches, the redraw of the drawing
// area, the pause and the correction display.
#include "interaction/display_modes.h"

#include <array>
#include <string_view>
#include <vector>

#include "exercise/drawing_difference.h"
#include "interaction/run_exercise.h"
#include "interaction/session_steps.h"
#include "interaction/taquets.h"
#include "platform/ascii.h"
#include "platform/cp850.h"
#include "platform/graphics.h"
#include "render/primitives.h"
#include "render/views.h"
#include "session/session_clock.h"
#include "toolkit/key_codes.h"
#include "toolkit/pictures.h"
#include "toolkit/pointer_hidden.h"
#include "toolkit/widgets.h"
#include "workscreen/regions.h"
#include "workscreen/screen_layout.h"
#include "workscreen/sprites.h"
#include "workscreen/tooltips.h"

namespace zr {

namespace {

// The pupil's strokes stay inside this part of the drawing area, whatever a paste put out of it.
constexpr Rect kPupilClip{10, 59, 420, 469};
// The drawing area with its right and bottom edge: the panel of the pause and of the correction.
constexpr Rect kAreaPanel{5, 51, 422, 475};
constexpr uint8_t kPaperColour = 0;
constexpr uint8_t kSolutionColour = 11;  // light cyan behind the solution
constexpr uint8_t kPauseColour = 2;
constexpr uint8_t kEdgeColour = 7;

struct PlacedText {
  int x, y;
  std::string_view text;
};
constexpr auto kPauseStopped = Cp("La mesure du temps est arrêtée.");
constexpr std::array<PlacedText, 4> kPauseTexts = {{
    {190, 200, "PAUSE"},
    {95, 230, kPauseStopped.view()},
    {95, 270, " C'est aussi le cas lors de la"},
    {95, 285, " consultation du guide."},
}};

// The correction display's buttons in place of the preparation box, and their regions 18..21.
constexpr Rect kCorrectionPanel{430, 49, 638, 256};
constexpr int kPanelGrooveX = 427, kPanelGrooveY = 258, kPanelGrooveLength = 212;
constexpr int kPreparationX = 432, kPreparationY = 51, kPreparationSize = 202;
struct CorrectionButton {
  int x, y, w, h;
  std::string_view caption;
  Rect region;
  char key;
};
constexpr auto kDifferencesCaption = Cp("Différences");
constexpr std::array<CorrectionButton, 4> kCorrectionButtons = {{
    {431, 50, 204, 51, "Votre dessin", {431, 51, 634, 100}, 'V'},
    {431, 101, 204, 51, "Solution", {431, 102, 634, 151}, 'S'},
    {431, 152, 204, 51, kDifferencesCaption.view(), {431, 153, 634, 202}, 'D'},
    {431, 203, 204, 51, "Nouvel exercice", {431, 204, 634, 253}, 'N'},
}};
enum CorrectionChoice : int { kOwnDrawing = 0, kSolution = 1, kDifferences = 2, kNewExercise = 3 };

// The differences: the pupil's strokes in grey, the missing ones over them in red, the extra
// ones in blue; the name of each wrong view above its quadrant, the legend at the foot of the area.
constexpr uint8_t kMatchedColour = 8;
constexpr uint8_t kMissingColour = 4;
constexpr uint8_t kExtraColour = 1;
constexpr int kViewNameAbove = 10;  // the name's top this far above its quadrant, at its left edge
constexpr Rect kLegendBand{10, 464, 421, 474};
constexpr auto kMissingLegend = Cp("Rouge : traits manquants");
constexpr auto kExtraLegend = Cp("Bleu : traits en trop");
constexpr std::array<PlacedText, 2> kLegendTexts = {{
    {20, 466, kMissingLegend.view()},
    {236, 466, kExtraLegend.view()},
}};
constexpr int kFirstEmptiedRegion = 21, kLastEmptiedRegion = 37;
constexpr int kKeyPressShowMs = 150;  // a button chosen by key shows pressed this long

void FillPanel(Graphics& g, const Rect& r, int colour) {
  g.SetFillStyle(FillStyle::Solid, colour);
  g.Bar(r.x1, r.y1, r.x2, r.y2);
}

// The pupil's drawing clipped to kPupilClip: the viewport moves there and the origins with it.
void DrawPupilDrawingClipped(Planovia& p) {
  Graphics& g = p.ui.g;
  RenderState& rs = p.render;
  const RenderState saved = rs;
  g.SetViewPort(kPupilClip.x1, kPupilClip.y1, kPupilClip.x2, kPupilClip.y2, Clip::On);
  rs.originLeftX = static_cast<int16_t>(rs.originLeftX - kPupilClip.x1);
  rs.originRightX = static_cast<int16_t>(rs.originRightX - kPupilClip.x1);
  rs.originTopY = static_cast<int16_t>(rs.originTopY - kPupilClip.y1);
  rs.originBottomY = static_cast<int16_t>(rs.originBottomY - kPupilClip.y1);
  DrawDrawing(p.ui, rs, p.exercise.pupilDrawing, p.exercise.proposedEntities,
              p.exercise.arrangement);
  rs.originLeftX = saved.originLeftX;
  rs.originRightX = saved.originRightX;
  rs.originTopY = saved.originTopY;
  rs.originBottomY = saved.originBottomY;
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::Off);
}

// Whether outlines keep the thickness of the mode or are drawn thick.
enum class Outlines : uint8_t { AsSet, Thick };

// Strokes in one colour at the views' places, clipped as the pupil's drawing is.
void DrawStrokesIn(Planovia& p, const std::array<std::vector<Entity>, 3>& strokes, uint8_t colour,
                   Outlines outlines) {
  Graphics& g = p.ui.g;
  RenderState& rs = p.render;
  const RenderState saved = rs;
  g.SetViewPort(kPupilClip.x1, kPupilClip.y1, kPupilClip.x2, kPupilClip.y2, Clip::On);
  rs.originLeftX = static_cast<int16_t>(rs.originLeftX - kPupilClip.x1);
  rs.originRightX = static_cast<int16_t>(rs.originRightX - kPupilClip.x1);
  rs.originTopY = static_cast<int16_t>(rs.originTopY - kPupilClip.y1);
  rs.originBottomY = static_cast<int16_t>(rs.originBottomY - kPupilClip.y1);
  rs.colourByKind = false;
  rs.highlight = false;
  rs.contourColour = colour;
  if (outlines == Outlines::Thick) rs.thickContours = true;
  for (int v = 1; v <= 3; ++v) {
    rs.drawTarget = static_cast<uint8_t>(ViewPosition(p.exercise.arrangement, v));
    for (const Entity& e : strokes[static_cast<std::size_t>(v - 1)]) DrawEntity(p.ui, rs, e);
  }
  rs = saved;
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::Off);
}

void DrawDifferences(Planovia& p) {
  Graphics& g = p.ui.g;
  const Exercise& ex = p.exercise;
  const DrawingDifference diff = DiagnoseDrawing(ex.solution, ex.pupilDrawing);
  std::array<std::vector<Entity>, 3> own, missing, extra;
  for (std::size_t v = 0; v < 3; ++v) {
    for (const Entity& e : ex.pupilDrawing.views[v].slots)
      if (!e.empty()) own[v].push_back(e);
    missing[v] = diff[v].missing;
    extra[v] = diff[v].extra;
  }
  // The differences in thick outlines, so that a single stroke stands out of the grey.
  DrawStrokesIn(p, own, kMatchedColour, Outlines::AsSet);
  DrawStrokesIn(p, extra, kExtraColour, Outlines::Thick);
  DrawStrokesIn(p, missing, kMissingColour, Outlines::Thick);
  PainterSave keep(g);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  g.SetColor(kMissingColour);
  for (int v = 1; v <= 3; ++v) {
    if (diff[static_cast<std::size_t>(v - 1)].empty()) continue;
    const int region = kRegionQuadrant1 + ViewPosition(ex.arrangement, v) - 1;
    const Rect& q = QuadrantRect(region);
    g.OutTextXY(q.x1, q.y1 - kViewNameAbove, TooltipText(region, ex.arrangement, 0));
  }
  FillPanel(g, kLegendBand, kPaperColour);
  g.SetColor(kMissingColour);
  g.OutTextXY(kLegendTexts[0].x, kLegendTexts[0].y, kLegendTexts[0].text);
  g.SetColor(kExtraColour);
  g.OutTextXY(kLegendTexts[1].x, kLegendTexts[1].y, kLegendTexts[1].text);
}

void DrawCorrectionButton(WorkUi& ui, int k, ButtonState state) {
  const CorrectionButton& b = kCorrectionButtons[static_cast<std::size_t>(k)];
  PointerHidden hidden(ui);
  DrawButton(ui, b.x, b.y, b.w, b.h, b.caption, state);
}

// Pressed while the left button is held.
void AnimateByMouse(WorkUi& ui, int k) {
  DrawCorrectionButton(ui, k, ButtonState::Pressed);
  WaitUntil(ui.platform, [&] { return !MouseLeftDown(ui); });
  DrawCorrectionButton(ui, k, ButtonState::Raised);
}

void AnimateByKey(Planovia& p, int k) {
  DrawCorrectionButton(p.ui, k, ButtonState::Pressed);
  p.platform.Delay(kKeyPressShowMs);
  DrawCorrectionButton(p.ui, k, ButtonState::Raised);
}

// The correction's answer to a key: a button, or -1.
int ChoiceOfKey(int key) {
  key = AsciiUpper(key);
  for (std::size_t k = 0; k < kCorrectionButtons.size(); ++k)
    if (kCorrectionButtons[k].key == key) return static_cast<int>(k);
  return -1;
}

void SetUpCorrectionScreen(Planovia& p) {
  WorkUi& ui = p.ui;
  {
    PainterSave keep(ui.g);
    FillPanel(ui.g, kCorrectionPanel, kEdgeColour);
    DrawHGroove(ui, kPanelGrooveX, kPanelGrooveY, kPanelGrooveLength);
    for (int k = 0; k < static_cast<int>(kCorrectionButtons.size()); ++k) {
      const CorrectionButton& b = kCorrectionButtons[static_cast<std::size_t>(k)];
      DrawButton(ui, b.x, b.y, b.w, b.h, b.caption, ButtonState::Raised);
    }
  }
  RegionTable& t = ui.work.regions;
  for (int k = kFirstEmptiedRegion; k <= kLastEmptiedRegion; ++k)
    t[static_cast<std::size_t>(k)] = Rect{};
  t[kRegionPreparation] = Rect{};
  for (std::size_t k = 0; k < kCorrectionButtons.size(); ++k)
    t[kRegionFirstCell + k] = kCorrectionButtons[k].region;
}

void RestorePreparationBox(Planovia& p) {
  WorkUi& ui = p.ui;
  PainterSave keep(ui.g);
  FillPanel(ui.g, kCorrectionPanel, kEdgeColour);
  DrawWell(ui, kPreparationX, kPreparationY, kPreparationSize, kPreparationSize);
  DrawHGroove(ui, kPanelGrooveX, kPanelGrooveY, kPanelGrooveLength);
}

// What the pupil does next in the correction display: a button, or -1 for nothing yet.
int NextCorrectionChoice(Planovia& p) {
  WorkUi& ui = p.ui;
  if (KeyPressed(ui)) {
    const int key = ReadKeyCode(ui);
    if (key == 'P' || key == 'p') {
      OpenPerspective(p);
      return -1;
    }
    const int k = ChoiceOfKey(key);
    if (k >= 0) AnimateByKey(p, k);
    return k;
  }
  if (!MouseLeftDown(ui)) return -1;
  int x = 0, y = 0;
  MouseGetPos(ui, x, y);
  const RegionTable& t = ui.work.regions;
  if (t[kRegionPerspective].Contains(x, y)) {
    OpenPerspective(p);
    WaitRelease(ui, StartedFrom::Mouse);
    MouseShow(ui, true);
    return -1;
  }
  for (std::size_t k = 0; k < kCorrectionButtons.size(); ++k)
    if (t[kRegionFirstCell + k].Contains(x, y)) {
      AnimateByMouse(ui, static_cast<int>(k));
      return static_cast<int>(k);
    }
  return -1;
}

}  // namespace

void RedrawViews(Planovia& p, bool showSolution, EndOfAction end, ClearArea clear) {
  WorkUi& ui = p.ui;
  Graphics& g = ui.g;
  const InteractionState& in = p.interaction;
  const CrossSet& c = ui.work.sprites.crosses;
  PainterSave keep(g);
  g.SetLineStyle(LineStyle::Solid);
  g.SetColor(7);
  MouseSetShape(ui, ui.toolkit.shapes.none, CursorMode::Normal);
  MouseShow(ui, false);
  ui.work.sprites.areaColour = in.viewBackground;
  if (!(end == EndOfAction::Yes && in.fairCopyOn)) EraseCrosses(ui, c);
  if (p.session.linesOn)
    EraseAllLines(ui, c.frontX, c.frontY, c.profileX, p.exercise.arrangement, WithMitre::Yes);
  if (clear == ClearArea::Yes) ClearDrawingArea(ui, in.viewBackground);
  if (showSolution)
    DrawDrawing(ui, p.render, p.exercise.solution, p.exercise.proposedEntities,
                p.exercise.arrangement);
  else
    DrawPupilDrawingClipped(p);
  // "Mise au net" shows neither lines nor crosses nor taquets.
  if (!in.fairCopyOn) {
    DrawLinesAndCrosses(p);
    DrawLitTaquets(p);
  } else {
    RemoveTaquets(p);
  }
  MouseSetShape(ui, ui.toolkit.shapes.arrow, CursorMode::Normal);
}

void ToggleFairCopy(Planovia& p, bool showSolution, StartedFrom from) {
  WorkUi& ui = p.ui;
  PainterSave keepAll(ui.g);
  InteractionState& in = p.interaction;
  MouseShow(ui, false);
  if (p.session.linesOn) DrawToolButton(ui, ToolButton::ProjectionLines, ButtonState::Raised);
  const bool on = !in.fairCopyOn;
  // Leaving the fair copy that the check put over the lines shows the lines again.
  const bool linesBack = !on && in.linesPending;
  in.linesPending = false;
  DrawToolButton(ui, ToolButton::CleanDraft, on ? ButtonState::Pressed : ButtonState::Raised);
  in.fairCopyOn = on;
  p.render.colourByKind = !on;
  p.render.thickContours = on;
  if (linesBack) p.session.linesOn = true;
  {
    PainterSave keep(ui.g);
    ui.g.SetColor(15);
    ui.g.SetLineStyle(LineStyle::Solid);
    // The crosses are on the screen when "Mise au net" goes on, so they always come off here;
    // leaving it clears the area, since the thick outlines are wider than the coloured ones.
    RedrawViews(p, showSolution, EndOfAction::No, on ? ClearArea::No : ClearArea::Yes);
  }
  if (linesBack) DrawToolButton(ui, ToolButton::ProjectionLines, ButtonState::Pressed);
  WaitRelease(ui, from);
  MouseShow(ui, true);
  p.session.linesOn = linesBack;
}

void LeaveFairCopy(Planovia& p, StartedFrom from) {
  if (p.interaction.fairCopyOn) ToggleFairCopy(p, p.interaction.showingSolution, from);
}

void ToggleLines(Planovia& p, StartedFrom from) {
  WorkUi& ui = p.ui;
  PainterSave keepAll(ui.g);
  MouseShow(ui, false);
  DrawToolButton(ui, ToolButton::ProjectionLines,
                 p.session.linesOn ? ButtonState::Raised : ButtonState::Pressed);
  // L is itself the action that brings the lines back: the fair copy is left without them.
  p.interaction.linesPending = false;
  LeaveFairCopy(p, from);
  MouseShow(ui, false);
  {
    PainterSave keep(ui.g);
    const CrossSet& c = ui.work.sprites.crosses;
    EraseCrosses(ui, c);
    p.session.linesOn = !p.session.linesOn;
    if (p.session.linesOn)
      DrawAllLines(ui, c.frontX, c.frontY, c.profileX, p.exercise.arrangement);
    else
      EraseAllLines(ui, c.frontX, c.frontY, c.profileX, p.exercise.arrangement, WithMitre::Yes);
    DrawCrosses(ui, c);
  }
  WaitRelease(ui, from);
  MouseShow(ui, true);
}

void ToggleTooltips(Planovia& p) {
  MouseShow(p.ui, false);
  TooltipState& tooltips = p.ui.work.tooltips;
  tooltips.on = !tooltips.on;
  tooltips.saved = tooltips.on;
  MouseShow(p.ui, true);
  // Switched on, the tooltip of the region under the pointer shows at once.
  if (tooltips.on) ShowTooltip(p.ui, TrackerContextOf(p));
  WaitUntil(p.ui.platform, [&] { return !MouseLeftDown(p.ui); });
}

void Pause(Planovia& p) {
  WorkUi& ui = p.ui;
  Graphics& g = ui.g;
  PainterSave keepAll(ui.g);
  const bool wasVisible = ui.toolkit.mouse.visible;
  MouseShow(ui, false);
  MouseSetShape(ui, ui.toolkit.shapes.arrow, CursorMode::Normal);
  DrawToolButton(ui, ToolButton::Pause, ButtonState::Pressed);
  {
    PainterSave keep(g);
    RemoveTaquets(p);
    FillPanel(g, kAreaPanel, kPauseColour);
    g.SetColor(kPaperColour);
    g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
    g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    for (const PlacedText& t : kPauseTexts) g.OutTextXY(t.x, t.y, t.text);
  }
  MouseShow(ui, true);
  BeginPause(p.platform, p.score);
  FlushKeyboard(ui);
  while (MouseAnyDown(ui) || KeyPressed(ui)) FlushKeyboard(ui);
  WaitUntil(ui.platform, [&] { return MouseAnyDown(ui) || KeyPressed(ui); });
  MouseShow(ui, false);
  {
    PainterSave keep(g);
    FillPanel(g, kAreaPanel, kPaperColour);
    g.SetLineStyle(LineStyle::Solid);
    g.SetColor(kEdgeColour);
    g.Line(kAreaPanel.x1, kAreaPanel.y2, kAreaPanel.x2, kAreaPanel.y2);
    g.Line(kAreaPanel.x2, kAreaPanel.y2, kAreaPanel.x2, kAreaPanel.y1);
    RemoveTaquets(p);
  }
  RedrawViews(p, p.interaction.showingSolution, EndOfAction::Yes, ClearArea::No);
  ForceRegionRefresh(ui);
  DrawToolButton(ui, ToolButton::Pause, ButtonState::Raised);
  FlushKeyboard(ui);
  EndPause(p.platform, p.score);
  while (KeyPressed(ui) || MouseAnyDown(ui)) FlushKeyboard(ui);
  MouseShow(ui, wasVisible);
}

void ShowDrawing(Planovia& p) {
  WorkUi& ui = p.ui;
  Graphics& g = ui.g;
  PainterSave keepAll(ui.g);
  InteractionState& in = p.interaction;
  const CrossSet& c = ui.work.sprites.crosses;
  PointerHidden hidden(ui);
  {
    PainterSave keep(g);
    EraseCrosses(ui, c);
    if (p.session.linesOn) {
      EraseAllLines(ui, c.frontX, c.frontY, c.profileX, p.exercise.arrangement, WithMitre::Yes);
      p.session.linesOn = false;
      DrawToolButton(ui, ToolButton::ProjectionLines, ButtonState::Raised);
    }
    RemoveTaquets(p);
    in.viewBackground = in.showingSolution ? kSolutionColour : kPaperColour;
    ui.work.sprites.areaColour = in.viewBackground;
    FillPanel(g, kAreaPanel, in.viewBackground);
    if (in.showingDifferences)
      DrawDifferences(p);
    else if (in.showingSolution)
      DrawDrawing(ui, p.render, p.exercise.solution, p.exercise.proposedEntities,
                  p.exercise.arrangement);
    else
      DrawPupilDrawingClipped(p);
  }
}

void CorrectionDisplay(Planovia& p) {
  WorkUi& ui = p.ui;
  PainterSave keepAll(ui.g);
  InteractionState& in = p.interaction;
  const bool tooltips = p.ui.work.tooltips.on;
  p.ui.work.tooltips.on = false;
  MouseShow(ui, false);
  in.correctionMode = true;
  FlushKeyboard(ui);
  SetUpCorrectionScreen(p);
  in.dragging = true;
  MouseSetShape(ui, ui.toolkit.shapes.arrow, CursorMode::Normal);
  MouseShow(ui, true);
  for (;;) {
    const int choice = NextCorrectionChoice(p);
    if (choice == kNewExercise) break;
    if (choice == kOwnDrawing || choice == kSolution || choice == kDifferences) {
      in.showingSolution = choice == kSolution;
      in.showingDifferences = choice == kDifferences;
      ShowDrawing(p);
    }
  }
  MouseShow(ui, false);
  RestorePreparationBox(p);
  in.showingDifferences = false;
  in.correctionMode = false;
  in.dragging = false;
  MouseShow(ui, true);
  p.ui.work.tooltips.on = tooltips;
}

}  // namespace zr
