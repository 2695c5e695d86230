// The program's colour table put into the colour registers.
#include "title/colour_table.h"

namespace zr {

std::array<Rgb6, 64> ColourRegistersOfTable() {
  std::array<Rgb6, 64> registers{};
  for (const auto& c : kColourTable) registers[c.colourRegister] = Rgb6{c.red, c.green, c.blue};
  return registers;
}

void ApplyColourTable(Graphics& g) {
  g.SetAllColourRegisters(ColourRegistersOfTable());
  for (int i = 0; i < 16; ++i)
    g.SetPalette(i, kColourTable[static_cast<std::size_t>(i)].colourRegister);
}

}  // namespace zr
