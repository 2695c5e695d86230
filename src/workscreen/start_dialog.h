// The start dialog of the exercise program: the pupil's name, the series and the starting level in
// one modal box; and the name entry field it reads the name with.
#pragma once
#include <string>
#include <string_view>

namespace zr {

struct WorkUi;

inline constexpr int kPupilNameLength = 16;  // letters a pupil's name keeps

// What the pupil chose.
struct StartAnswers {
  std::string pupilName;  // 1 to 16 capital letters A..Z
  char series = 'F';      // 'F', 'M' or 'D'
  int currentLevel = 1;   // starting level 1..5
};

// Reads a name of capital letters on the 8×8 character grid of the current viewport: cell k of
// `row` is drawn at (8k - 8, 8·row), the first letter in `startCell`. Small letters become
// capitals, every other key but Backspace and Enter is ignored, at most `maxLetters` are kept.
// Returns when Enter is pressed on a name of at least one letter. The caller hides the pointer.
std::string ReadPupilName(WorkUi& ui, int textColour, int backColour, int startCell, int row,
                          int maxLetters);

// Runs the dialog in a box of width × height centred on the screen. `series` is the series fixed
// beforehand ('F', 'M' or 'D', by the command line or the configuration file): it is then the only
// one that can be chosen. Any other value leaves the three free, "Facile" first. Writes the hit
// rectangles into regions 1..10 of the region table; the working screen sets them again. The
// covered screen is put back; the pointer is visible on return.
StartAnswers StartDialog(WorkUi& ui, int width, int height, std::string_view title, int colour,
                         char series);

}  // namespace zr
