// What the message box and the question box share: the lines of text, the geometry of a box, its
// frame with title band and text panel, the lines in the panel, and the closing that puts the
// covered screen back.
#pragma once
#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

struct Ui;

inline constexpr int kMessageLineCount = 15;   // lines a box can hold
inline constexpr int kMessageLineLength = 60;  // characters a line keeps

// The lines of a box, numbered 1..15. A box shows lines 1 to the last non-empty one; empty lines
// before it show blank. Characters beyond the 60th are not shown.
struct MessageLines {
  std::array<std::string, kMessageLineCount + 1> text;  // [1..15]; [0] unused

  std::string& operator[](int k) {
    assert(k >= 1 && k <= kMessageLineCount && "box lines are numbered 1..15");
    return text[static_cast<std::size_t>(k)];
  }
  const std::string& operator[](int k) const {
    assert(k >= 1 && k <= kMessageLineCount && "box lines are numbered 1..15");
    return text[static_cast<std::size_t>(k)];
  }
};

enum class MessageAlign : uint8_t { Left, Centred };
enum class BoxKind : uint8_t { Message, Question };

// Where a box and its text panel lie, in screen pixels.
struct BoxGeometry {
  int lineCount = 0;    // n: the last non-empty line (0 when all are empty)
  int left = 0;         // L
  int top = 0;          // T
  int width = 0;        // W: the box spans left..left+width
  int height = 0;       // H
  int panelX = 0;       // PX: the text panel's left column
  int panelY = 0;       // PY
  int panelWidth = 0;   // TW
  int panelHeight = 0;  // TH
  int savedLeft = 0;    // the covered screen saved and put back: columns savedLeft..savedRight,
  int savedRight = 0;   // rows top..top+height
};

// Line k as the box shows it: at most 60 characters.
std::string_view BoxLine(const MessageLines& lines, int k);
// The geometry of a box centred on (cx, cy), pushed inside the screen.
BoxGeometry BoxGeometryOf(const MessageLines& lines, BoxKind kind, int cx, int cy);
// Saves the rectangle the box covers and draws its body, title band, title, close mark and the
// groove under the band. The returned buffer goes back to CloseBox. Leaves the full-screen
// viewport, gives back the rest of the painter state.
std::vector<uint8_t> OpenBoxFrame(Ui& ui, const BoxGeometry& box, std::string_view title,
                                  int colour);
// OpenBoxFrame, then the empty text panel. The returned buffer goes back to CloseBox. Leaves the
// full-screen viewport, gives back the rest of the painter state.
std::vector<uint8_t> OpenBox(Ui& ui, const BoxGeometry& box, std::string_view title, int colour);
// Writes lines 1..n into the text panel in the text colour of the box colour; the painter state
// is given back.
void WriteBoxLines(Ui& ui, const BoxGeometry& box, const MessageLines& lines, int colour,
                   MessageAlign align);
// Puts the covered rectangle back, releases the buffer, sets the full-screen viewport and makes
// the region tracker set the pointer shape again.
void CloseBox(Ui& ui, const BoxGeometry& box, std::vector<uint8_t>& saved);

}  // namespace zr
