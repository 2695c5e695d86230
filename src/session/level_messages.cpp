// The nine level messages and their box.
#include "session/level_messages.h"

#include <array>
#include <string_view>

#include "platform/cp850.h"
#include "toolkit/message_box.h"

namespace zr {

namespace {

// One line of a message: its number in the box and its text.
struct MessageLine {
  // Lines count from 1, so 0 marks an unused slot: entries left out of an initialiser are zeroed,
  // and LevelMessageLines skips them.
  int number;
  std::string_view text;
};

// Each message has room for nine lines; the longest one below uses eight, with 10 as its highest
// line number. A gap in the numbers leaves that line without text.
struct MessageText {
  int colour;
  std::array<MessageLine, 9> lines;  // the lines given; the others stay empty
};

// Texts with accented letters go through Cp and are named here because the table keeps only views:
// the characters must live as long as the table, which a temporary inside its initialiser would
// not.
constexpr auto kDeuxieme = Cp("Faites un deuxième exercice.");
constexpr auto kSuperieur = Cp("Vous accédez au niveau supérieur.");
constexpr auto kSuperieur2 = Cp("pour passer au niveau supérieur");
constexpr auto kRealiser = Cp("Vous n'avez pas su réaliser");
constexpr auto kInferieur = Cp("Vous descendez au niveau inférieur.");
constexpr auto kDifficultes = Cp("vous poser des difficultés.");
constexpr auto kEleve = Cp("le plus élevé.");
constexpr auto kComptabilises = Cp("les points ne sont plus comptabilisés,");
constexpr auto kArrete = Cp("et le chronomètre est arrêté.");
constexpr auto kReserves = Cp("réservés aux \"fanas\".");
constexpr auto kArreter = Cp("Vous pouvez arrêter à tout moment");
constexpr auto kReussir = Cp("Bien ! Vous venez de réussir");
constexpr auto kConseil = Cp("conseil à un professeur.");
constexpr auto kAtteint = Cp("Vous avez atteint et réussi le niveau");
constexpr auto kPuzzle = Cp("La suite ressemble davantage à un puzzle,");

// In the order of LevelMessage.
constexpr std::array<MessageText, kLevelMessageKinds> kMessages = {{
    {12,
     {{{1, "Premier Exercice Juste."},
       {3, "Il faut DEUX SANS-FAUTES SUCCESSIFS"},
       {4, "pour monter d'un niveau."},
       {6, kDeuxieme.view()},
       {7, " "}}}},
    {2,
     {{{1, kReussir.view()}, {2, "2 sans-fautes successifs."}, {4, kSuperieur.view()}, {5, " "}}}},
    {6,
     {{{1, "Bien, mais il vous a fallu 2 essais."},
       {3, "Il faut DEUX SANS-FAUTES successifs"},
       {4, kSuperieur2.view()},
       {6, "Recommencez un premier exercice."},
       {7, " "}}}},
    {1,
     {{{1, kRealiser.view()},
       {2, "correctement cet exercice."},
       {4, "Soyez plus vigilant."},
       {5, " "}}}},
    {4,
     {{{1, "Vous faites trop d'erreurs."},
       {3, kInferieur.view()},
       {5, "Soyez attentif."},
       {6, " "}}}},
    {5,
     {{{1, "Ce premier niveau semble"},
       {2, kDifficultes.view()},
       {4, "Appliquez-vous, ou demandez"},
       {5, kConseil.view()},
       {6, " "}}}},
    {14,
     {{{1, "BRAVO !"},
       {3, kAtteint.view()},
       {4, kEleve.view()},
       {6, kPuzzle.view()},
       {7, "et vous jouerez pour le plaisir :"},
       {8, kComptabilises.view()},
       {9, kArrete.view()},
       {10, " "}}}},
    {14,
     {{{1, "HORS NOTATION."},
       {3, "Les niveaux 6 et 7 sont"},
       {4, kReserves.view()},
       {6, kArreter.view()},
       {7, "en appuyant sur la touche Q"},
       {9, " "}}}},
    {15,
     {{{1, "Niveau maximum atteint."},
       {3, kArreter.view()},
       {4, "en appuyant sur la touche Q."},
       {5, " "}}}},
}};

}  // namespace

MessageLines LevelMessageLines(LevelMessage kind) {
  MessageLines lines;
  for (const MessageLine& line : kMessages[static_cast<std::size_t>(kind)].lines)
    if (line.number != 0) lines[line.number] = std::string(line.text);
  return lines;
}

int LevelMessageColour(LevelMessage kind) {
  return kMessages[static_cast<std::size_t>(kind)].colour;
}

void ShowLevelMessage(Ui& ui, LevelMessage kind) {
  MessageBox(ui, 320, 240, "Changement de niveau", LevelMessageColour(kind),
             LevelMessageLines(kind), MessageAlign::Centred);
}

void RecordExerciseResult(Ui& ui, ScoringState& s, uint8_t& attempts, bool perspectiveOpened) {
  // This comes before the boxes and the reset: it needs the value of `attempts`, and `s` already
  // holds the new counters and levels while the pupil reads the messages.
  const LevelMessages shown = ApplyExerciseResult(s, ExerciseResultOf(attempts), perspectiveOpened);
  // With a count of 0 no box opens; otherwise the boxes follow the order of `kinds`.
  for (int i = 0; i < shown.count; ++i)
    ShowLevelMessage(ui, shown.kinds[static_cast<std::size_t>(i)]);
  // Cleared through the reference, so the caller's next exercise counts from 0 again.
  attempts = 0;
}

}  // namespace zr
