// The title sequence of a farewell: the title picture planovia.pcx coming up in greys, the credits
// typed onto it, a signal, and the picture going down again.
#pragma once
#include <string>

namespace zr {

struct Ui;
struct TitleState;

// The file of the title picture, in the program's folder.
inline constexpr const char* kTitlePictureName = "planovia.pcx";

// Runs the title sequence with the picture of `folder` (the screen keeps what it had when the
// file is missing or refused). Expects the palette entries in their normal order (0 black, 15
// white). Ends with every colour showing the grey (4, 4, 4); the pointer is hidden meanwhile and
// the painter state comes back.
void ShowTitlePicture(Ui& ui, TitleState& title, const std::string& folder);

}  // namespace zr
