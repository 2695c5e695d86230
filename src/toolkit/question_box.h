// The question box: lines of text and two buttons, chosen by mouse, by the first letter of a
// caption, or by moving the focus and confirming.
#pragma once
#include <array>
#include <cassert>
#include <string>
#include <string_view>

#include "toolkit/box_frame.h"

namespace zr {

struct Ui;

inline constexpr int kCaptionLength = 10;  // characters a caption keeps

// The captions of the first and second button, numbered 1 and 2; the first character of each is
// its shortcut.
struct ButtonCaptions {
  std::array<std::string, 3> text;  // [1], [2]; [0] unused

  std::string& operator[](int k) {
    assert((k == 1 || k == 2) && "captions are numbered 1 and 2");
    return text[static_cast<std::size_t>(k)];
  }
  const std::string& operator[](int k) const {
    assert((k == 1 || k == 2) && "captions are numbered 1 and 2");
    return text[static_cast<std::size_t>(k)];
  }
};

// Shows the box centred on (cx, cy). On entry `answer` true selects the first button, false the
// second; on return it is true when the first button was chosen. Keys: a caption's first letter
// (either case) chooses that button, Enter the selected one, Esc (or the window's close button)
// the second; Tab, Left and Right
// move the selection. The covered screen is put back; the pointer is shown on return.
void QuestionBox(Ui& ui, int cx, int cy, std::string_view title, int colour,
                 const MessageLines& lines, const ButtonCaptions& captions, bool& answer);

}  // namespace zr
