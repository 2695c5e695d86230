// The text console operations used before graphics: clear, cursor, colours, write, read a line or
// a key. Texts are code page 850 bytes; the terminal shows them as UTF-8.
#pragma once
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace zr {

// The screens of text mode are 80 × 25, light grey on black: ConsoleOpen sets those colours and
// clears, ConsoleClose gives the terminal back its own colours on a fresh line.
void ConsoleOpen(ConsoleDevice& console);
void ConsoleClose(ConsoleDevice& console);
void ConsoleClear(ConsoleDevice& console);
void ConsoleGotoXY(ConsoleDevice& console, int column, int row);  // both from 1
void ConsoleTextColour(ConsoleDevice& console, int colour);       // 0..15, the 16 text colours
void ConsoleTextBackground(ConsoleDevice& console, int colour);   // 0..7
void ConsoleResetColours(ConsoleDevice& console);
// The cursor position kept and taken back, for a question asked again at the same place.
void ConsoleSaveCursor(ConsoleDevice& console);
void ConsoleRestoreCursor(ConsoleDevice& console);
void ConsoleClearToEndOfLine(ConsoleDevice& console);
void ConsoleWrite(ConsoleDevice& console, std::string_view cp850);
void ConsoleWriteLine(ConsoleDevice& console, std::string_view cp850);
// A line without its end, in code page 850; false at the end of input.
bool ConsoleReadLine(ConsoleDevice& console, std::string& cp850);
// A code page 850 byte, or 0 then the scan code of an extended key; -1 at the end of input.
int ConsoleReadKey(ConsoleDevice& console);
bool ConsoleKeyPressed(ConsoleDevice& console);
void ConsoleDiscardKeys(ConsoleDevice& console);

}  // namespace zr
