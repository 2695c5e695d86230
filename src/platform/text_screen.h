// The 80 × 25 text screen a console shows: what was written to it, after the cursor moves,
// clears and colour changes of the console's escape sequences. The headless backend keeps one so
// that tests can read the text-mode screens.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zr {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;

struct TextScreen {
  std::array<std::array<uint8_t, kTextColumns>, kTextRows> cells{};  // code page 850, blank = 32
  std::array<std::array<uint8_t, kTextColumns>, kTextRows>
      colours{};                      // foreground | background << 4
  int column = 0, row = 0;            // cursor, from 0
  int savedColumn = 0, savedRow = 0;  // the position saved by ESC [ s
  uint8_t attribute = 0x07;           // colours of the next character written

  TextScreen() { Clear(); }
  void Clear();
  // Takes what a console device was given: UTF-8 text, line ends and the escape sequences the
  // console operations write (ESC [ 2J, H, row;col H, s, u, K, and colour codes of m).
  void Feed(std::string_view utf8);
  // Row `r` (from 0) in UTF-8 without its trailing blanks.
  std::string Row(int r) const;
  // The colours of the cell at (column, row), both from 0: foreground | background << 4.
  uint8_t ColourAt(int c, int r) const { return colours[r][c]; }

 private:
  void Put(uint8_t cp850);
  void NewLine();
  void Escape(std::string_view parameters, char final);
};

}  // namespace zr
