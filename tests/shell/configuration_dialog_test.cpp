// The configuration dialog of option #, its screens as text, its refusals, and PLANOVIA.CFG.
#include "shell/configuration_dialog.h"

#include <gtest/gtest.h>

#include "launch_fixture.h"

namespace zr {
namespace {

// Drives the configuration dialog from scripted answers and compares what it shows, what it writes
// and what it returns. Each dialog test starts a LaunchRun on a temporary folder; the run saves
// the screen just before it gives each answer, so screens[i] is what the user saw when answering
// with entry i. The screen helpers and this 64-dash rule supply the expected text. The file is
// read back as raw bytes, so padding and line ending count as much as the values.
const std::string kRule(64, '-');

// Used for the opening question and again after a refused summary. Expected leaves the unlisted
// rows empty and ExpectScreen compares all of them, so text left over from an earlier screen fails
// the test too.
ScreenRows FirstScreen() {
  return Expected({
      {1, "ZERUROZOD : Configuration"},
      {2, kRule},
      {3, "Cette fonction permet de modifier la configuration de ZERUROZOD"},
      {5, "La configuration sera sauvegardée sur le disque dans le fichier PLANOVIA.CFG"},
      {7, kRule},
      {9, "Voulez-vous :"},
      {10, "              - Modifier la configuration actuelle.  (M)"},
      {11, "              - Revenir aux valeurs par défaut.      (R)"},
  });
}

// Rows 21 and 22 repeat the answers already given, fixed here as M and 7. This helper therefore
// fits only a run that chose those two values.
ScreenRows TimeLimitScreen() {
  return Expected({
      {1, "ZERUROZOD : Configuration"},
      {2, kRule},
      {3, "Temps limite.                                <défaut 0=illimité>"},
      {5, "Vous pouvez souhaiter que le logiciel s'arrête automatiquement"},
      {6, "après un certain temps d'utilisation."},
      {8, "La valeur 0 indique une durée illimitée."},
      {10, "Choisissez la durée en minutes  0 ou (15 à 180) :"},
      {21, "Option                : Moyen"},
      {22, "Rigueur de Notation   : 7"},
  });
}

// Same dependence on the run's answers, with row 23 added once a limit of 30 minutes has been
// accepted.
ScreenRows ExerciseLimitScreen() {
  return Expected({
      {1, "ZERUROZOD : Configuration"},
      {2, kRule},
      {3, "Nombre d'exercices.                         <défaut 0=illimité>"},
      {5, "Vous pouvez souhaiter que le logiciel s'arrête automatiquement"},
      {6, "après un certain nombre d'exercices."},
      {8, "La valeur 0 indique un nombre illimité."},
      {10, "Choisissez le nombre maximum d'exercices 0 ou (10 à 99) :"},
      {21, "Option                : Moyen"},
      {22, "Rigueur de Notation   : 7"},
      {23, "Limite de temps (min) : 30"},
  });
}

TEST_F(LaunchFolder, DialogScreensRefusalsAndTheFileWritten) {
  // The starting file differs from the coming answers in series, rigour, both limits and the
  // second switch, so a dialog that left the old line in place could not pass.
  PutConfiguration("F5  0 0OOO\r\n");
  // Sixteen answers for sixteen questions, refused ones included, because each refusal makes the
  // console wait again. Adding or removing an answer shifts every later index into the saved
  // screens.
  LaunchRun run({"key M", "key m", "key 7", "line 14", "line 181", "line abc", "line 30", "line 9",
                 "line 100", "line 20", "key x", "key O", "key N", "key O", "key O", "key Enter"});
  const LaunchAction a = run.Run(Folder(), {"#"});
  EXPECT_EQ(a.next, LaunchNext::Exit);
  EXPECT_EQ(a.exitStatus, 0);
  // The line has fixed columns: series M, rigour 7, minutes on three places (" 30"), exercises on
  // two ("20"), then the three switches O, N, O. The lower-case m typed for the series is stored
  // as a capital.
  EXPECT_EQ(Configuration(), "M7 3020ONO\r\n");
  ASSERT_EQ(run.screens.size(), 16u);
  const auto& s = run.screens;
  ExpectScreen(s[0], FirstScreen(), "first screen");
  ExpectScreen(s[1],
               Expected({
                   {1, "ZERUROZOD : Configuration"},
                   {2, kRule},
                   {3, "Option de difficulté.                            <défaut Facile>"},
                   {5, "Choisissez  Facile, Moyen, Difficile : F/M/D :"},
               }),
               "after M: the series");
  ExpectScreen(s[2],
               Expected({
                   {1, "ZERUROZOD : Configuration"},
                   {2, kRule},
                   {3, "Rigueur de Notation.                                  <défaut 5>"},
                   {5, "Cette variable est réglée à 5 par défaut."},
                   {6, "Vous pouvez la réduire jusqu'à 1 pour une notation plus clémente,"},
                   {7, "        ou l'augmenter jusqu'à 9 pour une notation très rigoureuse."},
                   {8, "                     la valeur 0 supprimera complètement la notation."},
                   {10, "La durée prévue pour chaque exercice est liée à cette donnée."},
                   {11, "La valeur 1 accorde  5 min par exercice."},
                   {12, "          5 accorde  2 min par exercice (défaut)."},
                   {13, "          9 accorde  1 min par exercice."},
                   {15, "Choisissez la rigueur de notation   0 à 9 :"},
                   {21, "Option                : Moyen"},
               }),
               "the rigour, the series named below");
  // 14 and 181 bring the screen back; "abc" is asked again in place.
  for (int i = 3; i <= 6; ++i)
    ExpectScreen(s[i], TimeLimitScreen(), "time limit " + std::to_string(i));
  // Screen 7 is the first request; 8 and 9 follow the refusals of 9 and 100, which lie just
  // outside 10 to 99. The accepted 20 shows only from screen 10 on.
  for (int i = 7; i <= 9; ++i)
    ExpectScreen(s[i], ExerciseLimitScreen(), "count " + std::to_string(i));
  // The three switches share one screen that grows downwards, so this copy is kept and extended
  // below instead of being rebuilt.
  ScreenRows switches = Expected({
      {1, "ZERUROZOD : Configuration"},
      {2, kRule},
      {3, "Lignes de correspondance                            <défaut Oui>"},
      {5, "Souhaitez-vous des lignes de correspondance visibles au démarrage ? O/N :"},
      {21, "Option                : Moyen"},
      {22, "Rigueur de Notation   : 7"},
      {23, "Limite de temps (min) : 30"},
      {24, "Nbre d'exercices      : 20"},
  });
  ExpectScreen(s[10], switches, "the first switch");
  ExpectScreen(s[11], switches, "X refused, asked again in place");
  // Vector indexes start at 0 while Expected counts rows from 1, so switches[4] is row 5. By the
  // third switch, the answers O and N stand after their questions, with a rule between blocks.
  // Screen 12, the second switch, is not compared, but its text is covered here because it stays
  // visible.
  switches[4] += " O";
  switches[5] = kRule;
  switches[6] = "Info-Bulles (guide souris)                          <défaut Oui>";
  switches[8] = "Souhaitez-vous les info-Bulles visibles au démarrage ?              O/N : N";
  switches[9] = kRule;
  switches[10] = "Nom des Formes                                      <défaut Oui>";
  switches[12] = "Souhaitez-vous les Noms des formes visibles au démarrage ? O/N :";
  ExpectScreen(s[13], switches, "the third switch");
  // The summary pads the minutes to three places, hence two spaces before 30, whereas the running
  // recap printed them unpadded. The switches read "avec" for O and "sans" for N.
  ExpectScreen(s[14],
               Expected({
                   {1, "ZERUROZOD : Configuration"},
                   {2, kRule},
                   {5, "Option                   : Moyen"},
                   {6, "Rigueur de Notation      : 7"},
                   {7, "Limite de temps (min)    :  30"},
                   {8, "Nbre d'exercices         : 20"},
                   {9, "Lignes de correspondance : avec"},
                   {10, "Info-Bulles              : sans"},
                   {11, "Nom des formes           : avec"},
                   {15, "Confirmez-vous ces choix ? O/N :"},
               }),
               "the summary");
  ExpectScreen(s[15],
               Expected({
                   {4, "Le programme va s'interrompre."},
                   {5, "Au lancement, ZERUROZOD adoptera ces paramètres de fonctionnement."},
                   {7, "Appuyez sur une touche ..."},
               }),
               "the last screen");
  EXPECT_EQ(run.backend.ConsoleScreen().ColourAt(0, 0), 0x07) << "light grey on black";
}

// The limits the dialog takes, and what it writes for them.
TEST_F(LaunchFolder, LimitsTakenAtTheEndsOfTheirRanges) {
  struct Case {
    const char* minutes;
    const char* exercises;
    const char* line;
  };
  // Each row pairs the two limits with the exact line expected. For example, 180 and 99 fill their
  // columns and give F, 0, 180, 99, OOO with no blanks, while 0 and 0 need two blanks and one.
  const Case cases[] = {
      {"0", "0", "F0  0 0OOO\r\n"},
      {"15", "10", "F0 1510OOO\r\n"},
      {"180", "99", "F018099OOO\r\n"},
  };
  // All three cases share one folder, so the second and third runs start with the file left by the
  // previous case and must replace its contents.
  for (const Case& c : cases) {
    // Answer 5 is the first switch and answer 8 confirms the summary, which is why the checks
    // below read screens 5 and 8. The leading dash in "-#" is accepted as part of the option.
    LaunchRun run({"key M", "key F", "key 0", std::string("line ") + c.minutes,
                   std::string("line ") + c.exercises, "key O", "key O", "key O", "key O",
                   "key Space"});
    EXPECT_EQ(run.Run(Folder(), {"-#"}).exitStatus, 0);
    EXPECT_EQ(Configuration(), c.line) << c.minutes << " " << c.exercises;
    ASSERT_EQ(run.screens.size(), 10u);
    EXPECT_EQ(run.screens[8][5], "Rigueur de Notation      : pas de notation");
    // A zero limit is shown in words. The recap has no space after its colon but the summary does,
    // so the two expected strings differ on purpose.
    if (std::string(c.minutes) == "0") {
      EXPECT_EQ(run.screens[8][6], "Limite de temps (min)    : pas de limite");
      EXPECT_EQ(run.screens[8][7], "Nbre d'exercices         : pas de limite");
      EXPECT_EQ(run.screens[5][22], "Limite de temps (min) :pas de limite");
    }
  }
}

TEST_F(LaunchFolder, AnswerNoAtTheSummaryStartsAgainAndResetGoesOnWithTheDefaults) {
  PutConfiguration("D918099NNO\r\n");
  // The first three N answers set the switches and the fourth refuses the summary. The dialog then
  // returns to its first question, where R ends it.
  LaunchRun run(
      {"key M", "key D", "key 9", "line 0", "line 0", "key N", "key N", "key N", "key N", "key R"});
  const LaunchAction a = run.Run(Folder(), {"/#"});
  ASSERT_EQ(run.screens.size(), 10u);
  ExpectScreen(run.screens[9], FirstScreen(), "N starts again");
  // Unlike a saved configuration, which exits, a reset lets the program start. The settings must
  // then look like a launch without parameters: option blank, no forced series.
  EXPECT_EQ(a.next, LaunchNext::Start);
  EXPECT_EQ(Configuration(), "(none)") << "R deletes the file";
  EXPECT_EQ(run.settings.launchOption, ' ');
  EXPECT_FALSE(run.settings.seriesForced);
  EXPECT_FALSE(run.settings.configurationIgnored) << "nothing left to ignore";
}

TEST_F(LaunchFolder, ResetWithoutAFileGoesOn) {
  // Lower-case r is accepted as well, and having no file to delete does not count as a failed
  // reset.
  LaunchRun run({"key r"});
  EXPECT_EQ(run.Run(Folder(), {"#"}).next, LaunchNext::Start);
}

TEST_F(LaunchFolder, AFileThatCannotBeWrittenIsSaidAndEndsWithAnError) {
  // This subfolder is never created, so the file cannot be opened for writing even though its
  // parent exists.
  const std::string missing = Folder() + "/absent";
  LaunchRun run({"key M", "key F", "key 5", "line 0", "line 0", "key O", "key O", "key O", "key O",
                 "key Enter"});
  const LaunchAction a = run.Run(missing, {"#"});
  EXPECT_EQ(a.next, LaunchNext::Exit);
  EXPECT_NE(a.exitStatus, 0);
  ASSERT_EQ(run.screens.size(), 10u);
  EXPECT_EQ(run.screens[9][3], "Le fichier PLANOVIA.CFG n'a pas pu être enregistré :");
  // The word searched for comes from the closing screen of a successful save. It must appear on no
  // row, or the user would be told both that saving failed and that the choices will apply.
  for (const std::string& row : run.screens[9])
    EXPECT_EQ(row.find("adoptera"), std::string::npos) << row;
}

}  // namespace
}  // namespace zr
