// The on-screen guide of the exercise program: the four paged guides of the "Guide" menu, the
// quick reference of the keys (F1), the level page and the level window, the "A propos" box and
// the quit confirmation.
//
// Reading a guide is no working time: the caller pauses the session clock (BeginPause) before
// calling ShowGuide, ShowQuickKeys or ShowLevelWindow and resumes it (EndPause) after they return.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "session/session_state.h"
#include "toolkit/box_frame.h"
#include "toolkit/rect.h"

namespace zr {

struct WorkUi;

// The guides of the "Guide" menu.
enum class Guide : uint8_t {
  Keyboard,  // "Clavier": 8 pages
  Mouse,     // "Souris": 8 pages
  Method,    // "Mode d'emploi": 7 pages, 6 when the rigour is 0
  Levels,    // "Niveaux": the 7 level pages, from the current level's
};

// What the guides show of the session.
struct GuideSettings {
  int currentLevel = 1;             // the levels guide opens at this level's page
  int rigour = 5;                   // 0: the method guide has no notation page
  RigourCoefficients coefficients;  // what the notation page states
};

// The pages of a guide.
int GuidePageCount(Guide guide, int rigour);
// The page shown after page `page` of `last` for an input of the page wait; below 1 or above
// `last` closes the guide. Escape closes; Home and End go to the first and last page; Page Up,
// Up, Left, Backspace (also the right button) and "-" go back one; anything else forward.
int NextGuidePage(int page, int input, int last);

// The whole guide session, from opening its window to closing it.
void ShowGuide(WorkUi& ui, Guide guide, const GuideSettings& settings);
// The one-page reference of the keys; any key closes it.
void ShowQuickKeys(WorkUi& ui);
// Draws the page of `level` (1..7) into the open 400 × 150 window and returns the input that
// follows (see WaitPageInput).
int ShowLevelPage(WorkUi& ui, int level);
// The "Niveau" window with the page of `level`, at the start of an exercise at a new level; the
// caller then records the level as announced.
void ShowLevelWindow(WorkUi& ui, int level);

// Shows the pointer and waits for a key or a mouse button: returns the key's code (it wins over
// the mouse), 27 for a button down outside `inside`, 8 for the right button, 0 for the left one;
// then empties the keyboard and waits until the buttons are released.
int WaitPageInput(WorkUi& ui, const Rect& inside);

// The lines of the "A propos" box for `freeKiB` KiB of free memory.
MessageLines AboutLines(uint64_t freeKiB);
// The "A propos" box with the memory still available to the program.
void ShowAbout(WorkUi& ui);

// The quit confirmation: true when the session is to end. At levels 6 and 7 it ends without a
// question; otherwise "Oui" is preselected when `endOfSession` is already set.
bool ConfirmQuit(WorkUi& ui, int currentLevel, bool endOfSession);

// The coefficient as the notation page writes it: one decimal, ".0" dropped ("1", "0.5", "10.0").
std::string NotationNumber(double value);
// A line of the notation page, drawn at x = 146 in colour 15.
struct NotationLine {
  int y;             // bottom row
  std::string text;  // in code page 850
};
std::vector<NotationLine> NotationLines(const RigourCoefficients& c);

}  // namespace zr
