// The 80 × 25 text screen as a picture of the 640 × 480 screen, for a backend without a terminal:
// 8 × 16 cells (the 8 × 8 font, each row twice) in the 16 text colours, centred in the height,
// the cursor an underline.
#pragma once
#include "platform/backend.h"
#include "platform/text_screen.h"

namespace zr {

inline constexpr int kTextCellWidth = 8;
inline constexpr int kTextCellHeight = 16;
// The 400 rows of text stand 40 rows below the top of the 480.
inline constexpr int kTextTop = (kScreenHeight - kTextRows * kTextCellHeight) / 2;

// The 16 text colours, 0xRRGGBB.
extern const std::array<uint32_t, 16> kTextColours;

void DrawTextScreen(const TextScreen& screen, Frame& frame);

}  // namespace zr
