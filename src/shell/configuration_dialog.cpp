// The configuration dialog: one screen for each setting, a summary, then PLANOVIA.CFG.
#include "shell/configuration_dialog.h"

#include <cstdio>

#include "platform/console.h"
#include "platform/cp850.h"
#include "platform/files.h"
#include "session/configuration.h"
#include "shell/console_questions.h"

namespace zr {

namespace {

const std::string kRule(64, '-');

// The choices made so far and how the summaries name them.
struct Choices {
  std::string line;       // the characters of PLANOVIA.CFG built so far
  std::string series;     // "Facile", "Moyen" or "Difficile"
  std::string rigour;     // the digit, or "pas de notation"
  std::string timeLimit;  // three characters, or "pas de limite"
  std::string exercises;  // two characters, or "pas de limite"
  std::string lines;      // "avec" or "sans"
  std::string tooltips;   // "avec" or "sans"
  std::string formNames;  // "avec" or "sans"
};

void Line(ConsoleDevice& c, std::string_view cp850 = {}) {
  ConsoleWriteLine(c, cp850);
}

void At(ConsoleDevice& c, int column, int row, std::string_view cp850) {
  ConsoleGotoXY(c, column, row);
  ConsoleWrite(c, cp850);
}

// The title and its rule at the top of the screen.
void TitleBlock(ConsoleDevice& c) {
  ConsoleGotoXY(c, 1, 1);
  Line(c, "ZERUROZOD : Configuration");
  Line(c, kRule);
}

void TitleScreen(ConsoleDevice& c) {
  ConsoleClear(c);
  TitleBlock(c);
}

// The choices already made, at the bottom of the screen: the first `count` of them.
void Summary(ConsoleDevice& c, const Choices& k, int count) {
  if (count >= 1) At(c, 1, 21, "Option                : " + k.series);
  if (count >= 2) At(c, 1, 22, "Rigueur de Notation   : " + k.rigour);
  if (count >= 3) At(c, 1, 23, "Limite de temps (min) :" + k.timeLimit);
  if (count >= 4) At(c, 1, 24, "Nbre d'exercices      : " + k.exercises);
}

// The question of a limit, asked again (whole screen) until the answer is 0 or in low..high.
int AskLimit(ConsoleDevice& c, const Choices& k, int summaryLines, void (*screen)(ConsoleDevice&),
             std::string_view prompt, int low, int high) {
  for (;;) {
    ConsoleClear(c);
    Summary(c, k, summaryLines);
    screen(c);
    ConsoleWrite(c, prompt);
    const int n = AskNumber(c);
    if (n == kConsoleEnded || n == 0 || (n >= low && n <= high)) return n;
  }
}

void TimeLimitScreen(ConsoleDevice& c) {
  TitleBlock(c);
  Line(c, Cp("Temps limite.                                <défaut 0=illimité>"));
  Line(c);
  Line(c, Cp("Vous pouvez souhaiter que le logiciel s'arrête automatiquement"));
  Line(c, Cp("après un certain temps d'utilisation."));
  Line(c);
  Line(c, Cp("La valeur 0 indique une durée illimitée."));
  Line(c);
}

void ExerciseLimitScreen(ConsoleDevice& c) {
  TitleBlock(c);
  Line(c, Cp("Nombre d'exercices.                         <défaut 0=illimité>"));
  Line(c);
  Line(c, Cp("Vous pouvez souhaiter que le logiciel s'arrête automatiquement"));
  Line(c, Cp("après un certain nombre d'exercices."));
  Line(c);
  Line(c, Cp("La valeur 0 indique un nombre illimité."));
  Line(c);
}

std::string RightAligned(int n, int width) {
  char text[8];
  std::snprintf(text, sizeof text, "%*d", width, n);
  return text;
}

// One of the three display switches: the answer O or N appended, its label "avec" or "sans".
bool AskSwitch(ConsoleDevice& c, Choices& k, std::string& label) {
  const int key = AskKey(c, "ON");
  if (key == kConsoleEnded) return false;
  k.line += static_cast<char>(key);
  label = key == 'O' ? "avec" : "sans";
  return true;
}

// Screens 3 to 8: the choices, then the summary. 'O' when confirmed, 'N' to start again,
// kConsoleEnded.
int AskChoices(ConsoleDevice& c, Choices& k) {
  // Series.
  TitleScreen(c);
  Line(c, Cp("Option de difficulté.                            <défaut Facile>"));
  Line(c);
  ConsoleWrite(c, "Choisissez  Facile, Moyen, Difficile : F/M/D : ");
  const int series = AskKey(c, "FMD");
  if (series == kConsoleEnded) return kConsoleEnded;
  k.line += static_cast<char>(series);
  k.series = series == 'F' ? "Facile" : series == 'M' ? "Moyen" : "Difficile";
  // Rigour.
  ConsoleClear(c);
  Summary(c, k, 1);
  TitleBlock(c);
  Line(c, Cp("Rigueur de Notation.                                  <défaut 5>"));
  Line(c);
  Line(c, Cp("Cette variable est réglée à 5 par défaut."));
  Line(c, Cp("Vous pouvez la réduire jusqu'à 1 pour une notation plus clémente,"));
  Line(c, Cp("        ou l'augmenter jusqu'à 9 pour une notation très rigoureuse."));
  Line(c, Cp("                     la valeur 0 supprimera complètement la notation."));
  Line(c);
  Line(c, Cp("La durée prévue pour chaque exercice est liée à cette donnée."));
  Line(c, Cp("La valeur 1 accorde  5 min par exercice."));
  Line(c, Cp("          5 accorde  2 min par exercice (défaut)."));
  Line(c, Cp("          9 accorde  1 min par exercice."));
  Line(c);
  ConsoleWrite(c, Cp("Choisissez la rigueur de notation   0 à 9 : "));
  const int rigour = AskKey(c, "0123456789");
  if (rigour == kConsoleEnded) return kConsoleEnded;
  k.line += static_cast<char>(rigour);
  k.rigour = rigour == '0' ? "pas de notation" : std::string(1, static_cast<char>(rigour));
  // Time limit.
  const int minutes = AskLimit(c, k, 2, TimeLimitScreen,
                               Cp("Choisissez la durée en minutes  0 ou (15 à 180) : "), 15, 180);
  if (minutes == kConsoleEnded) return kConsoleEnded;
  k.line += RightAligned(minutes, 3);
  k.timeLimit = minutes == 0 ? "pas de limite" : RightAligned(minutes, 3);
  // Exercise count.
  const int exercises =
      AskLimit(c, k, 3, ExerciseLimitScreen,
               Cp("Choisissez le nombre maximum d'exercices 0 ou (10 à 99) : "), 10, 99);
  if (exercises == kConsoleEnded) return kConsoleEnded;
  k.line += RightAligned(exercises, 2);
  k.exercises = exercises == 0 ? "pas de limite" : RightAligned(exercises, 2);
  // The three switches.
  ConsoleClear(c);
  Summary(c, k, 4);
  TitleBlock(c);
  Line(c, Cp("Lignes de correspondance                            <défaut Oui>"));
  Line(c);
  ConsoleWrite(c, Cp("Souhaitez-vous des lignes de correspondance visibles au démarrage ? O/N : "));
  if (!AskSwitch(c, k, k.lines)) return kConsoleEnded;
  Line(c, kRule);
  Line(c, Cp("Info-Bulles (guide souris)                          <défaut Oui>"));
  Line(c);
  ConsoleWrite(c, Cp("Souhaitez-vous les info-Bulles visibles au démarrage ?              O/N : "));
  if (!AskSwitch(c, k, k.tooltips)) return kConsoleEnded;
  Line(c, kRule);
  Line(c, Cp("Nom des Formes                                      <défaut Oui>"));
  Line(c);
  ConsoleWrite(c, Cp("Souhaitez-vous les Noms des formes visibles au démarrage ? O/N : "));
  if (!AskSwitch(c, k, k.formNames)) return kConsoleEnded;
  // Summary.
  TitleScreen(c);
  ConsoleGotoXY(c, 1, 5);
  Line(c, "Option                   : " + k.series);
  Line(c, "Rigueur de Notation      : " + k.rigour);
  Line(c, "Limite de temps (min)    : " + k.timeLimit);
  Line(c, "Nbre d'exercices         : " + k.exercises);
  Line(c, "Lignes de correspondance : " + k.lines);
  Line(c, "Info-Bulles              : " + k.tooltips);
  Line(c, "Nom des formes           : " + k.formNames);
  At(c, 1, 15, "Confirmez-vous ces choix ? O/N : ");
  return AskKey(c, "ON");
}

// Waits for a key after a last screen; false when the input has ended.
bool WaitForKey(ConsoleDevice& c) {
  ConsoleDiscardKeys(c);
  int key = ConsoleReadKey(c);
  if (key == 0) key = ConsoleReadKey(c);
  return key >= 0;
}

// The console's input ended before the dialog did: nothing is written.
LaunchAction Ended() {
  return ExitWith(1);
}

}  // namespace

LaunchAction ConfigurationDialog(ConsoleDevice& c, SessionSettings& settings,
                                 const std::string& folder) {
  for (;;) {
    ConsoleTextColour(c, 7);
    ConsoleTextBackground(c, 0);
    Choices k;
    TitleScreen(c);
    Line(c, "Cette fonction permet de modifier la configuration de ZERUROZOD");
    Line(c);
    Line(c, Cp("La configuration sera sauvegardée sur le disque dans le fichier PLANOVIA.CFG"));
    Line(c);
    Line(c, kRule);
    Line(c);
    Line(c, "Voulez-vous :");
    Line(c, "              - Modifier la configuration actuelle.  (M)");
    ConsoleWrite(c, Cp("              - Revenir aux valeurs par défaut.      (R)    "));
    const int choice = AskKey(c, "RM");
    if (choice == kConsoleEnded) return Ended();
    if (choice == 'R') {
      const int error = DeleteFileNamed(folder, kConfigurationFile);
      if (error != kDosOk && error != kDosFileNotFound) {
        // The file stays: this run starts with the defaults all the same, and the teacher knows.
        settings.configurationIgnored = true;
        ConsoleClear(c);
        At(c, 1, 4, Cp("Le fichier PLANOVIA.CFG n'a pas pu être effacé."));
        ConsoleGotoXY(c, 1, 5);
        Line(c, Cp("ZERUROZOD démarre cette fois avec les valeurs par défaut."));
        Line(c);
        ConsoleWrite(c, "Appuyez sur une touche ...");
        if (!WaitForKey(c)) return Ended();
      }
      return GoOnStarting();
    }
    const int confirmed = AskChoices(c, k);
    if (confirmed == kConsoleEnded) return Ended();
    if (confirmed == 'O') {
      Line(c, kRule);
      const int error = WriteConfiguration(folder, k.line);
      ConsoleClear(c);
      ConsoleGotoXY(c, 1, 4);
      if (error == kDosOk) {
        Line(c, "Le programme va s'interrompre.");
        Line(c, Cp("Au lancement, ZERUROZOD adoptera ces paramètres de fonctionnement."));
      } else {
        Line(c, Cp("Le fichier PLANOVIA.CFG n'a pas pu être enregistré :"));
        Line(c, Cp("la configuration reste celle d'avant."));
      }
      Line(c);
      ConsoleWrite(c, "Appuyez sur une touche ...");
      WaitForKey(c);
      return ExitWith(error);
    }
  }
}

}  // namespace zr
