// The title picture's file format: 16-colour PCX, four planes of one bit a pixel, run-length
// encoded, decoded straight onto the screen.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace zr {

class Graphics;

// LoadPcx's answer when the file is not a picture this screen can show.
inline constexpr int kPcxUnsupported = -2;

// Limits a picture made for the 640 × 480 screen respects.
inline constexpr int kPcxMaxPlanes = 4;
inline constexpr int kPcxMaxBytesPerLine = 81;
inline constexpr int kPcxMaxRows = 480;
inline constexpr int kPcxShownBytesPerLine = 80;  // of each plane line, the screen's 640 pixels

// Decodes the picture file `name` of `folder` (found case-insensitively) onto the screen from its
// top row, whatever the picture's own position. 0 when done; kPcxUnsupported (and the screen
// untouched) when the picture has more than 1 bit a pixel, more than 4 planes, more than 81 bytes
// a plane line, more than 480 rows or a last row above its first; otherwise the DOS error of
// opening or reading the header. The picture's colours are the ones the caller has set: its
// header palette is not used. A file that ends early decodes as if zeros followed.
int LoadPcx(Graphics& g, const std::string& folder, std::string_view name);

// The same from a file opened for reading, from its current position (tests, fuzzing).
int LoadPcxFrom(Graphics& g, std::FILE* file);

}  // namespace zr
