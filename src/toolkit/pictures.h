// The pictures drawn and captured once at start-up: the eight tool-button icons and the two
// positions of the balance of the message box; and the records of the eight tool buttons.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "toolkit/widgets.h"
#include "workscreen/screen_layout.h"

namespace zr {

struct Ui;

struct Pictures {
  std::array<std::vector<uint8_t>, kToolButtonCount> icons;  // 20×20 each, by ToolButton
  std::vector<uint8_t> balanceLeft;                          // 35×27, the left pan down
  std::vector<uint8_t> balanceRight;                         // 35×27, the right pan down
};

using ToolButtonRecords = std::array<IconButton, kToolButtonCount>;  // by ToolButton

// Draws each picture at the top-left corner of the screen and captures it.
void BuildPictures(Ui& ui);
// The eight records at their places in the title band, each with a copy of its icon.
void SetToolButtonRecords(Ui& ui);
// Draws one tool button from its record.
void DrawToolButton(Ui& ui, ToolButton button, ButtonState state);

}  // namespace zr
