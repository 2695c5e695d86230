// The message box: lines of text and an "OK" button, with the rocking balance of the verdicts.
#pragma once
#include <string_view>

#include "toolkit/box_frame.h"

namespace zr {

struct Ui;

// Shows the box centred on (cx, cy) until the pupil presses "OK" or a key (the key is left for
// the caller) or the window's close button asks the program to quit. A line 1 beginning with "$" first rocks the balance for 1.2 s (Esc cuts it short)
// and is shown without the "$". The covered screen is put back; the pointer is hidden on return.
void MessageBox(Ui& ui, int cx, int cy, std::string_view title, int colour,
                const MessageLines& lines, MessageAlign align);

}  // namespace zr
