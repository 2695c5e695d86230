// The commands that the menus, the tool buttons and the keys leave for the exercise loop. The
// values are the codes the menu loop returns in its pending-command byte.
#pragma once
#include <cstdint>

namespace zr {

enum class Command : uint8_t {
  None = 0,             // nothing to do: no choice made, or a separator
  SessionTime = 1,      // "Temps"
  Difficulty = 2,       // "Difficulté": no action of its own
  About = 3,            // "A propos"
  Quit = 4,             // "Quitter"
  ToggleTooltips = 5,   // "Info-bulles"
  ToggleFormNames = 6,  // "Nom formes"
  KeyboardGuide = 10,   // "Clavier"
  MouseGuide = 11,      // "Souris"
  MethodGuide = 12,     // "Mode d'emploi"
  LevelsGuide = 13,     // "Niveaux"
  QuickKeys = 14,       // F1
};

}  // namespace zr
