// The picture in the window: the 640 × 480 indexed screen scaled by a whole factor onto the
// window's own surface, centred on black, and only the rectangles that changed sent to the screen.
#pragma once
#include <SDL.h>

#include <vector>

#include "platform/backend.h"

namespace zr {

// Where the screen sits in a window of a given size.
struct PictureLayout {
  int scale = 1;          // window pixels per screen pixel, the largest whole one that fits
  int left = 0, top = 0;  // window pixel of screen pixel (0, 0); negative when cropped
};

PictureLayout LayoutFor(int windowWidth, int windowHeight);

// Rectangles of screen pixels where two frames differ: for each band of rows, the columns from
// the first to the last difference. A changed palette changes everything.
std::vector<SDL_Rect> ChangedRects(const Frame& before, const Frame& after);

class WindowPicture {
 public:
  // Shows `frame`: only what differs from the frame on screen, or all of it after Invalidate.
  void Show(SDL_Window* window, const Frame& frame);
  // The window was exposed, resized or changed mode: the next Show draws everything.
  void Invalidate() { whole_ = true; }
  // Draws the frame on screen again, whole (after an expose or a mode change).
  void Refresh(SDL_Window* window);
  const PictureLayout& Layout() const { return layout_; }
  bool HasFrame() const { return haveFrame_; }

 private:
  void Draw(SDL_Surface* surface, const SDL_Rect& r);

  Frame shown_;                  // the frame on screen
  bool haveFrame_ = false;       // shown_ holds a frame
  bool whole_ = true;            // the next Show draws all of the window
  PictureLayout layout_;         // of the window's current size
  std::vector<SDL_Rect> rects_;  // window rectangles of one Show, reused
};

}  // namespace zr
