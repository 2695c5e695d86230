// Text console operations over ANSI sequences.
#include "platform/console.h"

#include <algorithm>

#include "platform/cp850.h"

namespace zr {

namespace {
// Text colour numbers (blue = 1, green = 2, ...) in the ANSI order (red = 1, green = 2, ...).
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};
}  // namespace

void ConsoleOpen(ConsoleDevice& console) {
  // Colours are set before the clear because many terminals fill erased cells with the background
  // in force.
  ConsoleTextColour(console, 7);
  ConsoleTextBackground(console, 0);
  ConsoleClear(console);
}

void ConsoleClose(ConsoleDevice& console) {
  // Resetting first keeps the new line in the terminal's own colours.
  ConsoleResetColours(console);
  console.Write("\n");
}

void ConsoleClear(ConsoleDevice& console) {
  // Erasing leaves the cursor where it was, so the second sequence homes it.
  console.Write("\x1b[2J\x1b[H");
}

void ConsoleGotoXY(ConsoleDevice& console, int column, int row) {
  column = std::clamp(column, 1, 80);
  row = std::clamp(row, 1, 25);
  // The sequence takes the row first: column 10, row 5 gives "5;10H".
  console.Write("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

void ConsoleTextColour(ConsoleDevice& console, int colour) {
  colour = std::clamp(colour, 0, 15);
  // Colour 12 keeps 4 in its low bits, which maps to 1, and its bright half starts at 90: code 91.
  int code = (colour >= 8 ? 90 : 30) + kAnsiOf[colour & 7];
  console.Write("\x1b[" + std::to_string(code) + "m");
}

void ConsoleTextBackground(ConsoleDevice& console, int colour) {
  // Clamped, not masked: 12 becomes 7, not 4.
  colour = std::clamp(colour, 0, 7);
  console.Write("\x1b[" + std::to_string(40 + kAnsiOf[colour]) + "m");
}

void ConsoleResetColours(ConsoleDevice& console) {
  console.Write("\x1b[0m");
}

void ConsoleSaveCursor(ConsoleDevice& console) {
  console.Write("\x1b[s");
}

void ConsoleRestoreCursor(ConsoleDevice& console) {
  console.Write("\x1b[u");
}

void ConsoleClearToEndOfLine(ConsoleDevice& console) {
  console.Write("\x1b[K");
}

void ConsoleWrite(ConsoleDevice& console, std::string_view cp850) {
  console.Write(Cp850ToUtf8(cp850));
}

void ConsoleWriteLine(ConsoleDevice& console, std::string_view cp850) {
  console.Write(Cp850ToUtf8(cp850) + "\n");
}

bool ConsoleReadLine(ConsoleDevice& console, std::string& cp850) {
  std::string utf8;
  // At end of input the caller's string keeps its old content.
  if (!console.ReadLine(utf8)) return false;
  cp850 = Utf8ToCp850(utf8);
  return true;
}

int ConsoleReadKey(ConsoleDevice& console) {
  // Already code page 850, so not converted; after a 0 the caller must read again for the scan
  // code.
  return console.ReadKey();
}

bool ConsoleKeyPressed(ConsoleDevice& console) {
  return console.KeyPressed();
}

void ConsoleDiscardKeys(ConsoleDevice& console) {
  console.DiscardPendingKeys();
}

}  // namespace zr
