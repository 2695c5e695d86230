// The framed elements of the screens: text and icon buttons, plates, strips, raised panels, labels,
// text strips with a shortcut letter, inset boxes, the screen frame, grooves and sunken wells.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace zr {

struct Ui;

// One button of the title band's toolbar; it spans x..x+w, y..y+h.
struct IconButton {
  uint16_t x = 0;              // left column
  uint16_t y = 0;              // top row
  uint8_t w = 0;               // width
  uint8_t h = 0;               // height
  uint8_t dx = 0;              // picture offset from the left column
  uint8_t dy = 0;              // picture offset from the top row
  std::vector<uint8_t> image;  // the picture, a captured screen image owned by the record
};

enum class ButtonState : uint8_t { Raised, Pressed };

// Every routine below draws solid one-pixel lines and the 8×8 font at size 1, gives back the
// painter state it found (except DrawScreenFrame), and leaves the pointer alone (except
// SetInsetMark and HoldButtonPressed).

// A text button; large when w > 50 or h > 30 (a wider bevel, the caption one pixel lower).
void DrawButton(Ui& ui, int x, int y, int w, int h, std::string_view caption, ButtonState state);
// Whether the pointer shows while a pressed button waits for the mouse buttons' release.
enum class PointerWhileHeld : uint8_t { Shown, Hidden };
// The press of a text button: drawn pressed until every mouse button is up, then raised again.
// The pointer is hidden while the button is drawn, and on return.
void HoldButtonPressed(Ui& ui, int x, int y, int w, int h, std::string_view caption,
                       PointerWhileHeld pointer);
// The frame of DrawButton without bevel or fill: drawn again by the question box's focus frame.
void DrawButtonFrame(Ui& ui, int x, int y, int w, int h);
// The button's frame and bevel with its picture instead of a caption.
void DrawIconButton(Ui& ui, const IconButton& button, ButtonState state);
// A flat grey plate with a frame and a centred caption.
void DrawPlate(Ui& ui, int x, int y, int w, int h, std::string_view caption);
// A grey strip with a black top line.
void DrawStrip(Ui& ui, int x, int y, int w, int h);
// A grey panel lit from the bottom right.
void DrawRaisedPanel(Ui& ui, int x, int y, int w, int h);
// A grey label with a bevel (sunken, or raised when `dark`) and a centred text in `colour`.
void DrawLabel(Ui& ui, int x, int y, int w, int h, std::string_view text, int colour, bool dark);
// A strip in `back` with `text` in `fore`; character `hotIndex` (from 1) again in `hot`.
void DrawTextStrip(Ui& ui, int x, int y, int w, int h, std::string_view text, int back, int fore,
                   int hot, int hotIndex);
// A white entry field or option box; `marked` fills its inside in green.
void DrawInsetBox(Ui& ui, int x, int y, int w, int h, bool marked);
// Marks or clears the inside of an inset box; hides the pointer meanwhile.
void SetInsetMark(Ui& ui, int x, int y, int w, int h, bool on);
// The whole screen: the title band in `colour` with `title`, the grey body. Sets the full-screen
// viewport and leaves the fill settings changed (solid 7); gives back the rest.
void DrawScreenFrame(Ui& ui, std::string_view title, int colour);
void DrawHGroove(Ui& ui, int x, int y, int length);
void DrawVGroove(Ui& ui, int x, int y, int length);
// The colour inside a well of width w: 0 when w > 200, 5 when w > 100, else 10.
int WellColour(int w);
// A sunken well filled with WellColour(w).
void DrawWell(Ui& ui, int x, int y, int w, int h);
// The two dark rows of a well's top edge again, over the width of its inside (x to x + w), for
// a caller that drew over them.
void DrawWellTopEdge(Ui& ui, int x, int y, int w);

}  // namespace zr
