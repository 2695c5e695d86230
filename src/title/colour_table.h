// The sixteen colours of the program: their levels, names and colour registers, and how they are
// put into the colour registers.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/graphics.h"

namespace zr {

struct ColourEntry {
  uint8_t red, green, blue;  // 0..63 each
  std::string_view name;     // name in the table
  uint8_t colourRegister;    // register 0..63 the index uses in the 16-colour mode
};

// Index 7 is a lighter grey, 10 a pale cream and 13 a pale grey with a hint of blue: the
// program's own shades where the usual table has light green and light magenta.
inline constexpr std::array<ColourEntry, 16> kColourTable = {{
    {0, 0, 0, "Black", 0},
    {0, 0, 42, "Blue", 1},
    {0, 42, 0, "Green", 2},
    {0, 42, 42, "Cyan", 3},
    {42, 0, 0, "Red", 4},
    {42, 0, 42, "Magenta", 5},
    {42, 21, 0, "Brown", 20},
    {46, 46, 46, "Light Gray", 7},
    {21, 21, 21, "Dark Gray", 56},
    {21, 21, 63, "Light Blue", 57},
    {60, 60, 34, "Light Green", 58},
    {21, 63, 63, "Light Cyan", 59},
    {63, 21, 21, "Light Red", 60},
    {54, 54, 56, "Light Magenta", 61},
    {63, 63, 21, "Yellow", 62},
    {63, 63, 63, "White", 63},
}};

// The colour registers as the table sets them: the sixteen registers it names, the others 0.
std::array<Rgb6, 64> ColourRegistersOfTable();

// Puts the table's levels into the colour registers and each index on its register.
void ApplyColourTable(Graphics& g);

}  // namespace zr
