// Start-up, the session loop over exercises, and the end of the exercise program.
#include "shell/session_loop.h"

#include <cstdio>

#include "exercise/decoy_file.h"
#include "interaction/run_exercise.h"
#include "interaction/work_screen.h"
#include "platform/console.h"
#include "platform/cp850.h"
#include "platform/files.h"
#include "scoring/grade.h"
#include "scoring/level_progression.h"
#include "scoring/level_rules.h"
#include "session/configuration.h"
#include "session/guides.h"
#include "session/results_report.h"
#include "session/session_clock.h"
#include "session/session_journal.h"
#include "session/session_results.h"
#include "shell/command_line.h"
#include "shell/launch_options.h"
#include "title/colour_table.h"
#include "title/fades.h"
#include "title/logo_screen.h"
#include "title/title_picture.h"
#include "toolkit/input.h"
#include "toolkit/key_codes.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"
#include "workscreen/start_dialog.h"

namespace zr {

namespace {

constexpr int kStartDialogWidth = 300, kStartDialogHeight = 180, kStartDialogColour = 2;
constexpr int kViewerLevel = 2;  // the drawing viewer's session works at this level
// A temporary this old is no rewrite at work, in this session or a classmate's: its program was
// killed before it took its name.
constexpr int kStaleTemporarySeconds = 60;

// The working screens show palette entry 0 as white and 15 as black: the drawing area, in colour
// 0, looks like paper and strokes in colour 15 like ink.
void ExchangeBlackAndWhite(Graphics& g) {
  g.SetPalette(0, 63);
  g.SetPalette(15, 0);
}

void NormalBlackAndWhite(Graphics& g) {
  g.SetPalette(0, 0);
  g.SetPalette(15, 63);
}

void ClearWholeScreen(Graphics& g) {
  g.SetFillStyle(FillStyle::Solid, 0);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  g.ClearViewPort();
}

// Tells the pupil that the series has no exercise, in the program's message box.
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

// The decoy file is required: without it the program cannot prepare the puzzles.
[[noreturn]] void EndForMissingDecoys(Planovia& p, int dosError) {
  p.ui.g.CloseGraph();
  ConsoleDevice& console = p.platform.Console();
  ConsoleClear(console);
  ConsoleGotoXY(console, 1, 5);
  ConsoleWriteLine(console, "Un fichier est absent");
  p.platform.Delay(2000);
  EndWithFileError(p.platform, "planovia.usi", dosError != 0 ? dosError : kDosFileNotFound);
}

// The level window before the first exercise at a new level, inside a pause of the clock.
void AnnounceLevel(Planovia& p) {
  if (p.score.currentLevel == p.score.announcedLevel) return;
  FlushKeyboard(p.ui);
  BeginPause(p.platform, p.score);
  // No tooltip may open while the window is shown.
  p.ui.work.pendingCommand = Command::None;
  p.ui.work.tooltipsHeld = true;
  const bool tooltips = p.ui.work.tooltips.on;
  p.ui.work.tooltips.on = false;
  MouseSetShape(p.ui, p.ui.toolkit.shapes.arrow, CursorMode::Normal);
  ShowLevelWindow(p.ui, p.score.currentLevel);
  MouseShow(p.ui, true);
  ForceRegionRefresh(p.ui);
  p.ui.work.tooltips.on = tooltips;
  EndPause(p.platform, p.score);
  p.score.announcedLevel = p.score.currentLevel;
}

// The end of the session: the last grade, the report, and the closing picture or fade.
void CloseSession(Planovia& p) {
  Graphics& g = p.ui.g;
  p.session.endOfSession = true;
  UpdateGrade(p.ui, p.score, p.rules, true);
  FlushJournal(p.platform, p.score, p.session.journal);
  // The file has its final record: a stop signal from here on only ends the program.
  p.platform.beforeStop = nullptr;
  ShowResultsReport(p.ui, p.score,
                    p.session.scoringShown ? NoteDisplay::Shown : NoteDisplay::Hidden);
  if (p.session.farewellPicture) {
    NormalBlackAndWhite(g);
    ShowTitlePicture(p.ui, p.title, p.folder);
    ExchangeBlackAndWhite(g);
  } else {
    FadeOut(p.ui, p.title);
  }
}

}  // namespace

void SetWorkingPalette(Planovia& p) {
  ApplyColourTable(p.ui.g);
  ExchangeBlackAndWhite(p.ui.g);
}

void StartScreen(Planovia& p) {
  SessionState& s = p.session;
  Graphics& g = p.ui.g;
  g.InitGraph();
  SetAllBlack(p.ui, p.title);
  BuildPictures(p.ui);
  StartMouse(p.ui);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  p.render = RenderState{};
  s.endOfSession = false;
  s.scoringShown = true;
  s.linesOn = p.settings.linesDefault = true;
  p.score.announcedLevel = 0;
  p.score.perspectiveCalls = p.score.perspectivePenalties = 0;
  p.ui.work.pendingCommand = Command::None;
  p.ui.work.tooltipsHeld = false;
}

void ReadLaunchSettings(Planovia& p) {
  SessionSettings& settings = p.settings;
  ReadStartConfiguration(settings, p.folder);
  p.session.linesOn = settings.linesDefault;
  p.ui.work.tooltips.on = p.ui.work.tooltips.saved = settings.tooltipsOn;
}

void StartScoring(Planovia& p, const std::string& pupilName, char series, int level) {
  p.session.pupilName = pupilName;
  p.settings.series = series;
  p.score.currentLevel = static_cast<int8_t>(level);
  p.rules.rigour = p.settings.rigour;
  p.rules.texts = &p.appreciations;
  ApplyRigour(p.settings.rigour, p.rules.coefficients, p.session.scoringShown);
  StartRecord(p.score, pupilName, series, p.settings.rigour, p.settings.resultsDirectory);
  StartSessionClock(p.platform, p.score);
  StartLevels(p.score, level);
  // From here a stop signal leaves the results file whole and up to date.
  p.platform.beforeStop = [&p] {
    p.session.endOfSession = true;
    UpdateGradeBeforeStop(p.platform, p.score, p.rules);
    // Stopped while the correction is shown, the exercise has had its verdict: failed twice.
    EndJournalExercise(p.platform, p.score, p.session.journal,
                       p.interaction.correctionMode ? JournalVerdict::Failed : JournalVerdict::Left,
                       p.interaction.perspectiveOpened);
    FlushJournal(p.platform, p.score, p.session.journal);
  };
  // The results file exists from the start of the session, before any exercise.
  UpdateGrade(p.ui, p.score, p.rules, false);
}

bool PrepareCatalogue(Planovia& p) {
  SetToolButtonRecords(p.ui);
  char& series = p.settings.series;
  // The drawing viewer without a series comes back to its drawing after each check.
  const bool noSeries = series != 'F' && series != 'M' && series != 'D';
  if (p.settings.launchOption == '@' && noSeries) return true;
  if (series != 'F' && series != 'M' && series != 'D') series = 'F';
  BuildCatalogue(p.catalogue, p.folder.empty() ? "." : p.folder, series, p.platform.random);
  // Said once, for the teacher: the pupil only ever sees the exercises that can be done.
  for (const std::string& name : p.catalogue.unusable)
    std::fprintf(stderr, "%s: left out, no entity to complete in its views\n", name.c_str());
  if (p.catalogue.count == 0) {
    SayCatalogueEmpty(p);
    return false;
  }
  return true;
}

bool StartSession(Planovia& p) {
  Graphics& g = p.ui.g;
  p.settings.resultsDirectory =
      p.platform.resultsStore ? p.platform.resultsStore->Where() : p.folder;
  StartScreen(p);
  DrawLogoScreen(p.ui);
  FadeIn(p.ui, p.title);
  // The folder is listed once the first frames are up (a school's network folder can be slow);
  // only what this program writes there: results files, journals and the configuration file.
  RemoveStaleTemporaries(p.folder, {"*.NOT", "*.JRN", kConfigurationFile}, kStaleTemporarySeconds);
  p.appreciations = LoadAppreciations(p.platform, p.folder);
  ReadLaunchSettings(p);
  TimedWait(p.ui, p.title);
  FadeOut(p.ui, p.title);
  ClearWholeScreen(g);
  SetWorkingPalette(p);
  FadeIn(p.ui, p.title);
  if (p.settings.launchOption == '@') {
    StartScoring(p, "essai", p.settings.series, kViewerLevel);
  } else {
    // A series from the command line or from PLANOVIA.CFG is the only one the pupil can take.
    const StartAnswers answers = StartDialog(p.ui, kStartDialogWidth, kStartDialogHeight,
                                             "ZERUROZOD", kStartDialogColour, p.settings.series);
    StartScoring(p, answers.pupilName, answers.series, answers.currentLevel);
  }
  return PrepareCatalogue(p);
}

void ResetExerciseState(Planovia& p) {
  p.interaction = InteractionState{};
  p.render.colourByKind = true;
  p.render.thickContours = false;
  p.render.dimmed = false;
  p.session.linesOn = p.settings.linesDefault;
  if (!RulesOfLevel(p.score.currentLevel).formNamesAllowed) p.settings.formNamesOn = false;
  ClearExerciseDrawings(p.exercise);
}

void EndProgram(Planovia& p) {
  Graphics& g = p.ui.g;
  MouseShow(p.ui, false);
  ClearWholeScreen(g);
  NormalBlackAndWhite(g);
  const bool skip = KeyPressed(p.ui) && ReadKeyCode(p.ui) == kKeyEsc;
  if (!skip) {
    DrawLogoScreen(p.ui);
    FadeIn(p.ui, p.title);
    TimedWait(p.ui, p.title);
    FadeOut(p.ui, p.title);
  }
  g.CloseGraph();
  p.platform.NoSound();
  p.arena.Empty();
}

LaunchAction RunLaunchStage(Planovia& p, const std::vector<std::string>& parameters) {
  // The generator was seeded from the clock when the platform started.
  p.exercise.exerciseFileName.clear();
  p.exercise.orientationIndex = 0;
  p.exercise.arrangement = 1;
  // The launch option runs in text mode, before graphics: help, configuration, drawing viewer.
  return RunLaunchOption(p.platform, p.settings, p.exercise, p.folder, parameters);
}

void CarryLaunchChoices(const Planovia& from, Planovia& to) {
  to.settings = from.settings;
  to.folder = from.folder;
  to.exercise.exerciseFileName = from.exercise.exerciseFileName;
  to.exercise.orientationIndex = from.exercise.orientationIndex;
  to.exercise.arrangement = from.exercise.arrangement;
}

int RunPlanovia(Planovia& p, const std::vector<std::string>& parameters) {
  const LaunchAction launch = RunLaunchStage(p, parameters);
  if (launch.next == LaunchNext::Exit) return launch.exitStatus;
  return RunSessionStage(p);
}

int RunSessionStage(Planovia& p) {
  BuildFadeTable(p.title.fadeTable);
  if (!StartSession(p)) {
    EndProgram(p);
    return kDosFileNotFound;
  }
  // Everything allocated from here on belongs to one exercise.
  p.arena.Empty();
  DrawWorkScreen(p);
  // On the working screen Ctrl-C asks the quit question, as the window's close button does.
  p.platform.interruptAsksToQuit = true;
  {
    const std::string path = ResolveName(p.folder, "planovia.usi");
    DataFileStatus status = LoadDecoyTable(path, p.exercise.decoyTable);
    if (!status.ok()) EndForMissingDecoys(p, status.dosError);
  }
  // One exercise after another until the session ends; the limits are tested between them.
  while (!p.session.endOfSession) {
    p.arena.Empty();
    ResetExerciseState(p);
    if (!SetUpExercise(p)) break;
    AnnounceLevel(p);
    FlushKeyboard(p.ui);
    BeginJournalExercise(p.platform, p.score, p.session.journal, p.exercise.exerciseFileName,
                         p.exercise.orientationIndex, p.exercise.arrangement, p.score.currentLevel);
    RunExercise(p);
    // Ended without a verdict: the session ends meanwhile (the check wrote the other outcomes).
    EndJournalExercise(p.platform, p.score, p.session.journal, JournalVerdict::Left,
                       p.interaction.perspectiveOpened);
    ++p.score.exercisesDone;
    UpdateGrade(p.ui, p.score, p.rules, p.session.endOfSession);
    CheckTimeLimit(p.ui, p.score, p.settings.timeLimitMinutes, p.session.endOfSession);
    CheckExerciseLimit(p.ui, p.score, p.settings.exerciseLimit, p.session.endOfSession);
  }
  p.platform.interruptAsksToQuit = false;
  CloseSession(p);
  EndProgram(p);
  return ResultsExitCode(p.score);
}

}  // namespace zr
