// Drawing of the text screen in cells of the doubled 8 × 8 font.
#include "platform/text_screen_picture.h"

#include <algorithm>

#include "platform/font8x8.h"

namespace zr {

// Paints a text screen into an indexed frame: it installs the text palette, clears every pixel,
// then draws each cell from its glyph and colour byte.
const std::array<uint32_t, 16> kTextColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

void DrawTextScreen(const TextScreen& screen, Frame& frame) {
  frame.colours = kTextColours;
  // The cell loops write only rows 40 to 439, so the bands above and below keep index 0.
  std::fill(frame.pixels.begin(), frame.pixels.end(), uint8_t{0});
  for (int r = 0; r < kTextRows; ++r) {
    for (int c = 0; c < kTextColumns; ++c) {
      const Glyph8x8& glyph = Font8x8Glyph(screen.cells[r][c]);
      const uint8_t colours = screen.colours[r][c];
      // A colour byte of 0x1E gives foreground 14 on background 1.
      const uint8_t fore = colours & 0x0F, back = (colours >> 4) & 0x0F;
      const bool cursor = r == screen.row && c == screen.column;
      for (int y = 0; y < kTextCellHeight; ++y) {
        uint8_t bits = glyph[static_cast<std::size_t>(y / 2)];
        // Rows 14 and 15 become solid foreground; a cursor outside the grid matches no cell.
        if (cursor && y >= kTextCellHeight - 2) bits = 0xFF;
        uint8_t* row = frame.pixels.data() +
                       static_cast<std::size_t>(kTextTop + r * kTextCellHeight + y) * kScreenWidth +
                       c * kTextCellWidth;
        for (int x = 0; x < kTextCellWidth; ++x) row[x] = (bits & (0x80 >> x)) ? fore : back;
      }
    }
  }
}

}  // namespace zr
