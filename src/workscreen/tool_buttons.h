// The eight tool buttons of the title band: their icons, drawn and captured once at start-up,
// and their records.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "toolkit/widgets.h"
#include "workscreen/screen_layout.h"

namespace zr {

struct WorkUi;

using ToolIcons = std::array<std::vector<uint8_t>, kToolButtonCount>;  // 20×20 each, by ToolButton
using ToolButtonRecords = std::array<IconButton, kToolButtonCount>;    // by ToolButton

// Draws each icon, then each balance picture, at the top-left corner of the screen and captures
// it.
void BuildPictures(WorkUi& ui);
// The eight records at their places in the title band, each with a copy of its icon.
void SetToolButtonRecords(WorkUi& ui);
// Draws one tool button from its record.
void DrawToolButton(WorkUi& ui, ToolButton button, ButtonState state);

}  // namespace zr
