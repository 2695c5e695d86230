// The launch options in text mode: the help pages as text, the drawing viewer's answers and
// screens, option 0, and what each tells the start-up to do.
#include "shell/launch_options.h"

#include <gtest/gtest.h>

#include "launch_fixture.h"
#include "shell/console_questions.h"
#include "shell/drawing_viewer.h"

namespace zr {
namespace {

// Checks the launch options at two levels: the functions that turn a typed answer into a file name
// or number are called directly, and whole launches are run through LaunchRun with scripted
// answers. A launch is judged by the action it returns, by the settings and exercise it fills in,
// and by the screens saved before each answer. Launches of the drawing viewer need a folder with
// real drawings, while the help and the plain options run with an empty folder name.
TEST(LaunchHelp, SixPagesAsWrittenThenTheProgramEnds) {
  // Six different keys, one per page, show that letters, Space, an arrow and Enter all turn the
  // page. Esc is kept for the last page, so nothing here tells whether it would leave earlier.
  LaunchRun run({"key Enter", "key a", "key Space", "key Down", "key x", "key Esc"});
  const LaunchAction a = run.Run("", {"?"});
  EXPECT_EQ(a.next, LaunchNext::Exit);
  EXPECT_EQ(a.exitStatus, 0);
  ASSERT_EQ(run.screens.size(), 6u);
  const std::string more = "SUITE  ---->  enfoncez une touche";
  // The prompt begins in column 45 of row 24, after 44 blanks. Page 5 uses that row for its own
  // text, so it waits for a key without showing the prompt.
  const auto bottom = [](const std::string& text) { return std::string(44, ' ') + text; };
  ExpectScreen(run.screens[0],
               Expected({
                   {1, std::string(31, ' ') + "PERSONNALISATION"},
                   {6, "ZERUROZOD est configuré par défaut pour le fonctionnement suivant :"},
                   {8, "   - au début d'une session, le niveau de difficulté peut être"},
                   {9, "     modifié par simple choix à la souris ;"},
                   {11, "   - la notation est réglée pour une rigueur moyenne."},
                   {15, "ZERUROZOD peut également être paramétré par vos soins"},
                   {16, "de la manière suivante :"},
                   {24, bottom(more)},
               }),
               "page 1");
  ExpectScreen(run.screens[1],
               Expected({
                   {4, "Si vous lancez le logiciel avec la commande PLANOVIA F"},
                   {6, "   seul le niveau FACILE sera accessible."},
                   {10, "De même :"},
                   {12, "   PLANOVIA M   impose le niveau MOYEN"},
                   {14, "   PLANOVIA D   impose le niveau DIFFICILE"},
                   {24, bottom(more)},
               }),
               "page 2");
  ExpectScreen(run.screens[2],
               Expected({
                   {1, "PLANOVIA #"},
                   {3, "donne accès à un menu spécial de configuration."},
                   {5, "Vous pourrez dans ce menu :"},
                   {7, "  1- sélectionner la difficulté de manière constante :"},
                   {8, "          Facile, Moyen ou Difficile"},
                   {9, "  2- modifier la rigueur de notation (en + ou -)"},
                   {10, "  3- régler un temps limite d'utilisation"},
                   {11, "  4- indiquer un nombre maximum d'exercices"},
                   {12, "  5- désactiver les lignes de correspondance"},
                   {13, "  6- désactiver les info-bulles"},
                   {14, "  7- désactiver l'affichage du nom des formes."},
                   {16, "Ces renseignements seront enregistrés dans un fichier, et réutilisés"},
                   {17, "à chaque lancement ultérieur de ZERUROZOD."},
                   {19, "(Les paramètres de lancement éventuels F M D mentionnés précédemment"},
                   {20, "demeureront cependant prioritaires.)"},
                   {22, "Il sera toujours possible de modifier ce fichier de configuration ou de"},
                   {23, "revenir à la configuration d'origine."},
                   {24, bottom(more)},
               }),
               "page 3");
  ExpectScreen(
      run.screens[3],
      Expected({
          {4, "PLANOVIA 0"},
          {7, "Cette commande permet de lancer Zerurozod en ignorant le fichier de paramétrage"},
          {8, "si celui-ci existe."},
          {24, bottom(more)},
      }),
      "page 4");
  ExpectScreen(
      run.screens[4],
      Expected({
          {4, "Remarque complémentaire :"},
          {7, "Les résultats du passage d'un élève sont enregistrés sur le disque"},
          {8, "dans un fichier de nom unique."},
          {10, "Si plusieurs élèves portent le même nom (ou si le même élève passe"},
          {11, "plusieurs fois), les fichiers créés porteront une terminaison 01,02,03, etc."},
          {13, "De même, si pour une raison quelconque (involontaire ou non),"},
          {14, "l'ordinateur s'arrête brutalement,"},
          {15, "l'élève qui recommence une séance aura 2 fichiers créés à son nom."},
          {19, "Rappel :"},
          {21, "L'utilitaire RELEVO permet de relire les résultats des élèves."},
          {23, "Il vous appartient d'effacer régulièrement du disque ces fichiers résultats"},
          {24, "(extension .NOT)."},
      }),
      "page 5, without SUITE");
  ExpectScreen(run.screens[5],
               Expected({
                   {4, "Le logiciel va s'arrêter après cet écran d'aide."},
                   {7, "Vous pouvez le relancer avec l'une des commandes suivantes :"},
                   {10, "PLANOVIA F     niveau Facile"},
                   {11, "PLANOVIA M     niveau Moyen"},
                   {12, "PLANOVIA D     niveau Difficile"},
                   {13, "PLANOVIA #     réglage configuration"},
                   {14, "PLANOVIA 0     ignorer configuration"},
                   {15, "PLANOVIA ?     ce guide"},
                   {17, "PLANOVIA       sans paramètre"},
                   {19, "  Pour cette dernière commande (sans paramètre),"},
                   {20, "  le fichier de configuration, s'il existe, est alors pris en compte."},
                   {24, bottom("C'est à vous !")},
               }),
               "page 6");
  // Now reads the console after the run has ended. The saved screens cannot show this, since the
  // last of them was taken before the final key.
  for (const std::string& row : run.Now()) EXPECT_EQ(row, "") << "the screen is left clear";
}

TEST(DrawingViewerAnswers, NameOrientationAndArrangement) {
  // Letters are raised to capitals, blanks, signs and accented letters are dropped, and the name
  // is cut at eight characters before .PLV is added. A typed extension is not recognised: m01.plv
  // loses its dot and becomes M01PLV.PLV. An answer with nothing usable leaves just .PLV.
  const std::pair<const char*, const char*> names[] = {
      {"f 1", "F1.PLV"},         {"d-47.x", "D47X.PLV"}, {"abcdefghijk", "ABCDEFGH.PLV"},
      {"m01.plv", "M01PLV.PLV"}, {"", ".PLV"},           {"é*", ".PLV"},
      {"Fbloc", "FBLOC.PLV"},
  };
  for (const auto& [answer, file] : names) EXPECT_EQ(DrawingFileName(answer), file) << answer;
  // Valid values run from 0 to 23, and anything else gives 0 instead of an error. A leading blank
  // is tolerated, but 7a is refused whole and not read as 7.
  const std::pair<const char*, int> orientations[] = {
      {"30", 0}, {"", 0}, {"23", 23}, {" 5", 5}, {"x", 0}, {"-1", 0}, {"24", 0}, {"7a", 0},
  };
  for (const auto& [answer, value] : orientations)
    EXPECT_EQ(OrientationAnswer(answer), value) << '"' << answer << '"';
  // The range is 1 to 4 and the fallback is 1. The eleven-digit answer exceeds a 32-bit int, so it
  // must be rejected and not wrap round into a valid choice.
  const std::pair<const char*, int> arrangements[] = {
      {"5", 1}, {"0", 1}, {"", 1}, {"4", 4}, {"2", 2}, {"2x", 1}, {"99999999999", 1},
  };
  for (const auto& [answer, value] : arrangements)
    EXPECT_EQ(ArrangementAnswer(answer), value) << '"' << answer << '"';
  // Blanks are skipped in front of the number but not inside it. The result -1 marks an unusable
  // answer, which keeps it distinct from a typed 0.
  EXPECT_EQ(AnswerNumber("  180"), 180);
  EXPECT_EQ(AnswerNumber("18 0"), -1);
  EXPECT_EQ(AnswerNumber(""), -1);
}

TEST(DrawingViewerSession, AnAbsentDrawingIsAskedAgainThenTheChoiceHoldsForTheSession) {
  // The absent drawing costs an extra question, but the out-of-range orientation 30 does not: it
  // silently becomes 0 and the arrangement is asked next. That makes four answers in all.
  LaunchRun run({"line zz 9", "line fbloc", "line 30", "line 3"});
  const LaunchAction a = run.Run(ZR_FIXTURES "/exercise", {"@"});
  EXPECT_EQ(a.next, LaunchNext::StartViewer);
  EXPECT_EQ(a.drawing, "FBLOC.PLV");
  EXPECT_EQ(a.orientationIndex, 0);
  EXPECT_EQ(a.arrangement, 3);
  // The same choice is stored in three places: the returned action, the exercise, and the
  // settings. The checks keep them in agreement, and the name is the cleaned one, not the fbloc
  // that was typed.
  EXPECT_EQ(run.exercise.exerciseFileName, "FBLOC.PLV");
  EXPECT_EQ(run.exercise.orientationIndex, 0);
  EXPECT_EQ(run.exercise.arrangement, 3);
  EXPECT_TRUE(run.settings.orientationGiven);
  EXPECT_EQ(run.settings.viewerDrawing, "FBLOC.PLV");
  EXPECT_EQ(run.settings.launchOption, '@');
  ASSERT_EQ(run.screens.size(), 4u);
  const ScreenRows question = Expected({
      {8, "Indiquez le nom du dessin que vous souhaitez visualiser (sans l'extension)"},
      {10, "            exemple F1 :"},
  });
  ExpectScreen(run.screens[0], question, "the name");
  // The message goes on row 5 above the unchanged question and quotes the cleaned name, ZZ9.PLV.
  // The refused answer is wiped from row 10, ready for the new one.
  ScreenRows again = question;
  again[4] = "Le dessin ZZ9.PLV est absent du dossier de travail : indiquez un autre nom.";
  ExpectScreen(run.screens[1], again, "asked again, saying why");
  // Each expected screen is built from the previous one because the console is not cleared between
  // questions. The message about ZZ9 therefore stays visible after FBLOC has been found, and the
  // answer appears as typed, in small letters.
  ScreenRows orientation = again;
  orientation[9] += " fbloc";
  orientation[11] = "Il y a 6 vues x 4 orientations. Choisissez de 0 à 23  <0> :";
  ExpectScreen(run.screens[2], orientation, "the orientation");
  // Row 12 keeps the typed 30 although the value used is 0.
  ScreenRows arrangement = orientation;
  arrangement[11] += " 30";
  arrangement[13] = "Il y a 4 possibilités de vues.";
  arrangement[14] = "   1   Face Gauche Dessus";
  arrangement[15] = "   2   Face Droite Dessus";
  arrangement[16] = "   3   Face Gauche Dessous";
  arrangement[17] = "   4   Face Droite Dessous";
  arrangement[19] = "Choisissez de 1 à 4  <1> :";
  ExpectScreen(run.screens[3], arrangement, "the arrangement");
}

TEST(DrawingViewerAnswers, ASingleClosingDigitIsPaddedToTwo) {
  // A zero is inserted only when the name ends in one digit that follows a letter and the result
  // still fits in eight characters. ABCDEF1 grows to eight and is padded; ABCDEFG1 would need nine
  // and is left alone. A name that is only a digit, or whose digit is not last, is unchanged.
  const std::pair<const char*, const char*> names[] = {
      {"F1.PLV", "F01.PLV"},
      {"M7.PLV", "M07.PLV"},
      {"F12.PLV", "F12.PLV"},
      {"FBLOC.PLV", "FBLOC.PLV"},
      {"1.PLV", "1.PLV"},
      {"ABCDEF1.PLV", "ABCDEF01.PLV"},
      {"ABCDEFG1.PLV", "ABCDEFG1.PLV"},
      {".PLV", ".PLV"},
      {"F1A.PLV", "F1A.PLV"},
  };
  for (const auto& [name, padded] : names) EXPECT_EQ(TwoDigitDrawingName(name), padded) << name;
}

// The name as typed first, then with its number on two digits.
TEST_F(LaunchFolder, TheDrawingNamedF1IsF01WhenThereIsNoF1) {
  // The copies have identical contents, so only the file names can decide which drawing is chosen.
  // The order of the calls matters, as each run sees the files put there so far.
  auto put = [&](const char* name) {
    std::filesystem::copy_file(ZR_FIXTURES "/exercise/FBLOC.PLV", folder_ / name);
  };
  // With F01 alone in the folder, the answer f1 finds no F1.PLV and falls back to the padded name.
  // Three screens mean the name was not asked for twice.
  put("F01.PLV");
  LaunchRun padded({"line f1", "line", "line"});
  EXPECT_EQ(padded.Run(Folder(), {"@"}).drawing, "F01.PLV");
  EXPECT_EQ(padded.screens.size(), 3u) << "found at the first answer";
  // Both files now exist, and the exact name wins over the padded one.
  put("F1.PLV");
  LaunchRun typed({"line f1", "line", "line"});
  EXPECT_EQ(typed.Run(Folder(), {"@"}).drawing, "F1.PLV");
  // For f2 both the exact and the padded name fail, so the question returns. The next answer, f01,
  // already ends in two digits and is found as it stands.
  LaunchRun absent({"line f2", "line f01", "line", "line"});
  EXPECT_EQ(absent.Run(Folder(), {"@"}).drawing, "F01.PLV");
  EXPECT_EQ(absent.screens.size(), 4u) << "F2 and F02 absent: asked again";
}

TEST(DrawingViewerSession, EmptyAnswersTakeTheValuesInBrackets) {
  // The two bare "line" commands send empty answers. They give orientation 0 and arrangement 1,
  // the values the questions show between angle brackets. The three digits of F150 are left as
  // they are.
  LaunchRun run({"line F150", "line", "line"});
  const LaunchAction a = run.Run(ZR_FIXTURES "/exercise", {"-@"});
  EXPECT_EQ(a.next, LaunchNext::StartViewer);
  EXPECT_EQ(a.drawing, "F150.PLV");
  EXPECT_EQ(run.exercise.orientationIndex, 0);
  EXPECT_EQ(run.exercise.arrangement, 1);
}

TEST(LaunchOption, WhatEachOptionLeavesForTheStartUp) {
  struct Case {
    std::vector<std::string> parameters;
    char option;
    bool forced, ignored;
  };
  // A leading slash or dash is dropped and letters become capitals, so /m and -M give the same
  // result. M forces the series, 0 only ignores the configuration, and an unknown letter such as x
  // is recorded but changes neither flag. Without a parameter the option is a blank.
  const Case cases[] = {
      {{}, ' ', false, false},   {{"/m"}, 'M', true, false}, {{"-M"}, 'M', true, false},
      {{"0"}, '0', false, true}, {{"/0"}, '0', false, true}, {{"x"}, 'X', false, false},
  };
  for (const Case& c : cases) {
    LaunchRun run({});
    const LaunchAction a = run.Run("", c.parameters);
    // The label guards against the empty list of the first case, where calling front() would be
    // undefined behaviour.
    const std::string what = c.parameters.empty() ? "(none)" : c.parameters.front();
    EXPECT_EQ(a.next, LaunchNext::Start) << what;
    EXPECT_EQ(run.settings.launchOption, c.option) << what;
    EXPECT_EQ(run.settings.seriesForced, c.forced) << what;
    EXPECT_EQ(run.settings.configurationIgnored, c.ignored) << what;
    // None of these options goes through the viewer's questions, so the orientation must remain
    // marked as not given.
    EXPECT_FALSE(run.settings.orientationGiven) << what;
  }
}

}  // namespace
}  // namespace zr
