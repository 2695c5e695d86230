// The drawing viewer's questions: the name cleaned to a file name, orientation and arrangement.
#include "shell/drawing_viewer.h"

#include "platform/ascii.h"
#include "platform/console.h"
#include "platform/cp850.h"
#include "platform/files.h"
#include "shell/console_questions.h"

namespace zr {

// Turns the typed answers into a DrawingChoice. DrawingViewer repeats the name question until a
// file can be read, passing each answer through DrawingFileName and, on a miss,
// TwoDigitDrawingName; the two numbers are asked once, since the helpers replace an unusable
// answer by a default. The choice is filled step by step, so it can be partly set when the result
// is false.
std::string DrawingFileName(std::string_view answer) {
  std::string name;
  for (char ch : answer) {
    ch = AsciiUpper(ch);
    const bool kept = (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    // The dot is dropped like other punctuation, so "f1.plv" becomes "F1PLV.PLV"; hence the prompt
    // asks for the name without its extension.
    if (kept && name.size() < 8) name += ch;
  }
  return name + ".PLV";
}

std::string TwoDigitDrawingName(std::string_view fileName) {
  std::string name(fileName);
  const std::size_t dot = name.rfind('.');
  // The dot's index is the length of the bare name. Below 2 there is no character at dot - 2 to
  // read; at 8 a further digit would make nine.
  if (dot == std::string::npos || dot < 2 || dot >= 8) return name;
  const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
  // In "F1.PLV" the dot is at 2, so the zero goes in at 1; "F12.PLV" stays, as two digits close
  // it.
  if (digit(name[dot - 1]) && !digit(name[dot - 2])) name.insert(dot - 1, 1, '0');
  return name;
}

uint8_t OrientationAnswer(std::string_view answer) {
  const int n = AnswerNumber(answer);
  // The range is tested before the cast: -1 or 99999 would wrap to some other value in a byte.
  return static_cast<uint8_t>(n >= 0 && n <= 23 ? n : 0);
}

uint8_t ArrangementAnswer(std::string_view answer) {
  const int n = AnswerNumber(answer);
  return static_cast<uint8_t>(n >= 1 && n <= 4 ? n : 1);
}

bool DrawingViewer(ConsoleDevice& c, const std::string& folder, DrawingChoice& choice) {
  choice = DrawingChoice{};
  ConsoleClear(c);
  std::string answer;
  for (;;) {
    // Row 8 leaves room for the message about an absent drawing, written at row 5 after the screen
    // is cleared.
    ConsoleGotoXY(c, 1, 8);
    ConsoleWrite(c, "Indiquez le nom du dessin que vous souhaitez visualiser ");
    ConsoleWriteLine(c, "(sans l'extension)");
    ConsoleWriteLine(c, "");
    ConsoleWrite(c, "            exemple F1 : ");
    if (!AskLine(c, 12, answer)) return false;
    choice.fileName = DrawingFileName(answer);
    // A name that names no file is asked again here, before graphics start and before any
    // results file is made for the session. "F1" finds F01 when there is no F1.
    if (FileCanBeRead(folder, choice.fileName)) break;
    const std::string padded = TwoDigitDrawingName(choice.fileName);
    // An unchanged name has just failed, so only a different one is worth a second look on disk.
    if (padded != choice.fileName && FileCanBeRead(folder, padded)) {
      choice.fileName = padded;
      break;
    }
    ConsoleClear(c);
    ConsoleGotoXY(c, 1, 5);
    ConsoleWriteLine(
        c, std::string(Cp("Le dessin ")) + choice.fileName +
               std::string(Cp(" est absent du dossier de travail : indiquez un autre nom.")));
  }
  ConsoleWriteLine(c, "");
  ConsoleWrite(c, Cp("Il y a 6 vues x 4 orientations. Choisissez de 0 à 23  <0> : "));
  if (!AskLine(c, 12, answer)) return false;
  choice.orientationIndex = OrientationAnswer(answer);
  ConsoleWriteLine(c, "");
  ConsoleWriteLine(c, Cp("Il y a 4 possibilités de vues."));
  ConsoleWriteLine(c, "   1   Face Gauche Dessus");
  ConsoleWriteLine(c, "   2   Face Droite Dessus");
  ConsoleWriteLine(c, "   3   Face Gauche Dessous");
  ConsoleWriteLine(c, "   4   Face Droite Dessous");
  ConsoleWriteLine(c, "");
  ConsoleWrite(c, Cp("Choisissez de 1 à 4  <1> : "));
  if (!AskLine(c, 12, answer)) return false;
  choice.arrangement = ArrangementAnswer(answer);
  return true;
}

}  // namespace zr
