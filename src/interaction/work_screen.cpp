// The fixed parts of the working screen, and the drawing of each exercise on it.
#include "interaction/work_screen.h"

#include <string>

#include "exercise/exercise_loader.h"
#include "exercise/puzzle.h"
#include "interaction/work_steps.h"
#include "platform/cp850.h"
#include "platform/files.h"
#include "render/grid.h"
#include "render/views.h"
#include "toolkit/input.h"
#include "toolkit/pictures.h"
#include "toolkit/widgets.h"
#include "workscreen/menu_bar.h"
#include "workscreen/regions.h"
#include "workscreen/sprites.h"

namespace zr {

namespace {

ButtonState StateOf(bool on) {
  return on ? ButtonState::Pressed : ButtonState::Raised;
}

// The two tool buttons that show a switch.
void DrawSwitchButtons(Planovia& p) {
  DrawToolButton(p.ui, ToolButton::CleanDraft, StateOf(p.interaction.fairCopyOn));
  DrawToolButton(p.ui, ToolButton::ProjectionLines, StateOf(p.session.linesOn));
}

// The little window box at the left of the title band: a double click on it ends the program.
void DrawWindowBox(WorkUi& ui) {
  Graphics& g = ui.g;
  DrawPlate(ui, -1, -1, 25, 17, " ");
  PainterSave save(g);
  g.SetLineStyle(LineStyle::Solid);
  g.SetFillStyle(FillStyle::Solid, 0);
  g.Bar(8, 6, 16, 9);
  g.SetColor(15);
  g.Rectangle(8, 6, 16, 9);
  g.SetColor(8);
  g.Line(9, 10, 17, 10);
  g.Line(17, 10, 17, 7);
}

// The name of the next exercise: the one asked for, or the next of the shuffled catalogue. A
// session of the drawing viewer without a series has no catalogue: its drawing comes again.
std::optional<std::string> NextExercise(Planovia& p) {
  if (p.exercise.exerciseFileName.empty()) {
    std::optional<std::string> next = NextExerciseName(p.catalogue, p.platform.random);
    if (!next && !p.settings.viewerDrawing.empty()) next = p.settings.viewerDrawing;
    if (!next) return std::nullopt;
    // Kept as the exercise under way: the drawing check and the viewer read it back.
    p.exercise.exerciseFileName = *next;
  }
  return p.exercise.exerciseFileName;
}

}  // namespace

std::string SeriesLabel(char series) {
  switch (series) {
    case 'F':
      return Cp("Série Facile (F)");
    case 'M':
      return Cp("Série Moyen (M)");
    case 'D':
      return Cp("Série Difficile (D)");
    default:
      return std::string(Cp("Série ")) + series;
  }
}

void DrawWorkScreen(Planovia& p) {
  WorkUi& ui = p.ui;
  Graphics& g = ui.g;
  MouseShow(ui, false);
  // Cleared screen, frame and title band with the pupil's name.
  g.SetFillStyle(FillStyle::Solid, 0);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  g.ClearViewPort();
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  DrawScreenFrame(ui, "ZERUROZOD   (" + p.session.pupilName + ")", 1);
  // Window box and notice box.
  DrawWindowBox(ui);
  DrawPlate(ui, 540, -1, 99, 17, Cp("F1 : aide"));
  // Menu bar.
  DrawStrip(ui, 0, 16, 425, 17);
  DrawRaisedPanel(ui, 4, 23, 300, 15);
  DrawMenuTitles(ui, 0);
  MouseShow(ui, false);  // the titles show the pointer when they are done
  // Drawing area and grooves.
  DrawWell(ui, 5, 51, 416, 423);
  DrawVGroove(ui, 426, 17, 462);
  DrawHGroove(ui, 0, 45, 425);
  DrawHGroove(ui, 427, 45, 212);
  // Tool buttons, the two switches showing their state.
  for (int b = 0; b < kToolButtonCount; ++b)
    DrawToolButton(ui, static_cast<ToolButton>(b), ButtonState::Raised);
  DrawSwitchButtons(p);
  // Preparation box and the last grooves.
  DrawWell(ui, 432, 51, 202, 202);
  DrawHGroove(ui, 427, 258, 212);
  DrawVGroove(ui, 639, 46, 433);
  DrawHGroove(ui, 0, 479, 639);
}

bool SetUpExercise(Planovia& p) {
  WorkUi& ui = p.ui;
  Graphics& g = ui.g;
  Exercise& ex = p.exercise;
  MouseShow(ui, false);
  // The taquet tracks and the drawing area afresh.
  // NOTE: the full-screen viewport stays for what the exercise draws next.
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  {
    PainterSave save(g);
    g.SetFillStyle(FillStyle::Solid, 7);
    g.Bar(0, 47, 425, 48);
    g.Bar(0, 47, 2, 479);
  }
  DrawHGroove(ui, 0, 45, 425);
  DrawWell(ui, 5, 51, 416, 423);
  // Switch buttons and level label.
  DrawSwitchButtons(p);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  DrawLabel(ui, 323, 22, 86, 17, "Niveau " + std::to_string(p.score.currentLevel) + "/7", 15, true);
  // Choose and load the exercise; a file that cannot be read ends the program.
  std::optional<std::string> name = NextExercise(p);
  if (!name) return false;
  const std::string path = ResolveName(p.folder, *name);
  const OrientationChoice choice =
      p.settings.orientationGiven ? OrientationChoice::kAsGiven : OrientationChoice::kAtRandom;
  DataFileStatus status = LoadExercise(ex, path, choice, p.platform.random);
  if (!status.ok()) EndWithFileError(p.platform, *name, status.dosError);
  // Series label.
  DrawTextStrip(ui, 26, 1, 210, 13, SeriesLabel(p.settings.series), 1, 14, 14, 1);
  // The puzzle for the level.
  PreparePuzzle(ex, p.score.currentLevel, p.platform.random);
  // Views, regions, taquets.
  DrawDrawing(ui, p.render, ex.pupilDrawing, ex.proposedEntities, ex.arrangement);
  SetRegions(ui, ex.arrangement);
  // No label, no tooltip over it: the label's region is live only while the names are shown.
  if (!p.settings.formNamesOn) ui.work.regions[kRegionFormName] = Rect{};
  SetUpTaquets(ui, p.arena, ex.arrangement, p.interaction.taquetLit);
  // The sixteen empty grid cells.
  for (int cell = kFirstCell; cell <= kLastCell; ++cell) {
    const Rect r = GridCellRect(cell);
    DrawWell(ui, r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
  }
  // The first page of the grid, its first cell selected.
  const WorkSettings ws = SettingsOf(p);
  p.render.gridPage = 0;
  p.render.gridCursor = kFirstGridCell;
  DrawGrid(ui, p.render, ex, ws, 0);
  SelectGridCell(ui, p.render, ex, ws, 0, kFirstGridCell);
  p.render.nothingSelected = false;
  // Lines and crosses.
  const CrossSet& c = ui.work.sprites.crosses;
  if (p.session.linesOn) DrawAllLines(ui, c.frontX, c.frontY, c.profileX, ex.arrangement);
  DrawCrosses(ui, c);
  return true;
}

}  // namespace zr
