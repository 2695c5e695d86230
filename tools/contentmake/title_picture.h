// The title picture, drawn by palette index: the program shows index k as the grey 4 + 4k (k up
// to 14) and index 15 as white, so the picture is designed in those sixteen shades.
#pragma once
#include <string>

namespace zr::tools {

// Draws the picture around the first perspective drawing of an exercise file and returns it as a
// binary PPM whose colours are the shown greys, with the 16-entry palette (a 16 x 1 PPM) that
// fixes the index order for ppmtopcx.
bool MakeTitlePicture(const std::string& exerciseText, std::string& ppm, std::string& palette,
                      std::string& error);

}  // namespace zr::tools
