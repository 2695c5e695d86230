// The message box: lines of text and an "OK" button, with the rocking balance of the verdicts.
#pragma once
#include <string_view>

#include "toolkit/box_frame.h"
#include "toolkit/widgets.h"

namespace zr {

struct Ui;

// The "OK" button at the foot of an open box: drawn, then waited on until it is pressed (and held
// pressed until the buttons are up), a key waits (left for the caller) or the program is asked to
// quit (the request stays set). The pointer is hidden on return.
void RunOkButton(Ui& ui, const BoxGeometry& box, PointerWhileHeld whileHeld);

// Shows the box centred on (cx, cy) until the pupil presses "OK" or a key (the key is left for
// the caller) or the window's close button asks the program to quit. A line 1 beginning with "$"
// first rocks the balance for 1.2 s (Esc cuts it short) and is shown without the "$". The covered
// screen is put back; the pointer is hidden on return.
void MessageBox(Ui& ui, int cx, int cy, std::string_view title, int colour,
                const MessageLines& lines, MessageAlign align);

}  // namespace zr
