// Start-up, the session loop over exercises, and the end of the exercise
// program.
#include "shell/session_loop.h"

#include "exercise/decoy_file.h"
#include "platform/console.h"
#include "platform/cp850.h"
#include "platform/files.h"
#include "session/configuration.h"
#include "shell/command_line.h"
#include "interaction/run_exercise.h"
#include "interaction/work_screen.h"
#include "title/colour_table.h"
#include "toolkit/input.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"

namespace zr {

namespace {

// The working screens show palette entry 0 as white and 15 as black: the
// drawing area, in colour 0, looks like paper and strokes in colour 15 like
// ink.
void ExchangeBlackAndWhite(Graphics& g) {
  g.SetPalette(0, 63);
  g.SetPalette(15, 0);
}

void NormalBlackAndWhite(Graphics& g) {
  g.SetPalette(0, 0);
  g.SetPalette(15, 63);
}

// Tells the pupil that the series has no exercise, in the program's message
// box.
void SayCatalogueEmpty(Planovia& p) {
  MessageLines lines;
  lines[1] = Cp("Aucun exercice de la série ");
  lines[1] += p.settings.series;
  lines[2] = Cp("n'est présent dans le dossier de travail");
  lines[3] = "(";
  lines[3] += p.settings.series;
  lines[3] += "*.PLV).";
  MessageBox(p.ui, 320, 240, "ZERUROZOD", 4, lines, MessageAlign::Centred);
  FlushKeyboard(p.ui);
}

// The decoy file is required: without it the program cannot prepare the
// puzzles.
[[noreturn]] void EndForMissingDecoys(Planovia& p, int dosError) {
  p.ui.g.CloseGraph();
  ConsoleDevice& console = p.platform.Console();
  ConsoleClear(console);
  ConsoleGotoXY(console, 1, 5);
  ConsoleWriteLine(console, "Un fichier est absent");
  p.platform.Delay(2000);
  std::exit(dosError != 0 ? dosError : kDosFileNotFound);
}

}  // namespace

bool StartSession(Planovia& p, const std::vector<std::string>& parameters) {
  SessionState& s = p.session;
  Graphics& g = p.ui.g;
  // 1-2. The generator was seeded from the clock when the platform started.
  p.exercise.exerciseFileName.clear();
  p.exercise.orientationIndex = 0;
  p.exercise.arrangement = 1;
  // 3-5.
  ParseCommandLine(p.settings, parameters);
  g.InitGraph();
  p.settings.resultsDirectory = p.folder;
  // 6. Sprite and tool-button pictures, drawn on the screen and captured.
  BuildPictures(p.ui);
  // 7-9.
  StartMouse(p.ui);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  p.render = RenderState{};
  // 10. Settings to their start values (the SessionState defaults).
  s.endOfSession = false;
  s.announcedLevel = 0;
  s.linesOn = p.settings.linesDefault = true;
  s.scoringShown = true;
  // 13. A series given at launch wins over the configuration file.
  if (p.settings.seriesForced)
    p.settings.series = p.settings.launchOption;
  else
    ReadConfiguration(p.settings, p.folder);
  s.linesOn = p.settings.linesDefault;
  // 15. From here on, entry 0 shows white and entry 15 black.
  g.ClearViewPort();
  ApplyColourTable(g);
  ExchangeBlackAndWhite(g);
  // 16. The start dialog chooses name, series and level; until it exists the
  // session starts at level 1 of the series given (Facile when none was).
  char& series = p.settings.series;
  if (series != 'F' && series != 'M' && series != 'D') series = 'F';
  s.pupilName = "essai";
  s.currentLevel = 1;
  // 20.
  s.startLevel = s.arrivalLevel = s.maximumLevel = s.currentLevel;
  s.firstTrySuccesses = s.secondTrySuccesses = s.failures = 0;
  // 22.
  SetToolButtonRecords(p.ui);
  BuildCatalogue(p.catalogue, p.folder.empty() ? "." : p.folder, series, p.platform.random);
  if (p.catalogue.count == 0) {
    SayCatalogueEmpty(p);
    return false;
  }
  return true;
}

void ResetExerciseState(Planovia& p) {
  InteractionState& in = p.interaction;
  in = InteractionState{};
  p.render.colourByKind = true;
  p.render.thickContours = false;
  p.render.dimmed = false;
  p.session.linesOn = p.settings.linesDefault;
  if (p.score.currentLevel >= 6) p.settings.formNamesOn = false;
  ClearExerciseDrawings(p.exercise);
}

void EndProgram(Planovia& p) {
  Graphics& g = p.ui.g;
  MouseShow(p.ui, false);
  g.SetFillStyle(FillStyle::Solid, 0);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  g.ClearViewPort();
  NormalBlackAndWhite(g);
  p.platform.Delay(0);
  g.CloseGraph();
  p.arena.Empty();
}

int RunPlanovia(Planovia& p, const std::vector<std::string>& parameters) {
  if (!StartSession(p, parameters)) {
    EndProgram(p);
    return kDosFileNotFound;
  }
  // 3. Everything allocated from here on belongs to one exercise.
  p.arena.Empty();
  DrawWorkScreen(p);
  // 5. The decoy shapes, required.
  {
    const std::string path = ResolveName(p.folder, "planovia.usi");
    DataFileStatus status = LoadDecoyTable(path, p.exercise.decoyTable);
    if (!status.ok()) EndForMissingDecoys(p, status.dosError);
  }
  // 6. One exercise after another until the session ends.
  while (!p.session.endOfSession) {
    p.arena.Empty();
    ResetExerciseState(p);
    if (!SetUpExercise(p)) break;
    FlushKeyboard(p.ui);
    RunExercise(p);
    ++p.session.exercisesDone;
  }
  EndProgram(p);
  return 0;
}

}  // namespace zr
